#include "game/events/tree_rules.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/fighter/fighter_stats.h"
#include "game/fighter/roster.h"

namespace game {
namespace {

using enum GameMode;

/// A fighter of that five-attribute sum.
FighterStats OfTotal(float total, std::string name = "") {
    FighterStats fighter{.Health = total - 400.0f};
    fighter.Name = std::move(name);
    return fighter;
}

TEST(TreeBracket, TheStrongerGoesOnAndATieSendsTheSecond) {
    const FighterStats player = OfTotal(500, "P");
    // The pairs O1-O2, O3-O4 and O5-O6 meet; O3 and O4 are level, as are the two semi-final winners below.
    std::array<FighterStats, 7> o{OfTotal(900, "O0"), OfTotal(600, "O1"), OfTotal(601, "O2"), OfTotal(700, "O3"),
                                  OfTotal(700, "O4"), OfTotal(701, "O5"), OfTotal(650, "O6")};
    std::array<const FighterStats*, 7> opponents{};
    for (size_t i = 0; i < o.size(); ++i) opponents[i] = &o[i];

    const TreeBracket bracket = BuildBracket(player, opponents);
    EXPECT_EQ(bracket.quarter[1], &o[0]);
    EXPECT_EQ(bracket.semi, (std::array<const FighterStats*, 4>{&player, &o[2], &o[4], &o[5]}));
    EXPECT_EQ(bracket.final[1], &o[5]);
    EXPECT_EQ(&bracket.OpponentAt(0), &o[0]);
    EXPECT_EQ(&bracket.OpponentAt(1), &o[2]);
    EXPECT_EQ(&bracket.OpponentAt(2), &o[5]);

    // A round shows decided only once the player has won his bout of it. Matches 0 to 3 are the quarter-finals, 4 and
    // 5 the semi-finals, 6 the final; the player's bouts are 0, 4 and 6.
    std::array<std::string, 8> names, pictures;
    using Shown = std::array<std::optional<int>, 7>;
    const auto shownAt = [&](int stage) {
        const engine::KnockoutDraw draw = DrawAt(bracket, stage, names, pictures);
        Shown winners;
        for (int match = 0; match < 7; ++match) winners[match] = draw.Winner(match);
        return winners;
    };
    EXPECT_EQ(shownAt(0), Shown{}) << "nothing is known before the player's quarter-final";
    EXPECT_EQ(shownAt(1), (Shown{0, 1, 1, 0, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(shownAt(2), (Shown{0, 1, 1, 0, 0, 1, std::nullopt}));
    EXPECT_EQ(shownAt(3), (Shown{0, 1, 1, 0, 0, 1, 0}));

    // Level sums in the other semi-final: the lower slot goes to the final.
    o[5] = OfTotal(700, "O5");
    EXPECT_EQ(BuildBracket(player, opponents).final[1], &o[5]);
}

TEST(TreeBracket, APlayOffMeetsThePlayerWithTheLastPlace) {
    const std::array<int, 7> places{2, 3, 4, 5, 6, 7, 8};
    // Player v 8, 4 v 5, 3 v 6, 2 v 7.
    EXPECT_EQ(SeedPlayOffs(places), (std::array<int, 7>{8, 4, 5, 3, 6, 2, 7}));
}

TEST(TreeLadder, StepsAndCashOutsFollowTheStage) {
    EXPECT_EQ(StepStateOf(2, 3), StepState::Won);
    EXPECT_EQ(StepStateOf(3, 3), StepState::Current);
    EXPECT_EQ(StepStateOf(4, 3), StepState::Upcoming);
    for (int stage = 0; stage < kLadderSteps; ++stage)
        EXPECT_EQ(OffersCashOut(stage), stage == 3 || stage == 6) << stage;
}

TEST(TreeLadder, EachStageDrawsWithinItsRange) {
    engine::Random random(7);
    for (int run = 0; run < 50; ++run) {
        const auto light = DrawLadderMultipliers(random, LW_Challenge);
        const auto middle = DrawLadderMultipliers(random, MW_Challenge);
        EXPECT_GE(light[0], 0.80f);
        EXPECT_LE(light[0], 0.85f);
        EXPECT_GE(light[7], 1.02f);
        EXPECT_LE(light[7], 1.05f);
        EXPECT_GE(middle[3], 1.00f);
        EXPECT_LE(middle[3], 1.02f);
        EXPECT_GE(middle[7], 1.09f);
        EXPECT_LE(middle[7], 1.10f);
    }
}

TEST(CurrentOpponent, IsDrawnOnceAndFollowsThePlayerWithTheSameFactor) {
    const FighterStats player = OfTotal(1000);
    const FighterStats opponent = OfTotal(800);
    const RescaleInput first{
        .mode = LW_Tournament, .player = &player, .opponent = &opponent, .base = 900, .stage = 0, .fresh = 0.97f};
    const float ratio = 800.0f / 900.0f;
    const std::optional<CurrentOpponent> created = RescaleOpponent(first, std::nullopt);
    ASSERT_TRUE(created);
    EXPECT_FLOAT_EQ(created->total, 1000 * ratio * 0.97f);
    EXPECT_FLOAT_EQ(created->rng, 0.97f);
    EXPECT_EQ(created->ourTotal, 1000);

    // Coming back changes nothing, whatever is drawn this time.
    RescaleInput again = first;
    again.fresh = 0.95f;
    EXPECT_FALSE(RescaleOpponent(again, created));

    // After training the stored factor stands, and the opponent grows with the player.
    const FighterStats trained = OfTotal(1100);
    RescaleInput afterTraining = again;
    afterTraining.player = &trained;
    const std::optional<CurrentOpponent> followed = RescaleOpponent(afterTraining, created);
    ASSERT_TRUE(followed);
    EXPECT_FLOAT_EQ(followed->total, 1100 * ratio * 0.97f);

    // ...unless the stored total was the base itself, when the fresh factor is taken.
    CurrentOpponent atBase = *created;
    atBase.ourTotal = 900;
    RescaleInput fromBase = afterTraining;
    EXPECT_FLOAT_EQ(RescaleOpponent(fromBase, atBase)->total, 1100 * ratio * 0.95f);

    // A new round draws afresh but keeps the first round's factor on file.
    RescaleInput semi = again;
    semi.stage = 1;
    const std::optional<CurrentOpponent> next = RescaleOpponent(semi, created);
    ASSERT_TRUE(next);
    EXPECT_FLOAT_EQ(next->total, 1000 * ratio * 0.95f);
    EXPECT_FLOAT_EQ(next->rng, 0.97f);
    EXPECT_EQ(next->stage, 1);
}

TEST(StrengthBase, IsTheTemplateTheCreatedBaseOrThePlayerWithoutATemplate) {
    const FighterStats stock = OfTotal(900);
    const FighterStats trained = OfTotal(1000, "Some_Fighter");
    const FighterStats created = OfTotal(1000, std::string(kMyLightweight));
    EXPECT_FLOAT_EQ(StrengthBase(trained, &stock), 900);
    EXPECT_FLOAT_EQ(StrengthBase(created, &stock), kCreatedFighterBase);
    EXPECT_FLOAT_EQ(StrengthBase(created, nullptr), kCreatedFighterBase);
    // Without a template the opponent is measured against the player, and so keeps its own strength.
    EXPECT_FLOAT_EQ(StrengthBase(trained, nullptr), 1000);
    const FighterStats opponent = OfTotal(800);
    const RescaleInput input{.mode = LW_Tournament,
                             .player = &trained,
                             .opponent = &opponent,
                             .base = StrengthBase(trained, nullptr),
                             .fresh = 1.0f};
    EXPECT_FLOAT_EQ(RescaleOpponent(input, std::nullopt)->total, 800);
}

TEST(CurrentOpponent, TheHiredFightersPlayOffsMeetAWeakerOpponentAsTheyAre) {
    const FighterStats player = OfTotal(1000);
    const FighterStats weaker = OfTotal(800);
    const FighterStats stronger = OfTotal(1200);
    const auto input = [&](const FighterStats& opponent) {
        return RescaleInput{.mode = League_Event_PlayOffs, .player = &player, .opponent = &opponent, .base = 1000};
    };
    EXPECT_FLOAT_EQ(RescaleOpponent(input(weaker), std::nullopt)->total, 800);
    EXPECT_FLOAT_EQ(RescaleOpponent(input(stronger), std::nullopt)->total, 1000) << "the player's own attributes";
}

TEST(CurrentOpponent, FactorRangesByMode) {
    struct Case {
        GameMode mode;
        bool weaker;
        FactorRange range;
    };
    for (const Case& c :
         {Case{CyberLeague_PlayOffs, true, {0.95f, 1.0f}}, Case{StandardLeague_PlayOffs, false, {1.0f, 1.02f}},
          Case{LW_Tournament, false, {1.01f, 1.02f}}, Case{MW_Tournament, true, {1.0f, 1.0f}},
          Case{MW_Tournament, false, {1.01f, 1.05f}}, Case{League_Event_PlayOffs, false, {1.0f, 1.0f}}}) {
        const FactorRange range = RescaleFactorRange(c.mode, c.weaker);
        EXPECT_EQ(range.low, c.range.low) << NameOf(c.mode);
        EXPECT_EQ(range.high, c.range.high) << NameOf(c.mode);
    }
}

}  // namespace
}  // namespace game
