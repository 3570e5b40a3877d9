#include "engine/platform/machine.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>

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

double MillisecondsSinceLaunch() {
    // The process's start, in ticks of the clock since boot, is the 22nd field, the 20th after the name's ")".
    constexpr int kStartField = 20;
    std::ifstream stat("/proc/self/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int index = 0; index < kStartField; ++index) fields >> field;
    timespec now{};
    if (!fields || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0.0;
    const double started = std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - started;
}

}  // namespace engine
