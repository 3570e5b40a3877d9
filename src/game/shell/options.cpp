#include "game/shell/options.h"

#include "engine/core/log.h"
#include "engine/ui/translation.h"

namespace game {

void ReportUnknownChoice() {
    engine::LogDebug("Incorrect intelligence level.");
}

std::string_view NameOf(Difficulty difficulty) {
    using engine::Tr;
    switch (difficulty) {
        case Difficulty::Easy: return Tr("EASY");
        case Difficulty::Hard: return Tr("HARD");
        case Difficulty::VeryHard: return Tr("VERY HARD");
        case Difficulty::Insane: return Tr("INSANE");
        case Difficulty::Mayhem: return Tr("MAYHEM");
        default: return Tr("NORMAL");
    }
}

}  // namespace game
