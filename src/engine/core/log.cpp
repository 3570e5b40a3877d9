/*
 * Sends each line to one shared logger on standard error, which is built at the first call and
 * reads its environment variable just that once.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>

namespace engine {
namespace {

spdlog::logger MakeLogger() {
    spdlog::logger logger("ringcraft", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    const char* wanted = std::getenv("RINGCRAFT_LOG");
    logger.set_level(wanted && std::string_view(wanted) == "debug" ? spdlog::level::debug : spdlog::level::info);
    logger.set_pattern("%T.%e %l: %v");
    return logger;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    // LogLevel is the index here, so both must keep the same order.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    static spdlog::logger logger = MakeLogger();
    logger.log(kLevels[static_cast<std::size_t>(level)], line);
}

}  // namespace engine
