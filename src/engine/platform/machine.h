#pragma once

namespace engine {

/// Facts about the device that the game runs on. A service, so that a test can pose as a smaller one.
struct Machine {
    Machine();

    int memoryMegabytes;
};

/// The memory that this process occupies now.
double ResidentMegabytes();

}  // namespace engine
