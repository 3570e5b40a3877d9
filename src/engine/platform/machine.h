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

/// Tunes the heap so that big pictures go back to the system when freed, instead of leaving holes, while the blocks
/// that every frame needs are kept.
void KeepHeapLean();

/// The memory that this process occupies now.
double ResidentMegabytes();
/// The most that it has occupied at any one time.
double PeakResidentMegabytes();
/// The time since this process was started, to the system's tick (10 ms on most), or 0 where that is not known.
double MillisecondsSinceLaunch();

}  // namespace engine
