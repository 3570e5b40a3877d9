/*
 * Decides how a mode counts round markers and how an online result moves the division step; both
 * functions answer from their arguments and the mode table.
 */
#include "game/results/ending_rules.h"

#include "game/core/mode_table.h"

namespace game {

std::optional<MarkerRules> MarkerRulesFor(GameMode mode, RuleSet rules, std::optional<RuleSet> eventLeagueRules) {
    constexpr MarkerRules kCareer{.treatsPlayer1 = true};
    constexpr MarkerRules kSeason{.treatsPlayer1 = true, .treatsWinnerOnRestart = true, .treatsWinnerOnCountOut = true};
    constexpr MarkerRules kPlayOffs{.treatsWinnerOnRestart = true, .disablesColliders = true};
    constexpr MarkerRules kUsual{
        .treatsWinnerOnRestart = true, .treatsPlayer1AtTheEnd = true, .disablesColliders = true};

    const ModeTraits& row = TraitsOf(mode);
    switch (row.markers) {
        case MarkerCount::Never: return std::nullopt;
        case MarkerCount::Always: break;
        case MarkerCount::RingRules:
            // An event league's own rules replace the given ones when present. Street rules then
            // mean no markers, whereas MarkerCount::Always ignores the rule set.
            if (row.keeper == Keeper::EventLeague) rules = eventLeagueRules.value_or(rules);
            if (rules == RuleSet::Street) return std::nullopt;
            break;
    }
    switch (row.cutMan) {
        case CutMan::Career: return kCareer;
        case CutMan::Season: return kSeason;
        case CutMan::PlayOffs: return kPlayOffs;
        case CutMan::Usual: break;
    }
    return kUsual;
}

// With 4 steps required, a win at 3 gives step 4 and a promotion, a defeat at 2 gives step 1, and
// a defeat at 0 stays at 0 with a relegation.
DivisionStep StepDivision(int step, int stepsRequired, bool won) {
    if (won) return {step + 1, step + 1 >= stepsRequired ? DivisionChange::Promotion : DivisionChange::None};
    return step > 0 ? DivisionStep{step - 1} : DivisionStep{0, DivisionChange::Relegation};
}

}  // namespace game
