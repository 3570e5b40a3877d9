#pragma once

#include <string>

namespace engine {

/// Facts about the device that the game runs on. A service, so that a test can pose as a smaller one.
struct Machine {
    Machine();

    int memoryMegabytes;
    /// True on a desktop, and false on a phone or tablet.
    bool hasKeyboard;
};

/// A text that is the same for every run on this device, and another on any other.
std::string DeviceId();

/// Has large blocks go back to the system when freed. Decoded pictures otherwise leave holes that the heap never fills.
void KeepHeapLean();

/// The memory that this process occupies now.
double ResidentMegabytes();

}  // namespace engine
