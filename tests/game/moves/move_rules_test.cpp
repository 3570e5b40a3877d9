/*
 * Pins the arithmetic behind the move screens: shown damage, upgrade prices, bar lengths, the
 * position in the store's offers and the number of open perk tiers. The functions are called
 * directly on hand-made moves and stats, without a running game.
 */
#include "game/moves/move_rules.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "game/fighter/fighter_stats.h"
#include "game/moves/abilities.h"

namespace game {
namespace {

TEST(MoveRules, TheScreensShowTheirOwnDamageFigures) {
    FighterStats fighter;
    fighter.Power = 2000;
    fighter.Speed = 2000;
    struct Case {
        float base;
        float levelFactor;
        const char* shown;
    };
    // The two ground cases differ only in level, so the rise from 18 to 40 comes from the level
    // factor alone.
    for (const Case& c : {Case{10, LevelFactor(0.1f, 2), "19"}, Case{100, kOfferLevelFactor, "184"},
                          Case{10, GroundLevelFactor(1), "18"}, Case{10, GroundLevelFactor(10), "40"}})
        EXPECT_EQ(engine::FormatFixed(ShownDamage(c.base, fighter, c.levelFactor), 0), c.shown) << c.base;
}

TEST(MoveRules, PricesAndBars) {
    int total = 0;
    // The price belongs to the level being left, so the loop stops below the top: 50 * (1 + 2 +
    // ... + 9) = 2250.
    for (int level = 1; level < kTopMoveLevel; ++level) total += UpgradePrice(level);
    EXPECT_EQ(total, 2250);
    EXPECT_EQ(UpgradePrice(0), 50) << "a stored 0 is paid as level 1";
    EXPECT_EQ(GroundUpgradePrice(1), 75);
    EXPECT_EQ(GroundUpgradePrice(10), 300);

    const Moves combo{.BaseDamage = 50, .EnergyCost = 12, .KnockoutValue = 2, .ComboBool = true};
    // Three blows of 50 against 300 give the top of 0.5, and the bar at level 2 is a fifth of
    // that. Stamina agrees: 3 * 12 / 60 = 0.6, and a fifth of it is 0.12.
    const MoveFigures figures = FiguresOf(combo, 2, {.damage = 300, .stamina = 60, .knockout = 10});
    EXPECT_FLOAT_EQ(figures.damageTop, 0.5f) << "three blows";
    EXPECT_FLOAT_EQ(figures.damageBar, 0.1f);
    EXPECT_FLOAT_EQ(figures.staminaBar, 0.12f);
    EXPECT_FLOAT_EQ(figures.staminaCost, 6.02f);
}

TEST(MoveRules, TheOffersWrapAndAShrunkOrEmptyListIsClamped) {
    EXPECT_EQ(StepOffer(2, 1, 3), 0);
    EXPECT_EQ(StepOffer(0, -1, 3), 2);
    EXPECT_EQ(ClampOffer(5, 3), 2);
    EXPECT_EQ(ClampOffer(5, 0), std::nullopt);
    EXPECT_EQ(StepOffer(std::nullopt, 1, 0), std::nullopt);

    // Style has no price and Owned is already bought, which leaves Cheap and Ring; the street flag
    // then takes Ring away.
    const std::vector<Moves> all{{.Name = "Style", .Price = 0},
                                 {.Name = "Cheap", .Price = 1},
                                 {.Name = "Ring", .Price = 50, .notBrawling = true},
                                 {.Name = "Owned", .Price = 50}};
    const auto owned = [](const Moves& move) { return move.Name == "Owned"; };
    EXPECT_EQ(CustomOffers(all, owned, false).size(), 2u);
    EXPECT_EQ(CustomOffers(all, owned, true).size(), 1u);
}

TEST(MoveRules, EachTenStagesOpenAPerkTierOfAbilitiesThatAppearOnce) {
    for (const auto& [stage, tiers] : {std::pair{9, 0}, {10, 1}, {59, 5}, {60, 6}, {200, 6}})
        EXPECT_EQ(OpenPerkTiers(stage), tiers) << stage;

    // A set, so that a perk listed in two tiers would bring the count below 18.
    std::set<std::string_view> perks;
    for (const auto& tier : kPerkTiers)
        for (const std::string_view perk : tier) {
            EXPECT_NE(AbilityNamed(perk), nullptr) << perk;
            perks.insert(perk);
        }
    EXPECT_EQ(perks.size(), 18u);
    EXPECT_FALSE(perks.contains("ClinchOnCriticalEvent_Bool")) << "the nineteenth ability belongs to no tier";
}

}  // namespace
}  // namespace game
