#pragma once

#include <optional>

#include "game/core/game_mode.h"

/// What an exchange that is over means for the bout.
namespace game {

inline constexpr int kMarkersToWin = 3;

/// The small ways in which the modes that count round markers differ.
struct MarkerRules {
    /// The cut man treats player 1 as the winner of every round.
    bool treatsPlayer1 = false;
    /// The winner's own treatment follows when the bout goes on, and when it ends on a count.
    bool treatsWinnerOnRestart = false;
    bool treatsWinnerOnCountOut = false;
    /// The last treatment is player 1's, whoever won.
    bool treatsPlayer1AtTheEnd = false;
    bool disablesColliders = false;
};

/// How a bout counts its markers; empty when its first knock-out ends it.
std::optional<MarkerRules> MarkerRulesFor(GameMode mode, RuleSet rules, std::optional<RuleSet> eventLeagueRules);

enum class DivisionChange { None, Promotion, Relegation };

struct DivisionStep {
    int step = 0;
    DivisionChange change = DivisionChange::None;
    bool operator==(const DivisionStep&) const = default;
};

/// Where an online knock-out leaves the player within a division. A promotion keeps its step for the hub to reset.
DivisionStep StepDivision(int step, int stepsRequired, bool won);

}  // namespace game
