#pragma once

#include <future>
#include <string>
#include <vector>

namespace engine {

/// Starts the program `arguments[0]`, found on the PATH, with the rest as its arguments, each passed as it is and none
/// through a shell. It runs on a thread of its own, with no input and its output dropped. The future gives its exit
/// status, or -1 if it could not be started.
std::future<int> RunProgram(std::vector<std::string> arguments);

}  // namespace engine
