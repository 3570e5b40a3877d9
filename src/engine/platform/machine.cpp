#include "engine/platform/machine.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <limits>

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
    mallopt(M_MMAP_THRESHOLD, kLargestPooledBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareBytes);
#endif
}

double ResidentMegabytes() {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    double allPages = 0.0;
    double residentPages = 0.0;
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
    return ResidentMegabytes();
}

}  // namespace engine
