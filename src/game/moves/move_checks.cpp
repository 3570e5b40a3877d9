// A fault in the move tables raises no error in a bout: the move simply never lands, or a button stays empty.

#include <algorithm>

#include "engine/animation/animator_controller.h"
#include "engine/core/content_check.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/combat/attack_table.h"
#include "game/fighter/fighter_stats.h"
#include "game/moves/move_kit.h"

namespace game {
namespace {

constexpr int kClinchMoves = 3;
// Both bounds are inclusive. The rule's message repeats them as plain text, so a new bound needs a
// new message too.
constexpr float kWeakestSpecial = 120.0f;
constexpr float kStrongestSpecial = 300.0f;

/// Adds a problem, under the name of a file and a row, for each demand that is not met.
struct Demands {
    engine::ContentCheck& check;
    std::string_view file;
    std::string_view row;

    // A failed demand only adds a line and the rule runs on, so a later condition cannot count on
    // an earlier one having held.
    void operator()(bool met, std::string_view demand) const {
        if (!met) check.problems.push_back(fmt::format("moves/{}.yaml: {} {}", file, row, demand));
    }
};

bool Lists(const std::vector<Moves>& moves, std::string_view name) {
    return std::ranges::count(moves, name, &Moves::Name) > 0;
}

bool ListsAny(const std::vector<Moves>& moves, std::span<const std::string_view> names) {
    return std::ranges::any_of(names, [&](std::string_view name) { return Lists(moves, name); });
}

}  // namespace

RC_CONTENT_RULE(StandUpMovesCanLand, End) {
    auto& resources = check.world.Service<engine::Resources>();
    const std::vector<Moves>& moves = StandUpMoveTemplates(resources);
    std::vector<int> clinchIds;
    for (const Moves& move : moves) {
        const Demands demand{check, "stand_up", move.Name};
        const int id = move.Attack_Int;
        // FindMove returns the first move with the id, so of two rows that share one only the
        // later is reported. The test compares addresses, so `moves` and `move` must stay
        // references into the library's own vector.
        demand(FindMove(moves, id) == &move, "shares its id with another move");
        demand(move.ClinchBool || FindAttack(id), "has an id that arms no limb");
        // Comparing the two sides as equals catches both mistakes: a combo with the id 5, and a
        // row with the id 20 that is no combo.
        demand(move.ComboBool == (IsHardBlow(id) && id <= kLastRegularStrike),
               "must be a combo just if its id is 13 to 27");
        demand(move.specials == move.IsSpecial(), "must be a special just if its id is 100 to 199");
        demand(!move.specials || (move.BaseDamage >= kWeakestSpecial && move.BaseDamage <= kStrongestSpecial),
               "needs a damage from 120 to 300");
        // The moves come in name order, so the last id collected belongs to the clinch move whose
        // name sorts last, not to the highest id.
        if (move.ClinchBool) clinchIds.push_back(id);
    }
    const Demands demand{check, "stand_up", "the table"};
    // The size is tested first, so back() is never called on an empty list.
    demand(clinchIds.size() == kClinchMoves && clinchIds.back() == kPushOff,
           "needs three clinch moves, the push-off last");
    demand(CostSlots(resources).size() == kMoveListSlots, "must fill every cost slot");
    demand(!StreetMoveSet(resources).Standup_List.empty(), "needs a street-only move");
}

RC_CONTENT_RULE(GroundMovesHaveTheirNames, End) {
    for (const Moves& move : GroundMoveTemplates(check.world.Service<engine::Resources>())) {
        std::span<const std::string_view> names = kGroundPunchNames;
        if (!move.GroundPunchesBool) names = move.TakeDownBool ? kTakedownNames : kSubmissionNames;
        const Demands demand{check, "ground", move.Name};
        // A ground punch needs only a known name. A takedown or submission must also carry its
        // place in the list as its id: "Kneebar" stands second, so its row needs the id 2.
        demand(move.GroundPunchesBool ? ListsAny({move}, names) : GroundMoveId(names, move) == move.Attack_Int,
               "is unknown to the ground phase under this name and id");
    }
}

RC_CONTENT_RULE(EveryStyleCanFight, End) {
    const auto& styles = AllStyles(check.world.Service<engine::Resources>());
    Demands{check, "styles", "the table"}(styles.size() == 8, "needs eight styles");
    for (const Fighting_Styles& style : styles) {
        const Demands demand{check, "styles", style.FightingStyle};
        FighterStats fighter;
        // idleStyle is the row's position in the table, so this asks the fighter's code which name
        // belongs to that position. Moving a row changes its number and shows up here.
        fighter.fightingStyle = static_cast<FighterStats::FightingStyle>(style.idleStyle);
        fighter.Fighting_Style();
        demand(fighter.FightinStyle_String == style.FightingStyle, "is out of order");

        const std::vector<Moves>& moves = style.Standup_List;
        demand(std::ranges::any_of(moves, &Moves::ComboBool), "needs a combo");
        // OpponentMoves drops ring-only specials under street rules, so a style with no other
        // specials would give the computer none of its own.
        demand(std::ranges::any_of(moves, [](const Moves& move) { return move.specials && !move.notBrawling; }),
               "needs a special that is allowed in the street");
        // ReadStyle looks up both of its lists among all stand-up moves, so a basic punch or a
        // clinch named there still loads; this demand is what reports it.
        demand(std::ranges::all_of(moves, [](const Moves& move) { return move.specials || move.ComboBool; }),
               "may list only specials and combos");
        demand(ListsAny(style.Ground_List, kTakedownNames), "needs a takedown");
        demand(ListsAny(style.Ground_List, kSubmissionNames), "needs a submission");
        for (std::string_view punch : kGroundPunchNames)
            demand(Lists(style.Ground_List, punch), fmt::format("needs \"{}\"", punch));
        demand(!style.Taunts.empty(), "needs a taunt");
    }
}

RC_CONTENT_RULE(MovesAndTauntsAreAnimated, End) {
    auto& resources = check.world.Service<engine::Resources>();
    const auto boxer = resources.Load<engine::AnimatorController>("NewBoxerAC 1");
    for (const Moves& move : StandUpMoveTemplates(resources)) {
        // Only a hard blow that arms a limb needs a state of its own; with the id 14, that is
        // "Attack 14".
        const bool ownState = FindAttack(move.Attack_Int) && IsHardBlow(move.Attack_Int);
        Demands{check, "stand_up", move.Name}(!ownState || boxer->HasState(fmt::format("Attack {}", move.Attack_Int)),
                                              "has no state in the boxer's machine");
    }
    for (const Fighting_Styles& style : AllStyles(resources))
        for (const std::string& taunt : style.Taunts)
            Demands{check, "styles", style.FightingStyle}(boxer->HasState(taunt),
                                                          fmt::format("has no state \"{}\"", taunt));
}

}  // namespace game
