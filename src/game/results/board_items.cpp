/*
 * Turns the facts of a finished bout into the buttons that the result board offers. `ExitsFor`
 * first goes by the mode's standing, handing careers, runs and play-offs to the helpers above it;
 * a mode without a standing goes by its kind of exit instead. Nothing is stored, so the same facts
 * give the same buttons.
 */
#include "game/results/board_items.h"

#include "game/core/mode_table.h"

namespace game {
namespace {

using enum BoardItem;

// The order matters: a loss gives the rematch even in a final, and `careerComplete` counts only
// once a final is won.
BoardItem CareerExit(const ExitFacts& facts) {
    if (!facts.won) return RematchGO;
    if (!facts.wasFinal) return QuitGO;
    return facts.careerComplete ? FinalGrandCelebration : celebrateButton;
}

BoardItem RunCelebration(Celebration celebration) {
    switch (celebration) {
        case Celebration::Prison: return celebrateButtonPrison;
        case Celebration::WarZone: return celebrateWZ;
        default: return celebrateButton;
    }
}

// The final is tested first, so a mode with `exitAtOnce` still gets the ordinary pair of buttons
// after it.
BoardExits RunExits(const ExitFacts& facts, const ModeTraits& row) {
    if (facts.wasFinal) return {{QuitGO, RunCelebration(row.celebration)}};
    if (row.exitAtOnce) return {.atOnce = {QuitGO}};
    return {{QuitGO}};
}

// The caller's `next` and `celebration` tell a league from an event. A lost final ends like any
// other loss, with QuitGO alone.
BoardExits PlayOffExits(const ExitFacts& facts, BoardItem next, BoardItem celebration) {
    if (!facts.won) return {{QuitGO}};
    if (facts.wasFinal) return {.atOnce = {QuitGO, celebration}};
    return {.atOnce = {next}};
}

}  // namespace

BoardExits ExitsFor(const ExitFacts& facts) {
    const ModeTraits& row = TraitsOf(facts.mode);
    const bool event = IsEventLeague(facts.mode);
    switch (row.standing) {
        case Standing::Career: return {{CareerExit(facts)}};
        case Standing::Run: return RunExits(facts, row);
        case Standing::Season: return {{event ? ContinueLeagueEventBTN : ContinueLeagueBTN}};
        case Standing::CupGroups: return {{ContinueCupBTN}};
        case Standing::CupPlayOffs:
            if (facts.wasFinal) return {{celebrateButton, ContinueCupBTN}};
            return {{facts.won ? ContinueCupBTN : QuitGO}};
        case Standing::PlayOffs:
            if (event) return PlayOffExits(facts, ContinueLeagueEVENTPlayOffBTN, LeagueEventCelebration);
            return PlayOffExits(facts, ContinueLeaguePlayOffBTN, FinalCareerCelebration130);
        // The one standing that goes on to the choice by `exit` below.
        case Standing::None: break;
    }
    // Both must hold: in a mode with `titleBouts`, winning an ordinary bout gives QuitGO, just as
    // losing a title bout does.
    const bool wonTitle = facts.won && facts.titleBout;
    switch (row.exit) {
        // A quick bout without titles is offered again, unless it was the rivals'.
        case ExitBy::QuickBout:
            if (row.titleBouts) return {{wonTitle ? FinalGrandCelebrationBELT : QuitGO}};
            return {{facts.rivalsBout ? QuitGO : againGO}};
        case ExitBy::OnlineHub: return {{wonTitle ? celebrateButtonMP : QuitGO}};
        default: return {{QuitGO}};
    }
}

}  // namespace game
