/*
 * Reads facts about the device and this process from SDL, glibc and the /proc files, and tunes the
 * heap. The heap functions do their work only under glibc; elsewhere they do nothing or return
 * zeros. Most readings have a fallback, so that a file that cannot be read gives a plainer answer
 * instead of an error.
 */
#include "engine/platform/machine.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>

namespace engine {

Machine::Machine()
    : memoryMegabytes(SDL_GetSystemRAM()), hasKeyboard(std::string_view(SDL_GetPlatform()) != "Android") {}

std::string DeviceId() {
    std::string id;
    std::ifstream("/etc/machine-id") >> id;
    return id.empty() ? std::to_string(gethostid()) : id;
}

void KeepHeapLean() {
#ifdef __GLIBC__
    constexpr int kLargestPooledBytes = 2 << 20;
    constexpr int kSpareBytes = 64 << 20;
    mallopt(M_ARENA_MAX, 1);
    // Requests from 2 MB up get a mapping of their own. Setting the threshold also stops glibc
    // from raising it by itself as such blocks are freed.
    mallopt(M_MMAP_THRESHOLD, kLargestPooledBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareBytes);
#endif
}

HeapFigures MeasureHeap() {
#ifdef __GLIBC__
    constexpr double kMegabyte = 1024.0 * 1024.0;
    const struct mallinfo2 heap = mallinfo2();
    // The allocator tells its arenas only in its report, one "<heap nr=" a heap.
    char* report = nullptr;
    std::size_t length = 0;
    int arenas = 0;
    if (FILE* stream = open_memstream(&report, &length)) {
        malloc_info(0, stream);
        // The stream has to be closed before the report is read, as only a flush or a close brings
        // the pointer and length up to date. The buffer then belongs to the caller.
        std::fclose(stream);
        const std::string_view text(report, length);
        for (auto at = text.find("<heap nr="); at != std::string_view::npos; at = text.find("<heap nr=", at + 1))
            ++arenas;
        std::free(report);
    }
    return {.inUse = static_cast<double>(heap.uordblks) / kMegabyte,
            .kept = static_cast<double>(heap.fordblks) / kMegabyte,
            .ownBlocks = static_cast<double>(heap.hblkhd) / kMegabyte,
            .arenas = arenas};
#else
    return {};
#endif
}

void ReturnFreeHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

double ResidentMegabytes() {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    double allPages = 0.0;
    double residentPages = 0.0;
    // The file counts in pages: 25600 resident pages of 4096 bytes make 100 MB. If it cannot be
    // read, the result is 0.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double PeakResidentMegabytes() {
    // "VmHWM:  123456 kB"
    std::ifstream status("/proc/self/status");
    for (std::string label; status >> label;) {
        if (label == "VmHWM:") {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    // Without that label, the present figure stands in for the peak.
    return ResidentMegabytes();
}

double MillisecondsSinceLaunch() {
    // The process's start, in ticks of the clock since boot, is the 22nd field, the 20th after the name's ")".
    constexpr int kStartField = 20;
    std::ifstream stat("/proc/self/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    // The name may itself hold spaces and brackets, so the fields are counted from the last ")".
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int index = 0; index < kStartField; ++index) fields >> field;
    timespec now{};
    if (!fields || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0.0;
    // At 100 ticks a second, a start at tick 5000 is 50000 ms after boot. The clock read above
    // also counts from boot, time asleep included.
    const double started = std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - started;
}

}  // namespace engine
