#include "engine/platform/machine.h"

#include <SDL.h>
#include <unistd.h>

#include <fstream>

namespace engine {

Machine::Machine() : memoryMegabytes(SDL_GetSystemRAM()) {}

double ResidentMegabytes() {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    double allPages = 0.0;
    double residentPages = 0.0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

}  // namespace engine
