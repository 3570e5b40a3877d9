#include "game/results/ending_rules.h"

namespace game {

std::optional<MarkerRules> MarkerRulesFor(GameMode mode, RuleSet rules, std::optional<RuleSet> eventLeagueRules) {
    using enum GameMode;
    constexpr MarkerRules kCareer{.treatsPlayer1 = true};
    constexpr MarkerRules kLeague{.treatsPlayer1 = true, .treatsWinnerOnRestart = true, .treatsWinnerOnCountOut = true};
    constexpr MarkerRules kPlayOffs{.treatsWinnerOnRestart = true, .disablesColliders = true};
    constexpr MarkerRules kOthers{
        .treatsWinnerOnRestart = true, .treatsPlayer1AtTheEnd = true, .disablesColliders = true};

    if (IsAnyOf(mode, {QuickBrawl, CyberLeague, CyberLeague_PlayOffs})) return std::nullopt;
    if (mode == StandardLeague) return kLeague;
    if (mode == StandardLeague_PlayOffs) return kPlayOffs;
    if (IsEventLeague(mode)) rules = eventLeagueRules.value_or(rules);
    if (rules == RuleSet::Street) return std::nullopt;

    switch (mode) {
        case Career: return kCareer;
        case League_Event: return kLeague;
        case League_Event_PlayOffs: return kPlayOffs;
        default: return kOthers;
    }
}

DivisionStep StepDivision(int step, int stepsRequired, bool won) {
    if (won) return {step + 1, step + 1 >= stepsRequired ? DivisionChange::Promotion : DivisionChange::None};
    return step > 0 ? DivisionStep{step - 1} : DivisionStep{0, DivisionChange::Relegation};
}

}  // namespace game
