/*
 * Plays the training scene in a running game and checks what the player would see, hear and be
 * paid. The fixture writes the player's records, loads the scene, and then each test buys a drill
 * through SelectTraining, acts by handler, key, tap or notice, and lets game time pass.
 * Repetitions go into the drill's tally, their points into earnedAbilityPoints, at the end of a
 * drill into accumulatedAbilityPoints, and from there into the wallet. Waits matter throughout,
 * because fades, countdowns and locks decide whether an action counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/effects.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/combat/boxer.h"
#include "game/combat/combat_records.h"
#include "game/combat/combat_scene.h"
#include "game/core/game_mode.h"
#include "game/core/notices.h"
#include "game/economy/facility_records.h"
#include "game/economy/wallet.h"
#include "game/fight/spawn_script.h"
#include "game/shell/play_single_audio.h"
#include "game/training/training_system.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Storage;

/// A new player's career fighter at the Gym, level 6, with a few tickets: three repetitions earn a point.
class TrainingScene : public testing::Test {
protected:
    // The order matters: the new player is created first, his place, level and balances are then
    // written over that start, and the scene is loaded last so that it starts from these records.
    TrainingScene() {
        game.LoadText("- {name: Start, CreateNewPlayer: {}}");
        kTrainingLocation(Stores()).Set("Gym");
        // Level 6 at the Gym gives a threshold of 2, so the point comes with the third repetition,
        // as the counts in the tests below assume.
        Stores().Saves().File(kTrainingLevelsFile).Set("Gym", 6);
        Wallet(Stores()).Set(Currency::TrainingTickets, 3);
        Wallet(Stores()).Set(Currency::AbillityPoints, 10);
        game.Load("TrainingScene");
        game.Wait(2.0f);
    }

    Storage& Stores() { return game.Service<Storage>(); }
    TrainingSystem& Training() { return game.Get<TrainingSystem>(); }
    int Tickets() { return Wallet(Stores()).Balance(Currency::TrainingTickets); }
    bool Shows(const std::string& path) { return game.Find(path).Active(); }

    /// Buys the drill and waits out the fade and the countdown.
    void Enter(const std::string& drill) {
        Training().SelectTraining(drill);
        // The first 1.6 seconds bring up the drill's own screen. The other 3.1 let the countdown
        // run out, before which a test should not expect its actions to count.
        game.Wait(1.6f + 3.1f);
    }
    /// Waits out the bag's lock after the fist meets it.
    void PunchCalled() {
        // The name is read at the moment of the punch, because a scored punch may be followed by a
        // call for another one.
        Training().Punch(Training().moveName->text);
        game.Wait(0.7f);
    }

    // GoogleTest builds a new fixture for each test, so each has its own game and starts from the
    // records written in the constructor.
    TestGame game;
};

TEST_F(TrainingScene, StartsInTrainingFormWithTheGymThreshold) {
    EXPECT_EQ(Training().pointsNeeded, 2);
    EXPECT_TRUE(game.Get<SpawnScript>().Training);
    EXPECT_EQ(CurrentGameMode(Stores()), GameMode::Training);
    EXPECT_EQ(Training().ticketsText->text, "3");
}

TEST_F(TrainingScene, TheMenusDrillsLeaveFinishAndBothBoxersFeetInView) {
    const engine::Box finish = engine::ScreenBoxOf(game.Find("TrainingCanvas/Menu/FinishButton"));
    const engine::Camera& camera = *engine::Camera::Main(game.World());
    for (const char* drill : {"Bag", "Weights", "Situps", "Crunch", "Sparring"}) {
        // The cards and the button are compared as boxes on the screen, and the feet are projected
        // to the screen through the main camera, so a moved camera, boxer or card can each break
        // this test.
        const engine::Box card = engine::ScreenBoxOf(game.Find(std::string("Menu/Choices/") + drill + "Choice"));
        EXPECT_TRUE(card.Overlap(finish).IsEmpty()) << drill << " lies under FINISH";
        for (const char* boxer : {"Player1", "Player2"}) {
            const engine::Vec3 feet = camera.WorldToScreen(game.Find(boxer).Position());
            EXPECT_FALSE(card.Contains({feet.x, feet.y})) << drill << " covers the feet of " << boxer;
        }
    }
}

TEST_F(TrainingScene, ADrillCostsOneTicketAndADoubleTapPaysOnce) {
    Training().SelectTraining("Bag");
    Training().SelectTraining("Bag");
    // The second tap comes in the same frame as the first, and the tap on another drill one frame
    // later, while the fade still runs. Three tickets must become 2, and the first choice must be
    // the drill that opens.
    game.Step();
    Training().SelectTraining("Weights");
    EXPECT_EQ(Tickets(), 2);
    game.Wait(1.6f);
    EXPECT_TRUE(Shows("TrainingCanvas/BagDrill"));
    EXPECT_FALSE(Shows("TrainingCanvas/Menu"));

    // Leaving by the back button costs nothing, and the menu comes back.
    Training().SelectTraining("Menu");
    game.Wait(1.6f);
    EXPECT_TRUE(Shows("TrainingCanvas/Menu"));
    // Going back neither charges a ticket nor returns the one already paid.
    EXPECT_EQ(Tickets(), 2);
}

TEST_F(TrainingScene, TheBagScoresTheCalledPunchAndAWrongOneBreaksTheStreak) {
    Enter("Bag");
    // With threshold 2 the third punch earns the point. The streak is then 3, too short for the
    // bag's bonus at seven.
    for (int i = 0; i < 3; ++i) PunchCalled();
    EXPECT_EQ(Training().earnedAbilityPoints, 1);
    EXPECT_EQ(Training().Tally(Drill::Bag).streak, 3);

    // The drill says that a wrong punch scores nothing, and one sounds the refusal when it lands.
    game.Do("expect text \"A WRONG PUNCH SCORES NOTHING\"");
    const engine::AudioSource& refusal = *game.Find("RefusalSound").Get<engine::AudioSource>();
    // A copy, so that the called name can still be compared after the wrong punch has landed.
    const std::string called = Training().moveName->text;
    Training().Punch(called == "Jab" ? "Hook" : "Jab");
    // The sound belongs to the landing and not to the call of Punch, so it is awaited for up to
    // 0.7 seconds.
    ASSERT_TRUE(game.WaitUntil([&] { return refusal.IsPlaying(); }, 0.7f));
    game.Wait(0.7f);
    EXPECT_EQ(Training().Tally(Drill::Bag).streak, 0);
    // A wrong punch does not move the call on: the same punch is still wanted.
    EXPECT_EQ(Training().moveName->text, called);

    // A second punch within the bag's lock lands on nothing.
    Training().Punch(called);
    game.Wait(0.3f);
    Training().Punch(called);
    game.Wait(0.6f);
    // The streak was 0 and the first punch made it 1. Had the second been judged as well, it would
    // have raised the streak to 2 or broken it to 0.
    EXPECT_EQ(Training().Tally(Drill::Bag).streak, 1);

    // Only a fist that meets the bag counts: with the bag out of reach the called punch scores nothing.
    game.Find("TrainingKit/HeavyBag").SetPosition({3.0f, 3.55f, 0.0f});
    // The miss is not a wrong punch either: the streak keeps its 1, and the bag hardly swings.
    Training().Punch(Training().moveName->text);
    game.Wait(1.0f);
    EXPECT_EQ(Training().Tally(Drill::Bag).streak, 1);
    EXPECT_LT(game.Find("TrainingKit/HeavyBag/Swing").LocalEuler().x, 0.5f);
}

TEST_F(TrainingScene, AtAKeyboardTheBagTakesTheKeysThatThrowThosePunchesInABout) {
    const std::map<std::string, std::string> keyOf{{"Jab", "1"}, {"Hook", "2"}, {"Uppercut", "3"}, {"Body", "4"}};
    Enter("Bag");
    // Serves only the failure message. The calls may repeat, so the number of different punches
    // tells how much of the key map a run has tried.
    std::set<std::string> called;
    for (int i = 0; i < 6; ++i) {
        const std::string punch = Training().moveName->text;
        // Stops the test at an unknown name, on which keyOf.at would throw.
        ASSERT_TRUE(keyOf.contains(punch)) << punch;
        called.insert(punch);
        game.Do("key " + keyOf.at(punch) + "\nwait 0.7");
    }
    EXPECT_EQ(Training().Tally(Drill::Bag).streak, 6) << called.size() << " different punches were called";
    // The threshold of 2 is passed at the third and at the sixth punch. The streak of 6 is one
    // short of the bonus, so nothing is added to these two points.
    EXPECT_EQ(Training().earnedAbilityPoints, 2);
}

TEST_F(TrainingScene, AtAKeyboardTheWeightsTakeTheSpaceBarAndTheCrunchesTheKeysOneToFour) {
    Enter("Weights");
    game.Do("key space\nwait 0.2");
    EXPECT_EQ(Training().Tally(Drill::Weights).counter, 1);

    // The next drill is bought from the menu, so the scene goes back there first. The two drills
    // together use two of the three tickets.
    Training().SelectTraining("Menu");
    game.Wait(1.6f);
    Enter("Crunch");
    const std::map<std::string, std::string> keyOf{{"RED", "1"}, {"GREEN", "3"}, {"BLUE", "4"}};
    // Two taps keep the counter readable: with threshold 2 a third would earn the point and set it
    // back to 0.
    for (int i = 0; i < 2; ++i) {
        const std::string colour = Training().crunchColor->text;
        ASSERT_TRUE(keyOf.contains(colour)) << colour;
        game.Do("key " + keyOf.at(colour) + "\nwait 0.2");
    }
    EXPECT_EQ(Training().Tally(Drill::Crunch).counter, 2);
}

TEST_F(TrainingScene, EachDrillShowsItsOwnEquipmentAndTheBagSwingsWhenStruck) {
    const struct {
        const char* drill;
        bool bag, barbell, mat;
    } cases[] = {{"Bag", true, false, false},
                 {"Weights", false, true, false},
                 {"Situps", false, false, true},
                 {"Crunch", false, false, true}};
    // The loop buys four drills and the bag is bought once more below it, which takes exactly five
    // tickets.
    Wallet(Stores()).Set(Currency::TrainingTickets, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drill);
        Training().SelectTraining(c.drill);
        // Only the fade is waited out, so the equipment has to be in place before the countdown
        // ends.
        game.Wait(1.6f);
        EXPECT_EQ(Shows("TrainingKit/HeavyBag"), c.bag);
        EXPECT_EQ(Shows("TrainingKit/Barbell"), c.barbell);
        EXPECT_EQ(Shows("TrainingKit/Mat"), c.mat);
        Training().SelectTraining("Menu");
        game.Wait(1.6f);
        EXPECT_FALSE(Shows("TrainingKit/HeavyBag") || Shows("TrainingKit/Barbell") || Shows("TrainingKit/Mat"));
    }

    Enter("Bag");
    const engine::Object& swing = game.Find("TrainingKit/HeavyBag/Swing");
    EXPECT_FLOAT_EQ(swing.LocalEuler().x, 0.0f);
    Training().Punch(Training().moveName->text);
    game.Wait(0.3f);
    // Taken 0.3 seconds after the punch, while the bag is still moving. A second later less than a
    // tenth of this angle may remain, so the swing must die down quickly.
    const float struck = swing.LocalEuler().x;
    EXPECT_GT(struck, 5.0f);
    game.Wait(1.0f);
    EXPECT_LT(swing.LocalEuler().x, struck * 0.1f);
}

TEST_F(TrainingScene, ALiftDuringTheLockBreaksTheStreakAndEarnsNothing) {
    Enter("Weights");
    game.Do("tap Lift");
    game.Wait(0.3f);
    // The dimmed button still takes the tap.
    EXPECT_LT(game.Find("Lift").Get<engine::Group>()->alpha, 1.0f);
    game.Do("tap Lift");
    // The early tap costs the streak but not the count: the first lift stays at 1 and the streak
    // falls to 0.
    EXPECT_EQ(Training().Tally(Drill::Weights).counter, 1);
    EXPECT_EQ(Training().Tally(Drill::Weights).streak, 0);
    game.Wait(0.6f);
    // By now 0.9 seconds have passed since the first lift, and the lock is over even though a tap
    // fell into it.
    Training().Weights_ButtonTap();
    EXPECT_EQ(Training().Tally(Drill::Weights).counter, 2);
}

TEST_F(TrainingScene, AStreakOfLiftsIsCheeredByTheCoachWhoIsNotCutOff) {
    const engine::AudioSource& cheer = *game.Find("CoachCheer").Get<engine::AudioSource>();
    Enter("Weights");
    for (int lift = 0; lift < 6; ++lift) {
        Training().Weights_ButtonTap();
        // Long enough for the lock to pass. A shorter wait could turn the next lift into an early
        // one, which would break the streak this test builds.
        game.Wait(0.9f);
    }
    EXPECT_FALSE(cheer.IsPlaying());
    Training().Weights_ButtonTap();
    // One frame lets the cheer begin before it is looked for.
    game.Step();
    ASSERT_TRUE(cheer.IsPlaying()) << "the seventh lift in a row is a streak";
    game.Wait(0.2f);
    const float into = cheer.Position();
    // A restart would put the position back to the beginning, below the value just read, so a
    // position that has not dropped shows that the call left the sound alone.
    game.Get<PlaySingleAudio>("CoachCheer").SucessSoundRandomIfQuiet();
    EXPECT_GE(cheer.Position(), into) << "a cheer still heard is not restarted";
}

TEST_F(TrainingScene, TheTraineePressesTheBarbellHeldInBothHands) {
    Enter("Weights");
    const engine::Object& trainee = game.Get<CombatScene>().Human().object;
    const engine::Object& bar = game.Find("TrainingKit/Barbell");
    // Worked out anew at each call from a point 0.22 along the bar's own y axis, so it follows the
    // barbell as it moves. The heights below are all measured there.
    const auto grip = [&] { return bar.ToWorld({0.0f, 0.22f, 0.0f}); };
    const auto heldInBoth = [&] {
        for (const char* hand : {"mixamorig:LeftHand", "mixamorig:RightHand"})
            if (glm::length(trainee.Find(hand)->Position() - grip()) > 0.45f) return false;
        return true;
    };
    EXPECT_EQ(game.Get<CombatScene>().Human().anim.StateName(3), "Racked");
    EXPECT_TRUE(heldInBoth());
    const float racked = grip().y;
    EXPECT_GT(racked, trainee.Position().y + 1.2f) << "at the shoulders";

    Training().Weights_ButtonTap();
    game.Wait(0.3f);
    EXPECT_EQ(game.Get<CombatScene>().Human().anim.StateName(3), "Press");
    EXPECT_TRUE(heldInBoth());
    EXPECT_GT(grip().y, racked + 0.4f) << "overhead";
    // The press is over 0.9 seconds after the tap, and the bar must be back within 0.05 of its
    // starting height.
    game.Wait(0.6f);
    EXPECT_NEAR(grip().y, racked, 0.05f);
}

TEST_F(TrainingScene, ASitUpCountsOnlyWhileTheMarkerIsInTheZone) {
    Enter("Situps");
    SlidingMarker& zone = *Training().situpsCCI;
    // The marker moves by itself, so the test waits for it to leave the zone and later to enter
    // it. No game time passes between the end of a wait and the tap, so the tap meets the state
    // just seen.
    ASSERT_TRUE(game.WaitUntil([&] { return !zone.matchZone; }, 3.0f));
    // The trainee lies on the mat and sits up only for a counted tap.
    const engine::Animator& trainee = game.Get<CombatScene>().Human().anim;
    Training().Training_SitupDone();
    EXPECT_EQ(Training().Tally(Drill::Situps).counter, 0);
    // Gives the animator time to change its state, so that a sit-up wrongly started by the missed
    // tap would show.
    game.Wait(0.1f);
    EXPECT_EQ(trainee.StateName(3), "OnTheMat");
    ASSERT_TRUE(game.WaitUntil([&] { return zone.matchZone; }, 3.0f));
    Training().Training_SitupDone();
    EXPECT_EQ(Training().Tally(Drill::Situps).counter, 1);
    game.Wait(0.1f);
    EXPECT_EQ(trainee.StateName(3), "SitUp");

    Training().SelectTraining("Menu");
    game.Wait(1.6f);
    // Leaving the drill must also release the pose, or the trainee would stay on the mat in the
    // menu.
    EXPECT_EQ(trainee.StateName(3), "New State");
}

TEST_F(TrainingScene, TheCrunchTakesTheShownColourAndSpeedsUpEveryTenSeconds) {
    Enter("Crunch");
    const std::string shown = Training().crunchColor->text;
    // Picks a colour that is surely wrong: BLUE when RED is shown, and RED otherwise.
    Training().Crunch_Tap(shown == "RED" ? "BLUE" : "RED");
    EXPECT_EQ(Training().Tally(Drill::Crunch).counter, 0);
    const engine::Animator& trainee = game.Get<CombatScene>().Human().anim;
    EXPECT_EQ(trainee.StateName(3), "CrunchReady");
    Training().Crunch_Tap(shown);
    EXPECT_EQ(Training().Tally(Drill::Crunch).counter, 1);
    game.Wait(0.1f);
    EXPECT_EQ(trainee.StateName(3), "Crunch");
    // With the 0.1 before it, this passes the speed-up at 50 seconds left but not the one at 40,
    // so the speed has risen by exactly one step.
    game.Wait(10.6f);
    EXPECT_FLOAT_EQ(Training().crunchCCI->speed, 1.0f + kSpeedUpStep);
}

TEST_F(TrainingScene, ADrillEndsAfterAMinuteAndItsPointsReachTheSessionPaidOnce) {
    // With a single ticket the drill uses up the last one, which is why the menu shows NoTickets
    // afterwards.
    Wallet(Stores()).Set(Currency::TrainingTickets, 1);
    // The balance was changed in the wallet after the scene had loaded with three tickets, so the
    // scene is told to read it again.
    Training().RefreshTicketInfo();
    Enter("Weights");
    for (int i = 0; i < 3; ++i) {
        Training().Weights_ButtonTap();
        game.Wait(0.85f);
    }
    EXPECT_EQ(Training().earnedAbilityPoints, 1);
    // A full minute for the drill, and the rest for its ending and the fade back to the menu.
    game.Wait(60.0f + 2.0f + 1.6f);
    EXPECT_TRUE(Shows("TrainingCanvas/Menu"));
    EXPECT_TRUE(Shows("NoTickets"));
    EXPECT_EQ(Training().accumulatedAbilityPoints, 1);

    // Level 6 at the Gym promises 15% more, which one point rounds away.
    Training().UpdateFinishedSession();
    // The wallet's 10 plus the session's 1: boosted by 15% the point is 1.15, which rounds to 1.
    EXPECT_EQ(Training().finishTraining_TotalPoints->text, "11");
    // Sent twice in a row to show that the session is paid once: the balance ends at 11 and not at
    // 12.
    Training().SendUpdatedAB();
    Training().SendUpdatedAB();
    game.Step();
    EXPECT_EQ(Wallet(Stores()).Balance(Currency::AbillityPoints), 11);
    EXPECT_EQ(Training().accumulatedAbilityPoints, 0);
}

TEST_F(TrainingScene, SparringCountsLandedAndBlockedBlowsAndItsBackButtonDropsThem) {
    Enter("Sparring");
    for (int i = 0; i < 3; ++i) Notices<BlowLanded>::Of(game.World()).Publish({.side = 2});
    for (int i = 0; i < 3; ++i) Notices<BlowBlocked>::Of(game.World()).Publish({.side = 1});
    // The trainee's own hits taken count for nothing.
    Notices<BlowLanded>::Of(game.World()).Publish({.side = 1});
    // Landed and blocked blows share one count. Six of them pass the threshold of 2 twice, at the
    // third and at the sixth.
    EXPECT_EQ(Training().earnedAbilityPoints, 2);
    EXPECT_EQ(Training().sparring_TotalBlocks->text, "3");

    Training().SelectTraining("EndFight");
    game.Wait(1.6f);
    EXPECT_TRUE(Shows("TrainingCanvas/Menu"));
    // The two points earned never reach the session, and the ticket is not given back.
    EXPECT_EQ(Training().accumulatedAbilityPoints, 0);
    EXPECT_EQ(Tickets(), 2);

    // A second bout in the same visit starts and counts again.
    Enter("Sparring");
    Notices<BlowLanded>::Of(game.World()).Publish({.side = 2});
    // One blow must count once. A second bout that listened twice would make this 2, and one that
    // no longer listened would leave it at 0.
    EXPECT_EQ(Training().Tally(Drill::Sparring).counter, 1);
}

}  // namespace
}  // namespace game
