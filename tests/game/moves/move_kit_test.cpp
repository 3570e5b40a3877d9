/*
 * Checks how move kits are put together from a small hand-made table, for a created fighter, a
 * template fighter and an opponent, and how their damage is then scaled. Results are compared as
 * lists of attack ids, so the order of the moves counts as well as the choice.
 */
#include "game/moves/move_kit.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Ids = std::vector<int>;

// Id 13 is expected among the regulars and 101, 102 and 150 among the specials, while 210 stands
// in style lists below and must end up in neither.
const std::vector<Moves> kAll{
    {.Name = "Combo", .BaseDamage = 100, .Attack_Int = 13},
    {.Name = "Special", .BaseDamage = 100, .Attack_Int = 101},
    {.Name = "Dirty", .BaseDamage = 100, .Attack_Int = 102, .IllegalMove = true},
    {.Name = "Ring only", .BaseDamage = 100, .Attack_Int = 150, .notBrawling = true},
    {.Name = "Neither", .Attack_Int = 210},
};

Ids IdsOf(const std::vector<Moves>& moves) {
    Ids ids;
    for (const Moves& move : moves) ids.push_back(move.Attack_Int);
    return ids;
}

MoveLevels AllAt(std::optional<int> level) {
    return {[level](const Moves&) { return level; }, 0.1f};
}

TEST(MoveKit, TheStreetAddsDirtyMovesOnceAndBarsRingMoves) {
    const auto equipped = [](const Moves& move) { return move.Attack_Int == 102 || move.Attack_Int == 150; };
    const Fighting_Styles style{.Standup_List = {kAll[0], kAll[1], kAll[4]}};
    EXPECT_EQ(IdsOf(CreatedFighterKit(kAll, style, RuleSet::Street, equipped, AllAt({})).specials), (Ids{102, 101}));
    EXPECT_EQ(IdsOf(CreatedFighterKit(kAll, style, RuleSet::Ring, equipped, AllAt({})).specials), (Ids{102, 150, 101}));

    // 999 matches no move in the table and drops out; the others keep the order of this list, not
    // that of the table.
    const ListedMoves listed{.specials = {150, 102, 101, 999}};
    const auto specials = [&](RuleSet rules, Occasion occasion) {
        return IdsOf(TemplateFighterKit(kAll, listed, rules, occasion).specials);
    };
    EXPECT_EQ(specials(RuleSet::Ring, Occasion::Ordinary), (Ids{150, 102, 101}));
    EXPECT_EQ(specials(RuleSet::Ring, Occasion::Tutorial), (Ids{102, 101}));
    EXPECT_EQ(specials(RuleSet::Ring, Occasion::TitleBout), (Ids{101}));
    EXPECT_EQ(specials(RuleSet::Street, Occasion::Ordinary), (Ids{102, 101}));
}

TEST(MoveKit, AStyleMovesLevelCountsTwice) {
    const Fighting_Styles style{.Standup_List = {kAll[0], kAll[1]}};
    struct Case {
        std::optional<int> level;
        float special;
        float combo;
    };
    // With base 100 and factor 2, no level gives 100 * 2 * 1.1 = 220 for the special and 100 * 2 *
    // 1.5 = 300 for the combo. Level 2 gives 200 * 1.2 * 1.2 = 288 for both, and a stored 0 adds
    // nothing.
    for (const Case& c : {Case{{}, 220, 300}, Case{0, 200, 200}, Case{2, 288, 288}}) {
        MoveKit kit = CreatedFighterKit(
            kAll, style, RuleSet::Ring, [](const Moves&) { return false; }, AllAt(c.level));
        ScaleKit(kit, 2.0f, 1.5f, AllAt(c.level));
        EXPECT_FLOAT_EQ(kit.specials.at(0).BaseDamage, c.special);
        EXPECT_FLOAT_EQ(kit.regulars.at(0).BaseDamage, c.combo);
    }
}

TEST(MoveKit, TheOpponentDrawsFromItsStyleOrItsRecord) {
    const Fighting_Styles style{.Standup_List = {kAll[0], kAll[1], kAll[3], kAll[4]}};
    EXPECT_EQ(OpponentMoves(kAll, style, {}).specials, (Ids{101, 150}));
    EXPECT_EQ(OpponentMoves(kAll, style, {}).regulars, (Ids{13}));
    EXPECT_EQ(OpponentMoves(kAll, style, {.rules = RuleSet::Street}).specials, (Ids{101}));

    // Online the specials come from the custom list, less 150 which the street bars, and the
    // regulars from the record; 14 is kept although the table has no such move.
    const OpponentMoveTerms online{
        .rules = RuleSet::Street, .listed = ListedMoves{{101}, {14}}, .online = true, .custom = {102, 150}};
    EXPECT_EQ(OpponentMoves(kAll, style, online).specials, (Ids{102}));
    EXPECT_EQ(OpponentMoves(kAll, style, online).regulars, (Ids{14}));
}

}  // namespace
}  // namespace game
