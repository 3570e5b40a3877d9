#pragma once

#include <set>

#include "game/core/game_mode.h"

namespace game {

/// The buttons and panels of the win board that depend on the mode and the result. Each is named like its object.
// clang-format off
enum class BoardItem {
    QuitGO, RematchGO, againGO,
    ContinueCupBTN, ContinueLeagueBTN, ContinueLeagueEventBTN, ContinueLeaguePlayOffBTN, ContinueLeagueEVENTPlayOffBTN,
    celebrateButton, celebrateButtonPrison, celebrateWZ, celebrateButtonMP,
    FinalGrandCelebration, FinalGrandCelebrationBELT, FinalCareerCelebration130, LeagueEventCelebration,
    playOffsPanel, customEventWinPanel, leagueFemaleEventPanelWON, leagueFemaleEventPanelLOST,
};
// clang-format on

/// What the choice of a board's ways out depends on.
struct ExitFacts {
    GameMode mode = GameMode::None;
    bool won = false;
    /// The bout closed a career page, a ladder, a tournament or a league's play-offs.
    bool wasFinal = false;
    bool titleBout = false;
    bool rivalsBout = false;
    bool careerComplete = false;
};

struct BoardExits {
    /// Shown when the board has told its story.
    std::set<BoardItem> revealed;
    std::set<BoardItem> atOnce;
};

/// Every board gets at least one way out.
BoardExits ExitsFor(const ExitFacts& facts);

}  // namespace game
