/*
 * Checks the rules for career events on small made-up lists, without starting a game: the strength
 * an event takes, the order of fighters by strength, and the size of an event's field.
 */
#include "game/leagues/cup_groups.h"

#include <gtest/gtest.h>

#include <numeric>

#include "game/leagues/league_sorting.h"

namespace game {
namespace {

// The strengths run from 100 at index 0, so 109 is the entry at index 9. Three events yield two
// results, and the second stands at stage 19.
TEST(CareerEvents, TakeTheStrengthOfTheStageBeforeThem) {
    std::vector<float> strength(25);
    std::iota(strength.begin(), strength.end(), 100.0f);
    const std::vector<CupGroups> events(3);
    const std::vector<EventInfo> calculated = CalculateEventMultipliers(events, strength);
    ASSERT_EQ(calculated.size(), 2u);
    EXPECT_EQ(calculated[0]._multiplier, 109.0f);
    EXPECT_EQ(calculated[1].careerStage, 19);
}

// Totals are cut to whole numbers before they are compared: 100.9 and 100.2 both count 100 and
// keep the order given, while 99.99 counts 99 and goes first. Rounding would have made all three
// equal.
TEST(OrderByStrength, KeepsTheOrderOfEqualWholeTotals) {
    const FighterStats first{.Health = 100.9f}, second{.Health = 100.2f}, weakest{.Health = 99.99f};
    EXPECT_EQ(OrderByStrength({&first, &second, &weakest}), (std::vector{&weakest, &first, &second}));
}

// A cup of 12 must list exactly 11 names, so 12 is a fault just as a shortfall is. Other events
// need at least the full number: 18 names for 16 places pass, 15 do not. An empty result means no
// fault.
TEST(EventFields, ACupLeavesOnePlaceForThePlayerAndOtherEventsNeedAFullField) {
    const auto event = [](const char* kind, int contestants, int listed) {
        return CupGroups{
            .EventName = kind, .contestantCount = contestants, .fighters = std::vector<std::string>(listed)};
    };
    EXPECT_FALSE(FieldFault(event("Cup", 12, 11)));
    EXPECT_FALSE(FieldFault(event("Cup", 16, 15)));
    EXPECT_EQ(FieldFault(event("Cup", 12, 12)), "needs exactly 11 fighters besides the player");
    EXPECT_TRUE(FieldFault(event("Cup", 16, 14)));
    EXPECT_FALSE(FieldFault(event("CyberLeague", 16, 18)));
    EXPECT_TRUE(FieldFault(event("StandardLeague", 16, 15)));
}

}  // namespace
}  // namespace game
