/*
 * Checks the pure rules of the career with plain values, without loading a scene. The road map
 * tests turn a stage, a zero-based count of bouts, into a page, a place and a scene. The later
 * ones cover the list of opponents and the price and effect of attribute taps.
 */
#include <gtest/gtest.h>

#include "game/career/road_map_rules.h"
#include "game/fighter/fighter_stats.h"
#include "game/moves/attribute_rules.h"

namespace game {
namespace {

TEST(RoadMap, AWaitingGateOpensThePageThatItCloses) {
    EXPECT_EQ(OpeningPage(10, true, 1), 0);
    EXPECT_EQ(OpeningPage(kCareerBouts, true, kCareerPages), kCareerPages - 1);
    EXPECT_EQ(OpeningPage(10, false, 1), 1);
}

TEST(RoadMap, TheFifthAndTenthBoutsOpenWithThePress) {
    // Stage 44 is the fifth bout of its page because 44 % 10 is 4, and 99 is a tenth. From 100 on,
    // the press scene is another one.
    for (const auto& [stage, scene] :
         {std::pair{37, "CareerShow"}, {44, "CareerPress 1"}, {99, "CareerPress 1"}, {104, "CareerPress"}})
        EXPECT_EQ(PreFightScene(stage), scene);
    EXPECT_EQ(PlaceOfStage(205), (RoadMapPlace{19, 5}));
    EXPECT_FALSE(PlaceOfStage(210));
}

TEST(RoadMap, AGrownCareerRepeatsTheStoreFightersFromTheWeakestAndEndsWithTheFinalOne) {
    const auto seller = [](const char* name, float health) {
        return FighterStats{.Health = health, .Name = name, .Avaible_Store = true};
    };
    const FighterStats strong = seller("Strong", 900), weak = seller("Weak", 200), own = seller("Own", 1);
    const FighterStats unsold{.Name = "Unsold"}, standIn = seller("StandIn", 500), last = seller("Last", 1);
    const std::array templates{&strong, &own, &unsold, &weak};

    // "Own" is skipped though weakest, and "Unsold" is not for sale. The rest go by Health, 200,
    // 500, 900, then start over until five names stand, and "Last" is appended as the sixth.
    EXPECT_EQ(ExpandedOpponents({"Old"}, 5, templates, "Own", standIn, last),
              (std::vector<std::string>{"Old", "Weak", "StandIn", "Strong", "Weak", "Last"}));
    EXPECT_TRUE(ExpandedOpponents({"Old"}, 5, std::array{&unsold}, "Own", standIn, last).empty());
}

TEST(Attributes, GainsShrinkWithTheValueAndStopAtTheCap) {
    // The curve jumps between 2099 and 2100, so both sides are pinned.
    for (const auto& [value, multiplier] : {std::pair{50.0f, 1.0f},
                                            {950.0f, 0.470253f},
                                            {2099.0f, 0.166643f},
                                            {2100.0f, 0.249964f},
                                            {9000.0f, 0.037906f}})
        EXPECT_NEAR(AttributeMultiplier(value), multiplier, 1e-5f) << value;
    for (const auto& [balance, step] : {std::pair{100, 1}, {101, 5}, {200, 10}, {499, 10}, {500, 25}})
        EXPECT_EQ(TapStep(balance), step);

    const FighterStats caps{.Health = 1000.0f, .Power = 103.0f};
    EXPECT_EQ(RaisedByTap({}, caps, Attribute::Power, 25), 103.0f);
    EXPECT_EQ(CheckTap({}, caps, Attribute::Speed, 9), TapRefusal::AttributeMaxed);
    EXPECT_EQ(CheckTap({}, caps, Attribute::Power, 0), TapRefusal::NoPoints);
    EXPECT_EQ(CheckTap({.Health = 1003.0f}, caps, Attribute::Power, 9), TapRefusal::FighterMaxed);
}

}  // namespace
}  // namespace game
