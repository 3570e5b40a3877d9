/*
 * Answers with each recorded analytics event on its own, or with one fixed sentence when there are
 * none.
 */
#include "devtools/console.h"
#include "engine/core/world.h"
#include "game/services/analytics.h"

namespace devtools {

RC_COMMAND(Analytics, "analytics") {
    const std::vector<std::string> lines = command.world.Service<game::Analytics>().Recorded();
    if (lines.empty()) command.Answer("no events recorded");
    for (const std::string& line : lines) command.Answer(line);
}

}  // namespace devtools
