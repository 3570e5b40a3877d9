#pragma once

#include <fmt/format.h>

#include <string_view>

/// The log goes to standard error. Debug lines show only when the environment variable RINGCRAFT_LOG is "debug".
namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogDebug(fmt::format_string<Args...> line, Args&&... args) {
    WriteLog(LogLevel::Debug, fmt::format(line, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> line, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(line, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> line, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(line, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> line, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(line, std::forward<Args>(args)...));
}

}  // namespace engine
