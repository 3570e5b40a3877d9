/*
 * Hands hand-written terms to the functions that settle a bout's rule set, damage, opponent,
 * breaks and ending, and compares the answers with worked numbers. No scene is loaded; where
 * stored values matter, a test fills an engine::Storage of its own. An opponent is made in two
 * stages: ReadOpponentTerms gathers the terms from the stores, and StrengthenOpponent turns them
 * and the opponent's own attributes into his strength. Some tests write the terms directly and so
 * check the second stage by itself.
 */
#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "game/events/event_records.h"
#include "game/fight/bout_records.h"
#include "game/fight/round_rules.h"
#include "game/results/ending_rules.h"
#include "game/shell/options.h"

namespace game {
namespace {

using enum GameMode;
using enum RuleSet;

TEST(RuleSet, TheCareerStageOverridesMostModes) {
    struct Case {
        BoutContext bout;
        RuleSet rules;
        // Empty where the bout sets no floor, which is compared as strictly as a number.
        std::optional<float> floor;
    };
    // Stage 100 is the border. Career is Street at 99 and Ring from 100, and its floor rises from
    // 0.05 at 100 to 0.15 at 101. A Cup at 100 is still Street, even over its event's Ring.
    // QuickFight and QuickBrawl keep their own rules at any stage listed here, and League_Event
    // takes nothing from its stage 3.
    const Case cases[] = {
        {{.mode = Career, .careerStage = 99}, Street, 0.05f},
        {{.mode = Career, .careerStage = 100}, Ring, 0.05f},
        {{.mode = Career, .careerStage = 101}, Ring, 0.15f},
        {{.mode = Career}, Ring, {}},
        {{.mode = QuickFight, .careerStage = 3}, Ring, 0.1f},
        {{.mode = QuickBrawl, .careerStage = 150}, Street, 0.1f},
        {{.mode = Survival}, Street, {}},
        {{.mode = Survival, .careerStage = 101}, Ring, 0.15f},
        {{.mode = Cup, .indexedEventRules = Street}, Street, {}},
        {{.mode = Cup, .careerStage = 100, .indexedEventRules = Ring}, Street, 0.05f},
        {{.mode = Prison_Challenge, .careerStage = 150}, Street, 0.15f},
        {{.mode = League_Event, .careerStage = 3}, Ring, {}},
        {{.mode = League_Event_PlayOffs, .eventLeagueRules = Street}, Street, {}},
        {{.mode = Multiplayer, .careerStage = 3, .onlineRules = Ring}, Ring, 0.05f},
        {{.mode = Multiplayer, .careerStage = 3}, Street, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.bout.mode) << " at stage " << c.bout.careerStage.value_or(-1));
        EXPECT_EQ(DecideRules(c.bout).rules, c.rules);
        EXPECT_EQ(DecideRules(c.bout).staminaFloor, c.floor);
    }
    // The flag needs more than the map's name: the same map in a QuickFight leaves it off.
    EXPECT_TRUE(DecideRules({.mode = QuickBrawl, .map = "WarZone"}).warZone);
    EXPECT_FALSE(DecideRules({.mode = QuickFight, .map = "WarZone"}).warZone);
}

TEST(RuleSet, MovesAreChosenByTheirOwnDecisions) {
    // At stage 100 the decisions part ways. The two later calls are handed the opposite of what
    // they must answer, so passing the argument through would fail.
    const BoutContext border{.mode = Career, .careerStage = 100};
    EXPECT_EQ(RulesAtBuildUp(border), Ring);
    EXPECT_EQ(RulesForTemplateMoves(border, Ring), Street);
    EXPECT_EQ(RulesForOpponentMoves(border, Street), Ring);

    // One league bout, two answers from the same Ring: the created moves keep it, and the
    // opponent's moves turn to Street although the event names Ring.
    const BoutContext league{.mode = CyberLeague, .namedEventRules = Ring};
    EXPECT_EQ(RulesForCreatedMoves(league, Ring), Ring) << "an event index out of range changes nothing";
    EXPECT_EQ(RulesForOpponentMoves(league, Ring), Street);
}

// With power and speed both at 2000, Street brings the player's regular damage from 8 down to
// 2.56, a factor of 0.32, and his special there is twice the regular, 5.12. The damage table holds
// its entries as negative numbers.
TEST(DamageSetup, FollowsPowerSpeedAndRules) {
    EXPECT_FLOAT_EQ(PlayerDamage(2000, 2000, Ring).regular, 8.0f);
    EXPECT_FLOAT_EQ(PlayerDamage(2000, 2000, Street).regular, 2.56f);
    EXPECT_FLOAT_EQ(PlayerDamage(2000, 2000, Street).special, 5.12f);
    EXPECT_FLOAT_EQ(OpponentDamage(2000, 2000, 1, Street).regular, 2.72f);
    EXPECT_FLOAT_EQ(OpponentDamage(2000, 2000, 1, Ring).special, 4.64f);
    EXPECT_FLOAT_EQ(BasicDamageTable(OpponentDamage(2000, 2000, 1, Ring).regular).at(1499), -408.0f);
}

TEST(DamageSetup, EachModeTakesItsOwnMultiplier) {
    // The terms are not multiplied together; the mode picks among them. A QuickFight with
    // difficulty 2.8, rivals 0.9 and title 1.5 takes the title's 1.5, and a QuickBrawl with a
    // rivals term takes that over its difficulty. Career answers 1.0 for a stage term of 0.8,
    // Cup_PlayOffs passes on its 1.4, and MW_Challenge uses neither term it is given.
    const std::pair<DifficultyTerms, float> cases[] = {
        {{.mode = QuickFight, .difficulty = DifficultyMultiplier("MAYHEM")}, 2.8f},
        {{.mode = QuickBrawl, .difficulty = DifficultyMultiplier("")}, 1.2f},
        {{.mode = QuickFight, .difficulty = 2.8f, .rivals = 0.9f, .title = 1.5f}, 1.5f},
        {{.mode = QuickBrawl, .difficulty = 2.8f, .rivals = RivalsMultiplier("VeryHard")}, 2.1f},
        {{.mode = Career, .difficulty = 2.8f, .careerStage = 0.8f}, 1.0f},
        {{.mode = Cup_PlayOffs, .careerStage = 1.4f}, 1.4f},
        {{.mode = MW_Challenge, .difficulty = 2.8f, .careerStage = 1.4f}, 1.0f},
    };
    for (const auto& [terms, multiplier] : cases)
        EXPECT_FLOAT_EQ(OpponentDamageMultiplier(terms), multiplier) << NameOf(terms.mode);
}

// Steps through the enumeration by number, so Difficulty must stay without gaps and in order from
// Easy to Mayhem. Starting from 0 demands a positive first multiplier, and two equal neighbours
// fail as well.
TEST(DamageSetup, EachHarderOptionHitsHarder) {
    float previous = 0.0f;
    for (int level = static_cast<int>(Difficulty::Easy); level <= static_cast<int>(Difficulty::Mayhem); ++level) {
        const float multiplier = DifficultyMultiplier(NameOf(static_cast<Difficulty>(level)));
        EXPECT_GT(multiplier, previous) << NameOf(static_cast<Difficulty>(level));
        previous = multiplier;
    }
}

// The player's value stops at 0, since one below it would turn a blow into healing; the opponent's
// stops at 0.5.
TEST(FightingForm, HighDefenceNeverHeals) {
    EXPECT_EQ(PlayerDefenceValue(9000), 0.0f);
    EXPECT_EQ(OpponentDefenceValue(9000), 0.5f);
}

TEST(FightingForm, TheOpponentsHeightMovesTowardsThePlayers) {
    EXPECT_NEAR(MatchHeights(180, 190).player2 * 182.5f, 190 - 10 / 1.75f, 1e-3f);
    EXPECT_NEAR(MatchHeights(190, 180).player2 * 182.5f, 180 + 10 / 1.75f, 1e-3f);
}

// These add up to 1200 and kPlayer's to 250, so a total tells whose attributes an opponent was
// built from.
constexpr AttributeSet kOwn{100, 200, 300, 400, 200};
constexpr AttributeSet kPlayer{50, 50, 50, 50, 50};

TEST(OpponentStrength, ClimbsWithStageAndWave) {
    struct Case {
        OpponentTerms terms;
        float total;
        float bonus;
    };
    // The bonus is reported apart from the fighting total and does not climb with it: in Survival
    // the total goes from 880.8 at stage 4 to 900 at stage 5, while the bonus drops from 1.3 to
    // 1.0. HW_Tournament takes the player's 250 as it is, and Multiplayer doubles the opponent's
    // own 1200 although a weaker set is stored.
    const Case cases[] = {
        {{.mode = Career, .stage = 0}, 420.0f, 1.0f},
        {{.mode = Career, .rules = Street, .stage = 4}, 832.8f, 1.0f},
        {{.mode = Career, .stage = 9}, 1168.8f, 1.05f},
        {{.mode = Journey, .stage = 9}, 1356.8f, 1.3f},
        {{.mode = Survival, .stage = 4}, 880.8f, 1.3f},
        {{.mode = Survival, .stage = 5}, 900.0f, 1.0f},
        {{.mode = HW_Tournament, .player1 = kPlayer}, 250.0f, 1.0f},
        {{.mode = Rumble_Challenge, .multiplier = 2.0f, .player1 = kPlayer}, 800.0f, 1.0f},
        {{.mode = Multiplayer, .stored = kPlayer, .multiplier = 2.0f}, 2400.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const OpponentStrength strength = StrengthenOpponent(kOwn, c.terms);
        EXPECT_NEAR(strength.fighting.Total(), c.total, 0.01f) << NameOf(c.terms.mode) << " " << c.terms.stage;
        EXPECT_EQ(strength.stageBonus, c.bonus) << NameOf(c.terms.mode) << " " << c.terms.stage;
    }
}

TEST(OpponentStrength, AbsentKeysNeverLeaveAnOpponentWithNothing) {
    engine::Storage stores;
    const auto total = [&](const BoutContext& bout) {
        // The stores supply what they hold, and the player is filled in by hand. His attributes
        // and their total are separate fields, so both must be set to agree.
        OpponentTerms terms = ReadOpponentTerms(stores, bout, kOwn);
        terms.player1 = kPlayer;
        terms.player1Total = kPlayer.Total();
        return StrengthenOpponent(kOwn, terms).Total();
    };
    for (GameMode mode : {Cup, CyberLeague_PlayOffs, Multiplayer, QuickBrawl})
        EXPECT_FLOAT_EQ(total({.mode = mode, .customEvent = true}), kOwn.Total()) << NameOf(mode);

    // Stays set for the rest of the test. With no strength stored, these modes fall back to the
    // player's total, and the title's damage multiplier read at the end falls back to 1 rather
    // than 0.
    kTitleBout(stores).Set(1);
    for (GameMode mode : {LW_Challenge, Prison_Challenge, QuickFight})
        EXPECT_FLOAT_EQ(total({.mode = mode}), kPlayer.Total()) << NameOf(mode);
    EXPECT_EQ(OpponentDamageMultiplier(ReadDifficultyTerms(stores, {.mode = QuickFight})), 1.0f);
}

TEST(OpponentStrength, EachCompetitionReadsItsOpponentFromItsOwnFile) {
    struct Case {
        GameMode mode;
        engine::StoreKind store;
        std::string_view key;
        Attribute attribute;
    };
    using enum engine::StoreKind;
    // The file names are put together from the stored fighter, cup and league mode: King and Gold
    // give King-CupGold, while the league event goes by the hired fighter and Ring. Multiplayer
    // has a plain key in another store.
    const Case cases[] = {
        {Cup, Saves, "King-CupGold_CurrentOpponent.txt?tag=Power", Attribute::Power},
        {CyberLeague, Saves, "KingMy_Cyber_League_Current_Opponent.txt?tag=Speed", Attribute::Speed},
        {StandardLeague_PlayOffs, Saves, "KingMy_Standard_League_PlayOffs_Current_Opponent.txt?tag=Defense",
         Attribute::Defense},
        {League_Event_PlayOffs, Saves, "Hired_Event_League_Ring_PlayOffs_Current_Opponent.txt?tag=Health",
         Attribute::Health},
        {Multiplayer, Obscured, "Fake_Defence", Attribute::Defense},
    };
    for (const Case& c : cases) {
        // Fresh stores for each case, so that a value left by one competition cannot answer for
        // the next.
        engine::Storage stores;
        stores.Obscured().Set("Current_Career_Fighter", "King");
        stores.Obscured().Set("Current_Cup", "Gold");
        stores.Obscured().Set("Current_Hired_Fighter", "Hired");
        stores.Obscured().Set("_LeagueMode", "Ring");
        stores.Of(c.store).Set(c.key, 777.0f);
        const std::optional<AttributeSet> stored = ReadOpponentTerms(stores, {.mode = c.mode}, kOwn).stored;
        ASSERT_TRUE(stored) << NameOf(c.mode);
        EXPECT_EQ((*stored)[c.attribute], 777.0f) << NameOf(c.mode);
        // One attribute is stored; the stamina, which is not, comes from the opponent's own set.
        EXPECT_EQ(stored->stamina, kOwn.stamina) << NameOf(c.mode);
    }
}

// The stored share is added to 1, so 0.25 gives 1.25, and an absent key gives the plain 1.
TEST(OpponentStrength, ThePrisonLadderStoresAShareOnTopOfPlayerOne) {
    engine::Storage stores;
    EXPECT_EQ(ReadOpponentTerms(stores, {.mode = Prison_Challenge}, kOwn).multiplier, 1.0f);
    stores.Obscured().Set("ChallangeStrength_Prison", 0.25f);
    EXPECT_EQ(ReadOpponentTerms(stores, {.mode = Prison_Challenge}, kOwn).multiplier, 1.25f);
}

TEST(Break, RestoresThePoolAndSomeLife) {
    // A gap of 15 is closed whole, one of 40 gains 10 and one of 180 gains 15, so the gain is
    // neither fixed nor a set share of what is lacking.
    EXPECT_FLOAT_EQ(GrownEnergyPool(200, 215), 215.0f);
    EXPECT_FLOAT_EQ(GrownEnergyPool(200, 240), 210.0f);
    EXPECT_FLOAT_EQ(GrownEnergyPool(60, 240), 75.0f);
    EXPECT_NEAR(BreakHeal(500, 1000, 200, 200, kBreakHealShare), 183.3f, 0.1f);
}

// Both counts shape the winner's face: 1-1 doubles the 15 of 1-0, 3-1 keeps that 30 but raises the
// first value to 1, and 2-2 reaches 65. At 0-0 there is nobody to treat, and the answer is empty.
TEST(Break, AWinnerKeepsTheMarksOfRoundsLost) {
    EXPECT_EQ(TreatCorners(1, 0)->winner, (TreatedFace{0, 15}));
    EXPECT_EQ(TreatCorners(1, 1)->winner, (TreatedFace{0, 30}));
    EXPECT_EQ(TreatCorners(3, 1)->winner, (TreatedFace{1, 30}));
    EXPECT_EQ(TreatCorners(2, 2)->winner, (TreatedFace{1, 65}));
    EXPECT_FALSE(TreatCorners(0, 0));
}

TEST(EndingRules, SomeModesIgnoreTheRuleSet) {
    // The answer normally follows the rule set, true for Ring. CyberLeague and StandardLeague
    // answer against the one handed in, and in a League_Event the event's own Street wins over
    // Ring.
    EXPECT_FALSE(MarkerRulesFor(CyberLeague, Ring, {}));
    EXPECT_TRUE(MarkerRulesFor(StandardLeague, Street, {}));
    EXPECT_FALSE(MarkerRulesFor(League_Event, Ring, Street));
    EXPECT_FALSE(MarkerRulesFor(Career, Street, {}));
    EXPECT_TRUE(MarkerRulesFor(None, Ring, {})) << "a bout without a mode must still end";
}

// A win at step 2 of 3 reaches the top and promotes; a loss at 0 relegates and stays at 0 rather
// than going below. In between the step moves by one and no change is named.
TEST(EndingRules, AKnockOutMovesTheDivisionStep) {
    EXPECT_EQ(StepDivision(2, 3, true), (DivisionStep{3, DivisionChange::Promotion}));
    EXPECT_EQ(StepDivision(1, 3, true), (DivisionStep{2}));
    EXPECT_EQ(StepDivision(1, 3, false), (DivisionStep{0}));
    EXPECT_EQ(StepDivision(0, 3, false), (DivisionStep{0, DivisionChange::Relegation}));
}

}  // namespace
}  // namespace game
