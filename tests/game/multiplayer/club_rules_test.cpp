/*
 * Checks the rules behind the club screens: who may manage whom, how the role and join-rule
 * pickers step, what a logo costs, and what invalid names and numbers give.
 */
#include "game/multiplayer/club_rules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace game {
namespace {

// Needs both a role of at least 2 and one above the other's: 2 over 1 passes, 2 over 2 fails, and
// 1 over 0 fails although it is higher.
TEST(ClubRules, OnlyACoOwnerOrTheOwnerManagesAndOnlyThoseBelowHim) {
    // own role, their role, manages
    for (auto [own, theirs, manages] : {std::tuple{3, 2, true},
                                        {3, 0, true},
                                        {2, 1, true},
                                        {2, 2, false},
                                        {2, 3, false},
                                        {1, 0, false},
                                        {0, 0, false},
                                        {-1, 0, false}})
        EXPECT_EQ(MayManage(own, theirs), manages) << own << " over " << theirs;
}

// The range ends at the player's own role: stepping up from 2 gives 0 for a 2, and stepping down
// from 0 gives 3 for a 3. A role of 0 or -1 leaves the picker at 0.
TEST(ClubRules, TheRolePickerWrapsWithinTheRolesThatThePlayerMayGive) {
    // role, step, own role, role after
    for (auto [role, step, own, after] : {std::tuple{0, 1, 3, 1},
                                          {3, 1, 3, 0},
                                          {0, -1, 3, 3},
                                          {2, 1, 2, 0},
                                          {0, -1, 2, 2},
                                          {0, 1, -1, 0},
                                          {0, -1, 0, 0}})
        EXPECT_EQ(SteppedRole(role, step, own), after) << role << " step " << step << " by " << own;
    // There are two rules, so a step either way from the first reaches the second, and one more
    // comes back.
    EXPECT_EQ(JoinRuleFor(SteppedJoinRule(0, 1)), kExperienceRule);
    EXPECT_EQ(JoinRuleFor(SteppedJoinRule(0, -1)), kExperienceRule);
    EXPECT_EQ(JoinRuleFor(SteppedJoinRule(1, 1)), 0);
}

TEST(ClubRules, AnEliteLogoCostsCashAndAPrimeOneGold) {
    // The tier decides the currency alone; the amount is the logo's own price.
    EXPECT_EQ(LogoPrice({.name = "Wolf", .tier = LogoTier::ELITE, .price = 300}),
              (CurrencyAmount{Currency::Silver, 300}));
    EXPECT_EQ(LogoPrice({.name = "Crown", .tier = LogoTier::PRIME, .price = 40}), (CurrencyAmount{Currency::Gold, 40}));
    EXPECT_EQ(LogoPicture("../x"), "") << "a name that is not a plain one shows nothing";
    // Numbers outside the divisions, on either side, give an empty name.
    EXPECT_EQ(DivisionName(-1), "");
    EXPECT_EQ(DivisionName(10000), "");
}

}  // namespace
}  // namespace game
