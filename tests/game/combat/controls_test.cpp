/*
 * Drives a live bout through the player's controls and checks how the fighters answer. The
 * Commands fixture holds one bout and one pair of hands, by touch or by keys according to the test
 * parameter, so a single test body states what both devices must achieve. A test typically sets
 * the fighters up with FaceDummy, gives a command through the hands, lets game time run, and then
 * reads the fighters' state. The later tests build their own LiveBout and use console scripts or
 * named keys, because there the exact timing or one particular device matters.
 */
#include "devtools/bot/hands.h"
#include "engine/animation/animator.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/count_down.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/punches.h"
#include "game/results/ending.h"
#include "game/shell/debug_switch.h"
#include "support/live_bout.h"
#include "support/window_keys.h"

namespace game {
namespace {

using devtools::FightButton;
using devtools::Footwork;

/// Each test is played once with touches alone and once with keys alone.
class Commands : public testing::TestWithParam<bool>, public LiveBout {
protected:
    // LiveBout is a base class, so its world already exists when `hands` is initialised from it. A
    // true parameter means touches, which the suite's name generator must agree with.
    Commands() : hands(GetParam() ? devtools::Thumbs(World()) : devtools::Keyboard(World())) { FaceDummy(); }

    bool Ready(FightButton button) const { return devtools::IsReady(*bout.controls, button); }

    /// Lands light body blows on `target` until the button is offered.
    void Earn(FightButton button, Boxer& target) {
        // The comparison is by address, so `target` has to be one of the fixture's own two boxers;
        // the other one attacks.
        Boxer& attacker = &target == &human ? computer : human;
        for (int blow = 0; blow < 30 && !Ready(button); ++blow) {
            FaceDummy(1.0f);
            // Both resets precede each blow, so that a series of up to thirty neither fills the
            // critical meter nor wears the target down, either of which could interrupt it. Only
            // the last blow's damage remains afterwards.
            target.health.CriticalCounter = 0;
            target.health.life = target.health.StartLife;
            Throw(attacker, kBodyJab.left);
        }
        ASSERT_TRUE(Ready(button));
    }

    /// Taps the struggle bar at a person's pace for as long as it shows.
    void Mash() {
        // The bar going away normally ends the loop; the limit of 100 taps caps the waiting at 16
        // s if it never does.
        for (int tap = 0; tap < 100 && bout.cornerMinigameS->Running() != Struggle::None; ++tap) {
            hands->Press(FightButton::Struggle);
            Wait(0.16f);
        }
    }

    // As a member of the derived class it is destroyed before the bout whose world it was made
    // from.
    std::unique_ptr<devtools::Hands> hands;
};

INSTANTIATE_TEST_SUITE_P(, Commands, testing::Bool(), [](const auto& info) { return info.param ? "Touches" : "Keys"; });

TEST_P(Commands, MoveTheFighterFourWays) {
    const std::pair<Footwork, Vec3> ways[] = {{Footwork::Forward, kForward},
                                              {Footwork::Back, -kForward},
                                              {Footwork::Left, -kRight},
                                              {Footwork::Right, kRight}};
    // The distance is measured along the expected direction with a dot product, so a metre
    // travelled sideways counts as 0 and a step the wrong way as a negative number.
    for (const auto& [footwork, way] : ways) {
        FaceDummy(3);
        const Vec3 start = human.object.Position();
        hands->Move(footwork);
        Wait(1);
        hands->Move(Footwork::Stand);
        Wait(0.5f);
        EXPECT_GT(glm::dot(human.object.Position() - start, way), 0.4f) << static_cast<int>(footwork);
    }
}

TEST_P(Commands, LeapInAndBackFurtherThanAStep) {
    const std::tuple<Footwork, Vec3, std::string_view> ways[] = {{Footwork::Forward, kForward, rig::kBigStepForward},
                                                                 {Footwork::Back, -kForward, rig::kBigStepBackward}};
    for (const auto& [footwork, way, state] : ways) {
        FaceDummy(3.5f);
        const Vec3 start = human.object.Position();
        hands->Move(footwork, true);
        Wait(0.15f);
        // The state is read 0.15 s in, while the leap itself is playing; an ordinary step would
        // cover some ground too, but in another state.
        EXPECT_EQ(human.anim.StateName(), state);
        Wait(0.3f);
        hands->Move(Footwork::Stand);
        Wait(0.5f);
        // The limit is higher than for a step although the command is held for only 0.45 s instead
        // of 1 s.
        EXPECT_GT(glm::dot(human.object.Position() - start, way), 0.5f) << state;
    }
}

TEST_P(Commands, ThrowEachPunchWithEitherHandAndWithoutDelay) {
    const std::pair<Gesture, Punch> punches[] = {{Gesture::Tap, kJab},
                                                 {Gesture::SwipeRight, kHook},
                                                 {Gesture::SwipeUp, kUppercut},
                                                 {Gesture::SwipeDown, kBodyHook}};
    for (const auto& [gesture, punch] : punches) {
        FaceDummy();
        // The counter runs on through the whole loop, so each punch is judged by its increase.
        const int landed = human.attacks.TotalPunches;
        hands->Punch(gesture);
        // A stroke takes two frames, and shows in the frame in which it ends.
        Step(2);
        EXPECT_EQ(human.anim.StateName(), punch.leftState);
        Wait(0.1f);
        // The second stroke comes while the first punch is still under way and must be kept, then
        // thrown with the other hand: two taps give kJab.leftState first, kJab.right last, and two
        // more landed punches.
        hands->Punch(gesture);
        Wait(1.5f);
        EXPECT_EQ(human.attacks.startedAttack, punch.right);
        EXPECT_EQ(human.attacks.TotalPunches, landed + 2) << punch.leftState;
    }
}

TEST_P(Commands, PunchWhileMoving) {
    hands->Move(Footwork::Left);
    Wait(0.4f);
    // The stick is never released, so the uppercut has to come through while the fighter is still
    // moving left.
    hands->Punch(Gesture::SwipeUp);
    Wait(0.6f);
    EXPECT_EQ(human.attacks.startedAttack, kUppercut.left);
}

TEST_P(Commands, AGuardStopsTwoBlowsAndADodgeSlipsHeadBlowsOnly) {
    const float life = human.health.life;
    hands->Press(FightButton::Block);
    Throw(computer, kJab.left);
    Throw(computer, kJab.right);
    EXPECT_EQ(human.attacks.TotalBlocks, 2);
    // The second blocked blow uses the guard up, without any release of the button.
    EXPECT_FALSE(human.Blocking());

    FaceDummy();
    hands->Press(FightButton::Dodge);
    Step(3);
    Throw(computer, kHook.left);
    // `life` was read before the guard went up, so this equality also shows that the two blocked
    // blows cost nothing.
    EXPECT_EQ(human.health.life, life);
    Throw(computer, kBodyHook.left);
    EXPECT_LT(human.health.life, life);
}

TEST_P(Commands, FireEarnedSpecialsAndCombos) {
    Earn(FightButton::Special, computer);
    hands->Press(FightButton::Special);
    Wait(2.5f);
    // The last attack is recorded with the struck fighter; any member of the human's special deck
    // will do.
    EXPECT_TRUE(human.attacks.SuperPunchesF.Contains(computer.health.opponentLastAttack));
    EXPECT_FALSE(Ready(FightButton::Special));
    // The special may leave the computer hurt or down, and blows for the combo can only be earned
    // once it is back in the fight.
    ASSERT_TRUE(WaitUntil([&] { return Fighting() && !computer.Injured(); }, 20));

    Earn(FightButton::Combo, computer);
    // Read after Earn, whose own blows raise the same counter.
    const int landed = human.attacks.TotalPunches;
    hands->Press(FightButton::Combo);
    Wait(4);
    EXPECT_EQ(human.attacks.TotalPunches, landed + 3);
}

TEST_P(Commands, AClinchHealsAndHandsTheFightBack) {
    Earn(FightButton::Clinch, human);
    // Half life leaves room for healing to show.
    const float life = human.health.life = human.health.StartLife / 2;
    human.health.RecorveryDamage = 0;
    hands->Press(FightButton::Clinch);
    Step(3);
    EXPECT_FALSE(Fighting());
    Mash();
    EXPECT_GT(human.health.life, life);
    ASSERT_TRUE(WaitUntil([&] { return Fighting(); }, 1));

    FaceDummy();
    const int landed = human.attacks.TotalPunches;
    Wait(0.5f);
    hands->Punch(Gesture::Tap);
    Wait(1);
    // A landed punch proves that the controls work again, not merely that the bout reports
    // fighting.
    EXPECT_EQ(human.attacks.TotalPunches, landed + 1);
}

TEST_P(Commands, BeatTheCountOnceAndStayDownTheNextTime) {
    human.health.KnockDown();
    ASSERT_TRUE(WaitUntil([&] { return Ready(FightButton::Struggle); }, 3));
    Mash();
    ASSERT_TRUE(WaitUntil([&] { return Fighting(); }, 12));
    EXPECT_TRUE(WaitUntil([&] { return computer.attacks.TotalPunchesStarted > 0; }, 15))
        << "the computer, hidden for the count, fights on";

    human.health.KnockDown();
    // Nobody taps the struggle bar this time, so the count runs out and the computer wins.
    ASSERT_TRUE(WaitUntil([&] { return Over(); }, 15));
    EXPECT_TRUE(bout.EndingS->TKO_Bool);
    EXPECT_FALSE(bout.EndingS->Player1WinsBool);
}

TEST_P(Commands, ThrowTheGroundMovesFromOnTop) {
    // With this much life the ground blows cannot finish the computer before all three moves have
    // been thrown.
    computer.health.life = computer.health.StartLife = 1e6f;
    bout.ControllerScript->GroundFunction();
    Mash();
    for (const FightButton button : {FightButton::Ground1, FightButton::Ground2, FightButton::Ground3}) {
        ASSERT_TRUE(WaitUntil([&] { return Ready(button); }, 15)) << static_cast<int>(button);
        hands->Press(button);
        Step(2);
        // Two frames after the press the offer must be gone, so one earned move cannot be thrown
        // twice.
        EXPECT_FALSE(Ready(button)) << static_cast<int>(button);
    }
    EXPECT_LT(computer.health.life, computer.health.StartLife);
    EXPECT_TRUE(WaitUntil([&] { return bout.cornerMinigameS->HoldingSubmission(); }, 4));
}

/// Console strokes in the punch zone, each 0.04 s long.
constexpr std::string_view kTap = "touch down 1 0.7 0.5\nwait 0.04\ntouch up 1 0.7 0.5\n";
constexpr std::string_view kSwipeRight =
    "touch down 1 0.6 0.5\nwait 0.02\ntouch move 1 0.75 0.5\nwait 0.02\ntouch up 1 0.85 0.5\n";
// The stroke goes from 0.35 to 0.65, so y grows upwards in these scripts.
constexpr std::string_view kSwipeUp =
    "touch down 1 0.7 0.35\nwait 0.02\ntouch move 1 0.7 0.5\nwait 0.02\ntouch up 1 0.7 0.65\n";

std::string Strokes(std::initializer_list<std::string_view> strokes, float apart) {
    std::string script;
    // `apart` runs from the start of one stroke to the start of the next, and the stroke itself
    // takes 0.04 s of it: 0.3 leaves a wait of about 0.26. It must not be below 0.04.
    for (const std::string_view stroke : strokes) script += fmt::format("{}wait {}\n", stroke, apart - 0.04f);
    return script;
}

TEST(PunchesGivenDuringAPunch, EachPlayOnceItEndsAndTheLastOfSeveralWins) {
    LiveBout game;
    game.FaceDummy();
    // Tap, swipe, tap as fast as a punch goes: none is lost.
    std::string rally;
    // Five rounds of four strokes make the 20 punches expected below.
    for (int round = 0; round < 5; ++round) rally += Strokes({kTap, kSwipeRight, kTap, kSwipeUp}, 0.3f);
    game.Do(rally + "wait 1");
    EXPECT_EQ(game.human.attacks.TotalPunchesStarted, 20);

    // Three strokes within one jab: the hook is replaced by the uppercut, and nothing else queues.
    game.FaceDummy();
    const int before = game.human.attacks.TotalPunchesStarted;
    // The strokes start at 0, 0.06 and 0.12 s, so the last two both fall within the jab and
    // compete for one place.
    game.Do(Strokes({kTap, kSwipeRight, kSwipeUp}, 0.06f) + "wait 1");
    EXPECT_EQ(game.human.attacks.TotalPunchesStarted - before, 2);
    EXPECT_EQ(game.human.attacks.startedAttack, kUppercut.left);
}

TEST(PunchesGivenDuringACombination, PlayAfterItOnlyIfGivenNearItsEnd) {
    // The combination lasts about 0.8 s.
    for (const auto& [after, plays] : {std::pair{0.1f, false}, {0.6f, true}}) {
        LiveBout game;
        game.FaceDummy();
        game.human.SetAttack(13);
        game.Do(fmt::format("wait {}\n{}", after, kTap));
        // For the early tap the whole 1.5 s must pass without a jab, which reaches well beyond the
        // combination's end; a shorter watch could miss a late one.
        EXPECT_EQ(game.WaitUntil([&] { return game.human.anim.IsInState(rig::kBase.index, kJab.leftState); }, 1.5f),
                  plays)
            << after;
    }
}

TEST(Keys, LeapOnceAPress) {
    LiveBout game;
    game.FaceDummy(4);
    const auto keys = devtools::Keyboard(game.World());
    const float start = game.Distance();
    keys->Move(Footwork::Forward, true);
    // The command is held for 2 s, yet only one leap's worth of ground, between 0.47 and 0.97 m,
    // may be covered.
    game.Wait(2);
    EXPECT_NE(game.human.anim.StateName(), rig::kBigStepForward);
    EXPECT_NEAR(start - game.Distance(), 0.72f, 0.25f);
}

TEST(Keys, FDodgesAndCapsLockNoLongerDoes) {
    // Caps Lock would also lock the desktop's capitals, and some keyboards send it down and up at once.
    LiveBout game;
    game.FaceDummy();
    WindowKeys keys(game.World());
    const Controller& controller = *game.bout.ControllerScript;
    // F goes last, so the weave checked after the loop follows from its press.
    for (const auto& [key, dodges] : {std::pair{"CapsLock", false}, {"F", true}}) {
        keys.Down(key);
        game.Step();
        EXPECT_EQ(controller.DodgeBool, dodges) << key;
        keys.Up(key);
        game.Step();
    }
    game.Step(2);
    EXPECT_TRUE(game.human.anim.IsInState(rig::kReactions.index, "Weave"));
}

TEST(ButtonMode, TheStickChoosesThePunchAndGesturesDoNothing) {
    LiveBout game;
    game.FaceDummy();
    game.Do("call AI_Options.InputControlBtn\ntouch down 1 0.7 0.7\ntouch up 1 0.7 0.7\nwait 1");
    EXPECT_EQ(game.human.attacks.TotalPunchesStarted, 0);

    const auto hands = devtools::Thumbs(game.World());
    const std::pair<Footwork, Punch> choices[] = {
        {Footwork::Stand, kJab}, {Footwork::Back, kHook}, {Footwork::Left, kUppercut}, {Footwork::Right, kBodyHook}};
    // The stick position held at the moment of the tap decides the kind of punch, and a stick at
    // rest gives the jab.
    for (const auto& [way, punch] : choices) {
        hands->Move(way);
        game.Do("wait 0.1\ntap PUNCH\nwait 1");
        EXPECT_EQ(game.human.attacks.startedAttack, punch.left);
    }
}

TEST(CheatKeys, WorkOnlyWithTheDebugConsole) {
    LiveBout game;
    game.FaceDummy();
    // The same key is sent twice, and only the switch differs between the two, so the switch alone
    // accounts for the change.
    game.Do("key Space");
    EXPECT_EQ(game.computer.health.life, game.computer.health.StartLife);
    game.Service<DebugSwitch>().on = true;
    game.Do("key Space");
    EXPECT_EQ(game.computer.health.life, 10);
}

}  // namespace
}  // namespace game
