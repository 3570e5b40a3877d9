#include "game/results/board_items.h"

#include "game/core/mode_table.h"

namespace game {
namespace {

using enum BoardItem;
using enum GameMode;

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

BoardExits RunExits(const ExitFacts& facts) {
    if (facts.wasFinal) return {{QuitGO, RunCelebration(TraitsOf(facts.mode).celebration)}};
    if (IsAnyOf(facts.mode, {LW_Tournament, MW_Tournament})) return {.atOnce = {QuitGO}};
    return {{QuitGO}};
}

BoardExits PlayOffExits(const ExitFacts& facts, BoardItem next, BoardItem celebration) {
    if (!facts.won) return {{QuitGO}};
    if (facts.wasFinal) return {.atOnce = {QuitGO, celebration}};
    return {.atOnce = {next}};
}

}  // namespace

BoardExits ExitsFor(const ExitFacts& facts) {
    if (IsChallenge(facts.mode) || IsTournament(facts.mode)) return RunExits(facts);
    const bool wonTitle = facts.won && facts.titleBout;
    switch (facts.mode) {
        case Career: return {{CareerExit(facts)}};
        case QuickFight: return {{wonTitle ? FinalGrandCelebrationBELT : QuitGO}};
        case QuickBrawl: return {{facts.rivalsBout ? QuitGO : againGO}};
        case Multiplayer: return {{wonTitle ? celebrateButtonMP : QuitGO}};
        case Cup: return {{ContinueCupBTN}};
        case Cup_PlayOffs:
            if (facts.wasFinal) return {{celebrateButton, ContinueCupBTN}};
            return {{facts.won ? ContinueCupBTN : QuitGO}};
        case StandardLeague:
        case CyberLeague: return {{ContinueLeagueBTN}};
        case League_Event: return {{ContinueLeagueEventBTN}};
        case StandardLeague_PlayOffs:
        case CyberLeague_PlayOffs: return PlayOffExits(facts, ContinueLeaguePlayOffBTN, FinalCareerCelebration130);
        case League_Event_PlayOffs: return PlayOffExits(facts, ContinueLeagueEVENTPlayOffBTN, LeagueEventCelebration);
        default: return {{QuitGO}};
    }
}

}  // namespace game
