#include "game/shell/options.h"

#include "engine/core/log.h"
#include "engine/ui/translation.h"
#include "game/shell/signal_colors.h"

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

engine::Color ColorOf(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return kSignalGreen;
        case Difficulty::Hard:
        case Difficulty::VeryHard: return kSignalOrange;
        case Difficulty::Insane: return kSignalRed;
        case Difficulty::Mayhem: return kSignalMagenta;
        case Difficulty::Normal: return kSignalYellow;
        // A stored number that is no difficulty reads as NORMAL, but in white, so that it can be told apart.
        default: return engine::Color{};
    }
}

}  // namespace game
