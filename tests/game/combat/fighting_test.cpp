/*
 * Checks the rules of the fight in live bouts: which blows land and at what cost, and how critical
 * states, knockdowns, clinches, slow motion and the ground game begin and end. A test typically
 * sets life, energy or meters by hand, throws an attack or calls the controller, and lets time run
 * until a state is reached or a limit expires. The contact tests first scale both fighters with
 * ScaleToHeights, then use the returned scales to carry limits given for a 1.8 m fighter over to
 * the actual one. GroundGame begins each of its tests in a takedown, which FillBar wins and
 * ExpectBackOnTheFeet sees ended.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "game/combat/ai_combat.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/fight_controls.h"
#include "game/combat/fighter_gauges.h"
#include "game/combat/health_script.h"
#include "game/combat/hit_script.h"
#include "game/combat/input_script.h"
#include "game/combat/punches.h"
#include "game/combat/tackle.h"
#include "game/fight/fighting_form.h"
#include "game/fight/round_points.h"
#include "game/fight/spawn_script.h"
#include "game/moves/load_moves.h"
#include "game/results/ending.h"
#include "game/sound/event_sounds.h"
#include "support/body_hull.h"
#include "support/live_bout.h"

namespace game {
namespace {

using engine::SegmentsApart;

// The two ends of the range of heights under test, in centimetres; pairing them both ways gives
// the greatest mismatch.
constexpr float kShortest = 155;
constexpr float kTallest = 210;

/// Scales the two fighters as a bout between these heights, in centimetres, would.
RigScales ScaleToHeights(LiveBout& game, float human, float computer) {
    // Player one is the human and player two the computer. The scales are returned because callers
    // need them to convert their distances.
    const RigScales scales = MatchHeights(human, computer);
    game.human.object.SetLocalScale(Vec3(scales.player1));
    game.computer.object.SetLocalScale(Vec3(scales.player2));
    return scales;
}

/// The heights of attacker and defender in centimetres, and the metres between them.
using Matchup = std::tuple<float, float, float>;
class Reach : public testing::TestWithParam<Matchup> {};

// Five matchups lie within reach, two of them at close quarters, and the one at 3.2 m lies beyond
// it.
INSTANTIATE_TEST_SUITE_P(, Reach,
                         testing::Values(Matchup{kShortest, kTallest, 1.5f}, Matchup{kShortest, kShortest, 1.5f},
                                         Matchup{kShortest, kTallest, 0.9f}, Matchup{kTallest, kShortest, 1.5f},
                                         Matchup{kTallest, kShortest, 0.95f}, Matchup{kTallest, kTallest, 3.2f}));

TEST_P(Reach, EveryMoveLandsWithinRangeAndMissesFromAfar) {
    const auto [attacker, defender, distance] = GetParam();
    // A try-out cannot be ended by any blow.
    LiveBout game({.mode = GameMode::Tryout});
    ScaleToHeights(game, attacker, defender);

    for (const Moves& move : game.bout.loadMoves->All_Moves) {
        // Clinch moves are left out, except for the push-off, which has to land like any blow.
        if (move.ClinchBool && move.Attack_Int != kPushOff) continue;
        game.FaceDummy(distance);
        // Emptied before each move, so that the blows of earlier moves cannot add up to a critical
        // state.
        game.computer.health.CriticalCounter = 0;
        const int landed = game.human.attacks.TotalPunches;
        game.Throw(game.human, move.Attack_Int);
        // Distance is decided first: at 3.2 m even a combo is expected to land nothing, while at
        // 1.5 m it lands three blows and any other move one.
        const int expected = distance > 3 ? 0 : move.ComboBool ? 3 : 1;
        EXPECT_EQ(game.human.attacks.TotalPunches - landed, expected) << move.Name << " " << move.Attack_Int;
        // Lets the computer finish reacting, for at most 2 s, before the next move is tried on it.
        game.WaitUntil([&] { return game.computer.IsIdle(rig::kReactions); }, 2);
    }
}

TEST(Blows, StopOnARaisedGuardInsteadOfReachingTheFace) {
    // The head and a glove, in metres from centre to centre, are no nearer than this on a fighter 1.8 m tall.
    constexpr float kFaceAndGlove = 0.16f;
    for (const auto& [attacker, defender] : {std::pair{180.0f, 180.0f}, {kShortest, kTallest}, {kTallest, kShortest}}) {
        LiveBout game({.mode = GameMode::Tryout});
        const RigScales scales = ScaleToHeights(game, attacker, defender);
        // The point where damage numbers appear serves as the centre of the head.
        const Object& head = *game.computer.object.Get<DamagePopups>()->daamgeNumberPos;
        const std::array fists{&game.human.attacks.MyLeftHand->Owner(), &game.human.attacks.MyRightHand->Owner()};
        for (const int attack : {kJab.left, kJab.right, kHook.left, kHook.right, kUppercut.left, kUppercut.right}) {
            game.FaceDummy(1.3f);
            game.computer.SetBlocking(true);
            game.Step(8);
            const int blocked = game.computer.attacks.TotalBlocks;
            // Refilled each time, so that all six attacks start with the same energy.
            game.human.health.energy = game.human.health.MaxEnergyPool;
            game.human.SetAttack(attack);
            // Starts at 1 m and only shrinks. Both fists are sampled after every one of the 40
            // frames, which is why the attack is started with SetAttack and stepped by hand.
            float nearest = 1;
            for (int frame = 0; frame < 40; ++frame) {
                game.Step(1);
                for (const Object* fist : fists)
                    nearest = std::min(nearest, glm::distance(fist->Position(), head.Position()));
            }
            // The limit grows and shrinks with the defender: at a scale of 0.9 it is 0.144 m.
            EXPECT_GT(nearest, kFaceAndGlove * scales.player2)
                << attacker << " on " << defender << ", attack " << attack;
            // The distance alone would also be kept by a blow that fell short, so exactly one
            // block must be counted too.
            EXPECT_EQ(game.computer.attacks.TotalBlocks, blocked + 1)
                << attacker << " on " << defender << ", attack " << attack;
            // The next attack must not begin while this one or the reaction to it is still
            // playing.
            game.WaitUntil([&] { return game.human.Attack() == kNoAttack && game.computer.IsIdle(rig::kReactions); },
                           2);
        }
    }
}

TEST(Blows, LandOnTheFaceOfAShorterOrTallerOpponent) {
    // How far above the middle of the face the glove lands, in metres on a fighter 1.8 m tall. Straight blows and
    // hooks meet the face itself, short of the crown and the chin; uppercuts meet the chin, and as the glove stops on
    // its surface, the glove's middle lies below it.
    struct Landing {
        float attacker, defender;
        std::vector<int> attacks;
        float lowest, highest;
    };
    // Grouped by where they should land: the first group may meet the face up to 0.07 m above or
    // below its middle, while the second must stay 0.05 to 0.18 m below it.
    const std::vector<int> straightsAndHooks{kJab.left, kJab.right, kHook.left, kHook.right};
    const std::vector<int> uppercuts{kUppercut.left, kUppercut.right};
    const Landing landings[] = {{kTallest, kShortest, straightsAndHooks, -0.07f, 0.07f},
                                {kShortest, kTallest, straightsAndHooks, -0.07f, 0.07f},
                                {180, 180, uppercuts, -0.18f, -0.05f},
                                {kShortest, kTallest, uppercuts, -0.18f, -0.05f}};
    for (const auto& [attacker, defender, attacks, lowest, highest] : landings) {
        LiveBout game({.mode = GameMode::Tryout});
        const RigScales scales = ScaleToHeights(game, attacker, defender);
        const Object& face = *game.computer.object.Get<DamagePopups>()->daamgeNumberPos;
        for (const int attack : attacks) {
            game.FaceDummy(1.1f);
            // Only the fist that throws the blow is measured; the other one may be anywhere.
            const bool left = attack == kJab.left || attack == kHook.left || attack == kUppercut.left;
            const Object& fist = (left ? game.human.attacks.MyLeftHand : game.human.attacks.MyRightHand)->Owner();
            const int landed = game.human.attacks.TotalPunches;
            game.human.health.energy = game.human.health.MaxEnergyPool;
            game.human.SetAttack(attack);
            // Waiting ends in the frame in which the hit is counted, so the fist is measured at
            // contact. Without a hit the height would mean nothing, hence the fatal check.
            ASSERT_TRUE(game.WaitUntil([&] { return game.human.attacks.TotalPunches > landed; }, 1))
                << attacker << " on " << defender << ", attack " << attack;
            // Dividing by the defender's scale brings the height back to a 1.8 m fighter: 0.08 m
            // at a scale of 1.25 becomes 0.064 m.
            const float above = (fist.Position().y - face.Position().y) / scales.player2;
            EXPECT_GE(above, lowest) << attacker << " on " << defender << ", attack " << attack;
            EXPECT_LE(above, highest) << attacker << " on " << defender << ", attack " << attack;
            game.WaitUntil([&] { return game.human.Attack() == kNoAttack && game.computer.IsIdle(rig::kReactions); },
                           2);
        }
    }
}

TEST(Blows, OnTheGuardCostWhatTheComputerHitsWithNotWhatItsRecordShows) {
    // The first career opponent's record is a full-grown fighter; the stage scales what it fights with far down.
    LiveBout game({.mode = GameMode::Career, .player1 = "My_LW_Fighter", .careerStage = 0});
    const SpawnScript& spawn = *game.bout.spawnScript;
    // Makes sure that the two powers are more than a factor of ten apart, so the final check
    // cannot mistake one for the other.
    ASSERT_LT(spawn.PowerP2 * 10, spawn.Script_Prefab_Player2.Power);

    game.FaceDummy();
    HealthScript& guard = game.human.health;
    // Fixed values, so that the drop from 50 can be read as the cost of the one blocked blow.
    guard.StaminaBoost = 0;
    guard.energy = 50;
    game.human.SetBlocking(true);
    game.Step(8);
    game.Throw(game.computer, kJab.left);
    ASSERT_EQ(game.human.attacks.TotalBlocks, 1);
    // The cost is a eightieth of the power: 8 would take 0.1 energy, whereas a record more than
    // ten times as strong would take over 1.
    EXPECT_NEAR(50 - guard.energy, spawn.PowerP2 / 80, 0.01f);
}

TEST(Blows, LandAtALowFrameRate) {
    LiveBout game({.mode = GameMode::Tryout});
    for (const int framesPerSecond : {30, 15}) {
        for (const Moves& move : game.bout.loadMoves->All_Moves) {
            if (move.ClinchBool) continue;
            game.FaceDummy(1.3f);
            game.computer.health.CriticalCounter = 0;
            game.human.health.GetEnergy(game.human.health.StartEnergy);
            const int landed = game.human.attacks.TotalPunches;
            game.human.SetAttack(move.Attack_Int);
            // Steps the world directly, because the length of a frame is what is being tested.
            // Each move gets 3 s: 90 frames of 1/30 s, or 45 of 1/15 s.
            for (int frame = 0; frame < 3 * framesPerSecond; ++frame) game.World().Step(1.0f / framesPerSecond);
            // A long frame may merge two blows of a combo.
            EXPECT_GE(game.human.attacks.TotalPunches - landed, move.ComboBool ? 2 : 1)
                << move.Name << " at " << framesPerSecond;
        }
    }
}

TEST(Computer, ClinchesOnceARoundAfterEnoughBlowsAndRestsInIt) {
    LiveBout game;
    AICombat& ai = *game.bout.AI_CombatScript;
    ai.RandomGroundF = 100;
    ai.GroundFighterInt = 2;
    // Leaves the computer a single clinch move.
    game.computer.attacks.clinchMoves.resize(1);
    // Halved, so that the rest in the clinch can show as a gain.
    game.computer.health.life /= 2;
    // Puts the critical state far out of the human's reach, since it would interrupt the long run
    // of blows.
    game.human.health.MaxStepsCounter = 10000;
    game.human.health.DefenceValue = 0;
    // This condition also acts: whenever it is evaluated during the fight it puts the human back
    // in the middle.
    const auto clinched = [&] {
        // There is no clinching on the ropes.
        if (game.Fighting()) game.human.object.SetPosition({0, 1, 0});
        return game.bout.cornerMinigameS->Running() == Struggle::Clich_Stay_Event;
    };

    ASSERT_TRUE(game.WaitUntil(clinched, 200));
    EXPECT_GT(game.computer.attacks.TotalPunches, 30);
    const float life = game.computer.health.life;
    ASSERT_TRUE(game.WaitUntil([&] { return game.Fighting(); }, 5));
    EXPECT_GT(game.computer.health.life, life);
    // The same condition keeps the human off the ropes here too, so they cannot be the reason why
    // no second clinch follows.
    EXPECT_FALSE(game.WaitUntil(clinched, 100));
}

TEST(CriticalState, StopsPunchesForAWhileAndLeavesTheMeterHigh) {
    LiveBout game;
    game.FaceDummy();
    HealthScript& health = game.human.health;
    // With the meter at its maximum a single jab is enough to bring the critical state on.
    health.CriticalCounter = static_cast<float>(health.MaxStepsCounter);
    game.Throw(game.computer, kJab.left);
    ASSERT_TRUE(game.human.Injured());
    game.Do("key 1\nwait 1");
    // Key 1 throws a punch, as the end of the test shows, but during the critical state it must
    // not even start one.
    EXPECT_EQ(game.human.attacks.TotalPunchesStarted, 0);

    ASSERT_TRUE(game.WaitUntil([&] { return !game.human.Injured(); }, 4));
    // The meter falls by about 25 and not to zero: a maximum of 100 would leave between 72 and 78,
    // so the next critical state is close.
    EXPECT_NEAR(health.CriticalCounter, static_cast<float>(health.MaxStepsCounter - 25), 3);
    game.Do("key 1\nwait 1");
    EXPECT_EQ(game.human.attacks.TotalPunchesStarted, 1);
}

TEST(CriticalState, ThatEndsJustAfterAClinchLetsTheComputerAttackAgain) {
    LiveBout game;
    game.FaceDummy();
    HealthScript& health = game.computer.health;
    health.Run(health.BodyHurtedAlot());
    game.bout.ControllerScript->ClinchFunction();
    ASSERT_TRUE(game.WaitUntil([&] { return game.Fighting(); }, 5));
    // The critical state has to outlast the clinch for this test to mean anything. It then runs
    // out in the resumed fight, and its end must lift the ban on the computer's attacks.
    ASSERT_TRUE(health.inCritical);
    ASSERT_TRUE(game.WaitUntil([&] { return !health.inCritical; }, 1));
    EXPECT_FALSE(game.bout.AI_CombatScript->NoAttacksAIBool2);
}

TEST(SlowMotion, FollowsAFightEndingBlowAndYieldsToThePause) {
    LiveBout game({.mode = GameMode::Tryout});
    game.FaceDummy();
    const Clock& time = game.World().Time();
    // Takes the first move flagged as an instant knockout, so the move list has to contain one.
    game.human.SetAttack(std::ranges::find_if(game.bout.loadMoves->All_Moves, &Moves::instantKO)->Attack_Int);
    ASSERT_TRUE(game.WaitUntil([&] { return time.Scale() < 1; }, 3));
    game.Do("key escape\nwait 0.5");
    // The pause wins over the slow motion that is still running.
    EXPECT_EQ(time.Scale(), 0);

    game.Do("tap ResumeButton\nwait 1");
    // Resuming goes back to the half speed from before the pause, not to full speed; only
    // afterwards does the slow motion run out.
    EXPECT_FLOAT_EQ(time.Scale(), 0.5f);
    EXPECT_TRUE(game.WaitUntil([&] { return time.Scale() == 1 && game.human.anim.speed == 1; }, 4));
}

TEST(CriticalState, PerksRaiseTheGuardAndTurnRageOnTheOpponentForAWhile) {
    LiveBout game;
    game.FaceDummy();
    HealthScript& human = game.human.health;
    HealthScript& computer = game.computer.health;
    human.perks.Rage_When_You_are_inCritical_Bool = human.perks.CriticalStartWithBlock_Bool = true;
    // From zero, the energy read below is exactly what the perk gives.
    human.energy = 0;
    human.Run(human.BodyHurtedAlot());
    EXPECT_TRUE(game.human.Blocking());
    EXPECT_EQ(human.energy, 25);
    // The rage factor is kept with the computer's health, while the hurt human's own factor stays
    // at 1.
    EXPECT_EQ(human.ExtraDamageForSomeTime, 1);
    EXPECT_EQ(computer.ExtraDamageForSomeTime, 1.5f);
    game.Wait(6.1f);
    EXPECT_EQ(computer.ExtraDamageForSomeTime, 1);
}

TEST(ComputerClinch, ComesOnceItHasLandedEnoughAndHealsIt) {
    LiveBout game;
    game.FaceDummy();
    AICombat& ai = *game.bout.AI_CombatScript;
    HealthScript& health = game.computer.health;
    const float life = health.life = health.StartLife / 2;
    ai.SetEnabled(true);
    // Keeps the computer from attacking, so its count of landed punches changes only when the test
    // sets it.
    ai.NoAttacksAIBool2 = true;
    ai.RandomGroundF = 100;
    game.computer.attacks.clinchMoves.resize(1);
    // The negative half of the test: with too few landed punches, 15 s must pass without a clinch.
    EXPECT_FALSE(game.WaitUntil([&] { return ai.NoEventBool; }, 15));

    game.computer.attacks.TotalPunches = 61;
    ASSERT_TRUE(game.WaitUntil([&] { return ai.NoEventBool; }, 120));
    ASSERT_TRUE(game.WaitUntil([&] { return game.Fighting(); }, 5));
    EXPECT_GT(health.life, life);
}

TEST(HurtFighter, IsKnockedOutInTheStreetAndCountedInTheRing) {
    // The same blow on an equally hurt fighter is played in both modes; only the mode decides
    // between an immediate end and a count.
    for (const GameMode mode : {GameMode::QuickBrawl, GameMode::QuickFight}) {
        LiveBout game({.mode = mode});
        game.FaceDummy();
        HealthScript& health = game.computer.health;
        health.Run(health.BodyHurtedAlot());
        // Brings the injury to the value at which the next blow fells the fighter.
        health.InjuredKOF = kKnockDownValue;
        game.Throw(game.human, kUppercut.left);
        EXPECT_EQ(game.Over(), mode == GameMode::QuickBrawl);
        EXPECT_EQ(health.knockedDown, mode == GameMode::QuickFight);
    }
}

TEST(KnockDown, ABlowThatFellsTwiceOverCountsOnceAndTheComputerRises) {
    LiveBout game;
    game.FaceDummy();
    const Moves& feller = *std::ranges::find_if(game.bout.loadMoves->All_Moves, &Moves::instantKND);
    HealthScript& health = game.computer.health;
    health.Run(health.BodyHurtedAlot());
    // The fighter now has two reasons to fall at once: its injury, and a move that knocks down by
    // itself.
    health.InjuredKOF = kKnockDownValue;
    game.human.SetAttack(feller.Attack_Int);
    ASSERT_TRUE(game.WaitUntil([&] { return health.knockedDown; }, 3));
    game.Wait(4);
    // Both the points deducted and the falls counted must show one knockdown, not one for each
    // reason.
    EXPECT_EQ(game.bout.roundpointScript->ExtraMinuesPlayer2, 1);
    EXPECT_EQ(health.GettingUPCounter, 1);

    ASSERT_TRUE(game.WaitUntil([&] { return game.Fighting(); }, 12));
    game.FaceDummy();
    game.Do("key 1\nwait 1");
    // Two landed punches in all: the one that felled the computer and the jab just thrown.
    EXPECT_EQ(game.human.attacks.TotalPunches, 2) << "the human, hidden for the count, can punch again";
}

TEST(SlowMotion, EasesBackByItself) {
    LiveBout game;
    game.FaceDummy();
    game.Do("call Player1:InputScript.SlowMotion_Start\nwait 1");
    EXPECT_FLOAT_EQ(game.World().Time().Scale(), 0.5f);
    // Nothing ends the slow motion here; it must return both the clock and the human's animation
    // to full speed by itself.
    game.Wait(8);
    EXPECT_FLOAT_EQ(game.World().Time().Scale(), 1);
    EXPECT_FLOAT_EQ(game.human.anim.speed, 1);
}

TEST(TargetJumps, ShowsOneTargetAtATimeInTurn) {
    TestGame game;
    // A small scene given as text is enough here, as the pads need no bout.
    game.LoadText("- {name: Pads, TargetJumps: {Targets: [A, B]}, children: [{name: A}, {name: B}]}");
    for (const bool first : {true, false, true}) {
        // Looks at 0.45, 0.9 and 1.35 s, once in each target's turn, and expects exactly one of
        // the two to be active.
        game.Wait(0.45f);
        EXPECT_EQ(game.Find("A").Active(), first);
        EXPECT_NE(game.Find("B").Active(), first);
    }
}

TEST(Ropes, CreakWhenAFighterBacksIntoThem) {
    LiveBout game;
    game.FaceDummy();
    const auto creaking = [&] {
        // The lambda's parameter is `auto`, so the `template` keyword is needed for the compiler
        // to read Get as a template.
        return std::ranges::any_of(game.World().Scene().GetAllInChildren<CageHitSound>(), [](const auto& rope) {
            return rope->Owner().template Get<AudioSource>()->IsPlaying();
        });
    };
    // The ropes must be silent while the fighters stand in the middle, or the creak below could
    // have another cause.
    EXPECT_FALSE(game.WaitUntil(creaking, 1));
    // Takes the human's controls out of play, as the test now moves the fighter through the
    // animator itself.
    game.bout.SetHumanInControl(false);
    game.human.anim.SetBool(rig::kBigStepBackward, true);
    EXPECT_TRUE(game.WaitUntil(creaking, 6));
}

class GroundGame : public testing::Test, public LiveBout {
protected:
    GroundGame() {
        FaceDummy(1.2f);
        // Enough life to survive any number of ground blows; a test that wants the end sets it to
        // 1 itself.
        computer.health.life = computer.health.StartLife = 1e6f;
        bout.ControllerScript->GroundFunction();
    }

    // Taps until no struggle is running. A held submission counts as one too, so this serves both
    // to win a takedown and to finish a hold.
    void FillBar() {
        while (bar.Running() != Struggle::None) Do("tap MiniGameButton");
    }

    void ExpectBackOnTheFeet() {
        ASSERT_TRUE(WaitUntil([&] { return Fighting(); }, 12));
        // A second for both fighters to settle, since the fight may resume before the paired
        // animations have faded out.
        Wait(1);
        EXPECT_FALSE(bout.AI_CombatScript->GroundBool2);
        EXPECT_TRUE(human.IsIdle(rig::kPaired) && computer.IsIdle(rig::kPaired));
        // The human must stand at its usual height again, neither sunk into the floor nor left
        // hovering.
        EXPECT_NEAR(human.object.Position().y, 1, 0.01f);
    }

    CornerMiniGame& bar = *bout.cornerMinigameS;
};

TEST_F(GroundGame, ATakedownThatIsNotFoughtForFails) {
    // The bar is deliberately not tapped, and the failed takedown must leave the computer unhurt.
    ExpectBackOnTheFeet();
    EXPECT_EQ(computer.health.life, computer.health.StartLife);
}

TEST_F(GroundGame, BlowsFromOnTopEarnAnElbowAHammerAndASubmission) {
    FillBar();
    // The slots are taken in order, each tapped as soon as it is earned; the last of them leads
    // into the submission hold.
    for (const MoveButton& slot : bout.controls->SuperGroundBtns) {
        ASSERT_TRUE(WaitUntil([&] { return slot.button->Owner().Active(); }, 15));
        Do("tap " + slot.button->Owner().Path());
    }
    EXPECT_LT(computer.health.life, computer.health.StartLife);
    ASSERT_TRUE(WaitUntil([&] { return bar.HoldingSubmission(); }, 4));
    const float life = computer.health.life;
    // During the hold each tap does harm, so life is read just before and compared right after a
    // single one.
    Do("tap MiniGameButton");
    EXPECT_LT(computer.health.life, life);
    ExpectBackOnTheFeet();
}

TEST_F(GroundGame, ASubmissionCanEndTheExchange) {
    FillBar();
    // The takedown has to be complete before a submission can be started from it.
    ASSERT_TRUE(WaitUntil([&] { return bout.AI_CombatScript->GroundBool2; }, 5));
    human.ground.RandomSubmission();
    ASSERT_TRUE(WaitUntil([&] { return bar.HoldingSubmission(); }, 4));
    // Lowered only once the hold is on, so that it is the submission and not an earlier blow that
    // ends the exchange.
    computer.health.life = 1;
    FillBar();
    EXPECT_TRUE(bout.EndingS->WinnerBySubmission);
    // The submission wins the human one round, and the bout then goes on to the next.
    EXPECT_EQ(bout.EndingS->roundCounterP1, 1);
    ASSERT_TRUE(WaitUntil([&] { return Fighting(); }, 40));
}

TEST_F(GroundGame, TheComputerCanBreakFreeFromBelow) {
    FillBar();
    ASSERT_TRUE(WaitUntil([&] { return bout.AI_CombatScript->GroundBool2; }, 5));
    // This time the computer makes the move, from underneath, and it must bring both fighters up.
    computer.ground.Submission2(0);
    ExpectBackOnTheFeet();
}

TEST(Guillotine, KeepsTheLegsApartWhileHeldAndOnTheWayUp) {
    // The centre lines of a thigh and a shin that merely touch, on a fighter 1.8 m tall.
    constexpr float kThighAndShin = 0.1f;
    // Neighbouring joints bound the bones: UpLeg to Leg is the thigh, Leg to Foot the shin.
    const std::array<std::string, 3> joints{"UpLeg", "Leg", "Foot"};
    for (const auto& [attacker, defender] : {std::pair{kShortest, kTallest}, {kTallest, kShortest}}) {
        LiveBout game;
        const RigScales scales = ScaleToHeights(game, attacker, defender);
        game.FaceDummy(1.2f);
        game.computer.health.life = game.computer.health.StartLife = 1e6f;
        game.bout.ControllerScript->GroundFunction();
        CornerMiniGame& bar = *game.bout.cornerMinigameS;
        while (bar.Running() != Struggle::None) game.Do("tap MiniGameButton");
        ASSERT_TRUE(game.WaitUntil([&] { return game.bout.AI_CombatScript->GroundBool2; }, 5));
        game.human.ground.Submission4();
        ASSERT_TRUE(game.WaitUntil([&] { return bar.HoldingSubmission(); }, 4));

        // Puts the bone's name together from side and joint, for example "mixamorig:LeftUpLeg".
        const auto bone = [&](const Boxer& boxer, std::string_view side, std::size_t joint) {
            return boxer.object.Find("mixamorig:" + std::string(side) + joints[joint])->Position();
        };
        float nearest = 1;
        // Held until the submission runs out, then both get up.
        for (int frame = 0; frame < 60 * 20 && !game.Fighting(); ++frame) {
            // Every frame compares both bones of each of the human's legs with both bones of each
            // of the computer's, 16 pairs in all, and keeps the smallest gap seen.
            game.Step(1);
            for (const std::string_view top : {"Left", "Right"})
                for (const std::string_view below : {"Left", "Right"})
                    for (std::size_t upper = 0; upper < 2; ++upper)
                        for (std::size_t lower = 0; lower < 2; ++lower)
                            nearest = std::min(
                                nearest, SegmentsApart(bone(game.human, top, upper), bone(game.human, top, upper + 1),
                                                       bone(game.computer, below, lower),
                                                       bone(game.computer, below, lower + 1)));
        }
        // Shows that the loop ended because both got up and not because its 1200 frames ran out,
        // so the way up was measured as well.
        ASSERT_TRUE(game.Fighting());
        // The smaller of the two scales sets the limit: with 0.9 and 1.1 the legs must stay more
        // than 0.09 m apart.
        EXPECT_GT(nearest, kThighAndShin * std::min(scales.player1, scales.player2)) << attacker << " on " << defender;
    }
}

}  // namespace
}  // namespace game
