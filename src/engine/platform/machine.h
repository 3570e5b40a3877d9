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
/// that every frame needs are kept, and so that all threads share one heap. Call it before any thread starts: each
/// thread that allocates before then is given a heap of its own, which later threads go on sharing, and each heap
/// holds its own freed memory apart from the others.
void KeepHeapLean();

/// The heap as the allocator has it, in megabytes.
struct HeapFigures {
    /// Handed out and not yet freed.
    double inUse = 0.0;
    /// Freed, and held for reuse, whether its pages are resident still or given back.
    double kept = 0.0;
    /// Large blocks mapped on their own, which go back to the system as soon as they are freed.
    double ownBlocks = 0.0;
    /// The separate heaps that threads allocate from, the main one among them.
    int arenas = 0;
};
HeapFigures MeasureHeap();

/// Gives the system back the pages of freed heap. Blocks freed between blocks still in use are kept for reuse,
/// resident, however much of them there is: only free memory at the heap's end is ever given back on its own, so the
/// holes that one scene leaves among what the run keeps add up over many scenes. Takes a few milliseconds, and the
/// pages given back cost a fault each when used again, so it suits a moment when nothing waits on a frame.
void ReturnFreeHeap();

/// The memory that this process occupies now.
double ResidentMegabytes();
/// The most that it has occupied at any one time.
double PeakResidentMegabytes();
/// The time since this process was started, to the system's tick (10 ms on most), or 0 where that is not known.
double MillisecondsSinceLaunch();

}  // namespace engine
