/*
 * Plays bouts from the pre-fight show through rounds and breaks to the verdict, and checks both
 * what is on the screen and what is left in the stores. Tests of the build-up and the show go
 * through Open, which loads the fight scene from its start, while most others take a LiveBout and
 * force its end with KnockOut. WatchUntil then carries a test from one stage to the next by the
 * object that marks it: AttackBtns for the bell, SkipBtn for the break, recordingPanel for the
 * replay and WinBoard for the end. Career results are read back from storage, in some tests after
 * a restart.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/career/career_records.h"
#include "game/career/survival_records.h"
#include "game/combat/controller.h"
#include "game/combat/fight_controls.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/punches.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/fight/round_points.h"
#include "game/fight/round_timer.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/fighter/fighter_file.h"
#include "game/results/ending.h"
#include "game/results/win_board.h"
#include "game/shell/options.h"
#include "support/live_bout.h"

namespace game {
namespace {

using devtools::StagedBout;

const StagedBout kFirstCareerBout{.mode = GameMode::Career, .player1 = "My_LW_Fighter", .careerStage = 0};

// Brings the fighters together, lands the finishing blow and waits for the loser's gameOver, so
// callers can go straight on to what follows the round. The loser is found by comparing addresses,
// so `winner` must be a reference to the game's own human or computer, not a copy. A failed ASSERT
// here leaves only this helper, and the calling test runs on.
void KnockOut(LiveBout& game, Boxer& winner) {
    game.FaceDummy();
    game.LandFinishingBlow(winner);
    Boxer& loser = &winner == &game.human ? game.computer : game.human;
    ASSERT_TRUE(game.WaitUntil([&] { return loser.health.gameOver; }, 2));
}

/// Runs until `object` shows, and fails on any frame without exactly one camera on the screen.
void WatchUntil(TestGame& game, const std::string& object, float seconds) {
    const Object& awaited = game.Find(object);
    const auto shown = [&] {
        const bool onePicture = game.World().FindAll<Camera>().size() == 1;
        EXPECT_TRUE(onePicture) << "waiting for " << object;
        // A frame with the wrong number of cameras ends the wait as well, so the fault is reported
        // once and not again for each frame until the time runs out.
        return awaited.Active() || !onePicture;
    };
    ASSERT_TRUE(game.WaitUntil(shown, seconds)) << object << " never showed";
}

/// Loads the fight scene after `prepare` has had its way with the stores.
void Open(TestGame& game, const StagedBout& staged, const std::function<void(Storage&)>& prepare = {}) {
    game.LoadText("- {name: FirstStart, CreateNewPlayer: }");
    kAutoPerformanceOption(game.Service<Storage>()).Set(Switch::Off);
    devtools::LaunchBout(game.World(), staged);
    // Runs after LaunchBout but before the frames that bring the scene up, so a value set here is
    // in place when the fight's scripts read the stores.
    if (prepare) prepare(game.Service<Storage>());
    game.Step(2);
}

// Opens the file anew at each call, so it also works after a restart. It reads the fighter of
// kFirstCareerBout, whichever bout the test has staged.
int CareerCount(TestGame& game, const SaveTag<int>& tag) {
    return FighterFile(game.Service<Storage>(), kFirstCareerBout.player1)[tag].Get();
}

TEST(BuildUp, UsesUpBoostsAndEnergyAndHandsOverPerksAndDifficulty) {
    TestGame game;
    Open(game, kFirstCareerBout, [](Storage& stores) {
        FighterFile(stores, "My_LW_Fighter")[fighter_tag::kBoosts].Set(10);
        kSuperiorBoost(stores).Set(1);
        kCareerEnergy(stores).Set(3);
        stores.Obscured().Set("ExtraBlock_Bool", 1);
    });
    // From here on the stores show what the build-up has taken: all 10 boosts, the one superior
    // boost, and one of the 3 energy.
    Storage& stores = game.Service<Storage>();
    EXPECT_FLOAT_EQ(game.Get<HealthScript>("Player1").StartLife, 10 * kNewFighterAttribute * 1.6f);
    EXPECT_EQ(CareerCount(game, fighter_tag::kBoosts), 0);
    EXPECT_EQ(kSuperiorBoost(stores).Get(), 0);
    EXPECT_EQ(kCareerEnergy(stores).Get(), 2);
    EXPECT_EQ(game.Get<HealthScript>("Player1").ExtraBlockInt, 1);
    EXPECT_NEAR(game.Get<SpawnScript>().TotalStrengthP2, 420, 0.1f);

    // Opens a whole new bout for each difficulty, as the damage list is read once the fighters are
    // built. Dividing two results cancels the fighter's own jab strength and leaves the ratio of
    // the difficulty factors, 2.8 / 0.9 or about 3.1.
    const auto jabOn = [&](Difficulty difficulty) {
        Open(game, {}, [=](Storage& stores) { kDifficultyOption(stores).Set(difficulty); });
        return game.Get<InputScript>("Player2").AttackListDmg2[1];
    };
    EXPECT_FLOAT_EQ(jabOn(Difficulty::Mayhem) / jabOn(Difficulty::Easy), 2.8f / 0.9f);
}

TEST(BuildUp, EveryModeReachesTheBellWithNothingStored) {
    TestGame game;
    for (const ModeTraits& mode : AllModes()) {
        SCOPED_TRACE(NameOf(mode.mode));
        // Empty names stand for a player who has chosen no fighter yet. The one TestGame serves
        // all modes, so each bout opens on top of the one before.
        Open(game, {.mode = mode.mode, .player1 = "", .player2 = ""});
        game.Do("call StartScript.FirstStartFight");
        ASSERT_TRUE(game.WaitUntil([&] { return game.Find("AttackBtns").Active(); }, 3));
        EXPECT_GT(game.Get<HealthScript>("Player2").life, 0);
    }
}

TEST(PreFightShow, RingsTheBellOnTimeInEachKindOfVenue) {
    // The second number is the seconds from the opened scene to the bell, with the show left to
    // run unskipped.
    const std::pair<StagedBout, float> cases[] = {
        {{.map = "SmallArena"}, 22.75f},
        {{.map = "BigArena"}, 39.75f},
        {{.map = "MegaArena"}, 47.75f},
        {{.mode = GameMode::QuickBrawl, .map = "Manhattan"}, 18.75f},
        {{.mode = GameMode::Prison_Challenge}, 16.75f},
        {{.mode = GameMode::Survival}, 12.75f},
    };
    TestGame game;
    for (const auto& [staged, bell] : cases) {
        Open(game, staged);
        const double start = game.World().Time().Now();
        // The limit only has to exceed the longest show, 47.75 s; the check below does the exact
        // timing.
        WatchUntil(game, "AttackBtns", 50);
        EXPECT_NEAR(game.World().Time().Now() - start, bell, 0.25) << staged.map << NameOf(staged.mode);
    }
}

TEST(PreFightShow, TheGreetingsGlovesAreHeard) {
    TestGame game;
    Open(game, {.map = "SmallArena"});
    const AudioSource& gloves = *game.Get<Controller>().gloveSound;
    // The 20 seconds run out before this venue's bell at 22.75, so the sound has to come during
    // the show.
    EXPECT_TRUE(game.WaitUntil([&] { return gloves.IsPlaying(); }, 20));
}

TEST(PreFightShow, NothingOfItFollowsASkip) {
    TestGame game;
    // All three moments lie before this venue's bell at 39.75 s, so each skip cuts off a different
    // part of the show.
    for (float moment : {1.0f, 12.0f, 31.0f}) {
        Open(game, {.map = "BigArena"});
        game.Wait(moment);
        game.Do("tap SKIP");
        WatchUntil(game, "AttackBtns", 3);
        // Keeps the computer from fighting while the camera is watched.
        game.Get<CombatScene>().SetComputerInControl(false);
        const Object& camera = game.Find("MainCamera");
        const Object& wipe = game.Find("LogoTransition/Band");
        // Passes only if the full ten seconds go by with the main camera on and no wipe, so a step
        // of the show still pending after the skip would be caught.
        EXPECT_FALSE(game.WaitUntil([&] { return !camera.Active() || wipe.Active(); }, 10)) << moment;
    }
}

TEST(PreFightShow, TheFlamesOfTheWalkInCatchThePlayerAndNoOneElse) {
    TestGame game;
    Open(game, {.map = "BigArena"});
    const Object& flame = game.Find("WalkInFlames/Flame1");
    ASSERT_TRUE(game.WaitUntil([&] { return flame.Active(); }, 30));
    const Object& player = game.Find("secondaryModel");
    EXPECT_TRUE(player.Active());
    EXPECT_TRUE(player.Find("Embers(Clone)"));
    EXPECT_FALSE(game.Find("secondaryModelAI").Find("Embers(Clone)"));
    // Only z is compared, so the player may be to the side of the flame or above it but must be
    // level with it along that axis.
    EXPECT_LT(std::abs(player.Position().z - flame.Position().z), 0.5f);
}

TEST(FightNight, TheThirdMarkerEndsARingBoutAndTheBreaksRestoreBothFighters) {
    LiveBout game;
    // Kept from before the first round, to show that the breaks bring it back to its starting
    // value.
    const float dodgeChance = game.human.attacks.DodgeChance;
    for (int round = 1; round < 3; ++round) {
        KnockOut(game, game.human);
        EXPECT_EQ(game.bout.EndingS->roundCounterP1, round);
        WatchUntil(game, "SkipBtn", 4);
        // The first break runs its full length, hence the 23 seconds below. The second is cut
        // short by the button, and the bell must then follow within 3.
        if (round == 2) game.Do("wait 0.5\ntap \"NEXT ROUND\"");
        WatchUntil(game, "AttackBtns", round == 1 ? 23.0f : 3.0f);
        EXPECT_EQ(game.computer.health.life, game.computer.health.StartLife);
        EXPECT_EQ(game.human.attacks.DodgeChance, dodgeChance);
    }
    KnockOut(game, game.human);
    WatchUntil(game, "recordingPanel", 12);
    game.Wait(10);
    game.Do("tap CONTINUE");
    WatchUntil(game, "WinBoard", 14);
    EXPECT_TRUE(game.Get<Ending>().Settled().value().wonByKnockOut);
}

TEST(FightNight, TheCornerCrewsLinedUpForTheVerdictEachStandTheirOwnWay) {
    LiveBout game;
    // Two markers are already in place, so a single knock-out decides the bout.
    game.bout.EndingS->roundCounterP1 = 2;
    KnockOut(game, game.human);
    WatchUntil(game, "recordingPanel", 12);
    game.Do("tap CONTINUE");
    WatchUntil(game, "endStaff", 10);
    // Past the staggered starts, and before the verdict sets them cheering or despairing.
    game.Wait(0.5f);
    std::set<std::string_view> stances;
    for (const char* member : {"BlueCoach", "BlueCutman", "RedCoach", "RedCutman"})
        stances.insert(game.Find(member).Get<Animator>()->StateName());
    // A set drops repeats, so four entries mean that no two of the crew share a state.
    EXPECT_EQ(stances.size(), 4u);
}

// They come up a moment into the first bout, when the player may be in the middle of a flurry of taps.
TEST(FightNight, TheOptionsOfferedInTheFirstBoutTakeNoTapAtFirst) {
    LiveBout game;
    // Without this key the game takes the bout for the player's first and offers the options
    // again.
    game.Do("delete obscured OptionsFirstTime\ncall StartScript.FirstStartFight");
    WatchUntil(game, "OptionsPanel", 10);
    // A jab's tap where the row of the sound option lies.
    game.Do("touch down 1 0.71 0.41\ntouch up 1 0.71 0.41");
    // Still absent, so the early tap has changed nothing. The same row tapped after 1.2 seconds
    // must store a setting, which shows that the first tap was ignored for its timing.
    EXPECT_EQ(game.Do("get obscured Options_SoundSetting"), "absent");
    game.Do("wait 1.2\ntap SOUND");
    EXPECT_NE(game.Do("get obscured Options_SoundSetting"), "absent");
}

// The player never asked for a pause: the offer says why the options opened, and closing them goes on with the bout.
TEST(FightNight, TheOptionsOfferedInTheFirstBoutAreNoPauseAndClosingThemGoesOn) {
    LiveBout game;
    game.Do("delete obscured OptionsFirstTime\ncall StartScript.FirstStartFight");
    WatchUntil(game, "OptionsPanel", 10);
    EXPECT_TRUE(game.Find("FirstFightNote").Active());
    EXPECT_FALSE(game.Find("UI_Border").Active());
    game.Do("wait 1.2");
    // The bout stands still behind the panel although this is no pause, so closing it has to set
    // the time scale back to 1.
    EXPECT_EQ(game.World().Time().Scale(), 0.0f);
    game.Do("key escape\nwait 0.1");
    for (const char* panel : {"OptionsPanel", "FirstFightNote", "UI_Border"})
        EXPECT_FALSE(game.Find(panel).Active()) << panel;
    EXPECT_EQ(game.World().Time().Scale(), 1.0f);
    // Once: the next fight start offers nothing.
    game.Do("call StartScript.FirstStartFight\nwait 2");
    EXPECT_FALSE(game.Find("OptionsPanel").Active());
}

TEST(FightNight, EscapeTakesTheEndingOnToTheBoard) {
    LiveBout game({.mode = GameMode::QuickBrawl});
    KnockOut(game, game.human);
    WatchUntil(game, "recordingPanel", 12);
    // Presses escape again at every check, since several stages of the ending may each need a
    // press of their own.
    const auto escapeUntil = [&](const char* object) {
        return game.WaitUntil(
            [&] {
                game.Do("key escape");
                return game.Find(object).Active();
            },
            20);
    };
    // A single press must be enough to leave the replay panel, so this is checked before the
    // repeated presses begin.
    game.Do("wait 1\nkey escape\nwait 0.5");
    EXPECT_FALSE(game.Find("recordingPanel").Active());
    EXPECT_TRUE(escapeUntil("WinBoard"));
}

TEST(FightNight, ABeatenPlayerWaitsAtThePanelAndTheLossCountsOnce) {
    LiveBout game(kFirstCareerBout);
    KnockOut(game, game.computer);
    WatchUntil(game, "overboostPanel", 10);
    // The panel must still be there to take the tap after these five seconds; it waits for the
    // player.
    game.Wait(5);
    game.Do("tap CONTINUE\nuntil text REPLAY 4\nwait 1\ntap CONTINUE\nwait 1\ntap SKIP\nwait 1");
    EXPECT_EQ(game.World().Time().Scale(), 1.0f);
    EXPECT_FALSE(game.Get<Ending>().Settled().value().wonByKnockOut);
    EXPECT_EQ(CareerCount(game, fighter_tag::kCareerLoses), 1);
    // Restarting in the middle of a career bout costs a loss, as LeavingACareerBoutLosesIt shows.
    // This bout is already settled, so the count must stay at 1 and not reach 2.
    game.Restart();
    EXPECT_EQ(CareerCount(game, fighter_tag::kCareerLoses), 1);
}

TEST(FightNight, ACareerWinKeepsItsBagPurseAndGateWhenTheGameEndsBeforeTheBoard) {
    StagedBout tenthBout = kFirstCareerBout;
    // Stages count from 0, so stage 9 is the tenth bout and winning it moves the career on to
    // stage 10.
    tenthBout.careerStage = 9;
    LiveBout game(tenthBout);
    // Silver starts at a known 0, so any other amount after the restart must have come from this
    // win.
    game.Do("set saves My_LW_Fighter.txt?tag=Name \"My_LW_Fighter\"\nset obscured Silver 0");
    KnockOut(game, game.human);
    game.Do("until text REPLAY 12\nwait 1\ntap CONTINUE\nwait 1\ntap SKIP\nwait 1");
    // The restart has to come before the board shows, or the test would not prove that the win is
    // stored earlier than that.
    ASSERT_FALSE(game.Find("WinBoard").Active());

    game.Restart();
    game.Do(R"(expect saves My_LW_FighterCareer.txt?tag=CareerStage 10
               expect obscured Pending_Event_My_LW_Fighter 1
               expect obscured _Reward1StatusMy_LW_Fighter "Unlockable")");
    EXPECT_NE(game.Do("get obscured Silver"), "0");
}

TEST(FightNight, LeavingACareerBoutLosesIt) {
    LiveBout game(kFirstCareerBout);
    // Nothing has been decided yet, so the loss and the fight counted below come from leaving
    // alone.
    game.Restart();
    EXPECT_EQ(CareerCount(game, fighter_tag::kCareerLoses), 1);
    EXPECT_EQ(CareerCount(game, fighter_tag::kCareerTotalFights), 1);
}

TEST(FightNight, ACountOutGoesToTheVerdictWithoutAReplay) {
    LiveBout game;
    game.FaceDummy();
    game.computer.health.GettingUPCounter = 2;
    game.computer.health.KnockDown();
    WatchUntil(game, "WinBoard", 40);
    EXPECT_TRUE(game.bout.EndingS->TKO_Bool);
    // One marker is enough here: the count-out ends the bout without the three that knock-outs
    // need.
    EXPECT_EQ(game.bout.EndingS->roundCounterP1, 1);
}

TEST(FightNight, ARushedClockScoresFiveRoundsAndReachesTheBoard) {
    LiveBout game;
    RoundTimer& clock = *game.bout.roundTimerScript;
    // The clock is off in a LiveBout, so each round has to switch it on, after setting its speed.
    EXPECT_FALSE(clock.Enabled());
    for (int round = 1; round <= 5; ++round) {
        game.FaceDummy();
        // False becomes 0 and true becomes 1, so the computer has a hit to its name from the third
        // round on.
        game.computer.attacks.RoundHits = round > 2;
        clock.SpeedTime = 6000;
        clock.SetEnabled(true);
        // The fifth round leads to the board and not to a break, so there is no SkipBtn to wait
        // for.
        if (round == 5) break;
        WatchUntil(game, "SkipBtn", 4);
        game.bout.StartScriptS->BackToOldCam();
        WatchUntil(game, "AttackBtns", 3);
    }
    WatchUntil(game, "WinBoard", 18);
    // The totals fit ten points for a round won and nine for a round lost. The player takes two
    // rounds and the computer three: 2 × 10 + 3 × 9 = 47 against 2 × 9 + 3 × 10 = 48.
    EXPECT_EQ(game.Get<WinningByPoints>().Player1Points2, 47);
    EXPECT_EQ(game.Get<WinningByPoints>().Player2Points2, 48);
    EXPECT_EQ(game.bout.EndingS->WinnerPlayer, Handle<Object>(game.computer.object));
}

// A round that ends on a combo under way, by the clock or by a knock-down, opens the next without its mark.
TEST(FightNight, AComboTwoBlowsIntoTheEndOfARoundLeavesNoMarkOnTheNext) {
    for (const bool byTheClock : {true, false}) {
        LiveBout game;
        const FightControls& controls = *game.bout.controls;
        // True while any of the combo marks is on.
        const auto marked = [&] {
            return std::ranges::any_of(controls.ComboImgs,
                                       [](const Handle<Object>& mark) { return mark->ActiveSelf(); });
        };
        game.FaceDummy();
        game.human.attacks.StartCombo();
        game.Throw(game.human, kJab.left);
        game.Throw(game.human, kJab.right);
        // Without a mark showing here, the later checks that none is left would pass for nothing.
        ASSERT_TRUE(controls.ComboImgs[1]->ActiveSelf());

        if (byTheClock) {
            RoundTimer& clock = *game.bout.roundTimerScript;
            clock.SpeedTime = 6000;
            clock.SetEnabled(true);
        } else {
            KnockOut(game, game.computer);
        }
        WatchUntil(game, "SkipBtn", 4);
        // Looked at twice, in the break and again at the bell, as the mark must neither stay on
        // nor come back.
        EXPECT_FALSE(marked()) << "by the clock " << byTheClock;
        game.bout.StartScriptS->BackToOldCam();
        WatchUntil(game, "AttackBtns", byTheClock ? 3.0f : 23.0f);
        EXPECT_FALSE(marked()) << "by the clock " << byTheClock;
    }
}

TEST(FightNight, SurvivalGoesOnWaveAfterWaveEvenUnderRingRules) {
    LiveBout game({.mode = GameMode::Survival, .player1 = "My_LW_Fighter", .careerStage = 150});
    ASSERT_FALSE(game.bout.StartScriptS->isBrawling);
    const SaveFile file = survival::FileOf(game.Service<Storage>(), "My_LW_Fighter");
    // Set once the bout is running, so the first knock-out must count on from the stored 3 to 4.
    file[survival::kCurrentWave].Set(3);
    for (int wave : {4, 5}) {
        KnockOut(game, game.human);
        WatchUntil(game, "AttackBtns", 11);
        EXPECT_EQ(file[survival::kCurrentWave].Get(), wave);
    }
    EXPECT_EQ(game.bout.spawnScript->Script_Prefab_Player2.Prefab_MeshName, "Mutant");

    KnockOut(game, game.computer);
    WatchUntil(game, "WinBoard", 7);
    // The defeat sends the run back to wave 0, while the highscore keeps the 5 that was reached.
    EXPECT_EQ(file[survival::kCurrentWave].Get(), 0);
    EXPECT_EQ(file[survival::kTimesDefeated].Get(), 1);
    EXPECT_EQ(file[survival::kWaveHighscore].Get(), 5);
}

TEST(FightNight, TheRampageDoublesDamageOnce) {
    LiveBout game({.mode = GameMode::QuickBrawl});
    game.FaceDummy();
    const float jab = game.computer.attacks.AttackListDmg2[1];
    // The doubling has to fall between 56 and 66 seconds. Exact comparison works because doubling
    // a float loses no precision.
    game.Wait(56);
    EXPECT_EQ(game.computer.attacks.AttackListDmg2[1], jab);
    game.Wait(10);
    EXPECT_EQ(game.computer.attacks.AttackListDmg2[1], 2 * jab);
}

TEST(FightNight, AMilestoneWinShowsTheBelt) {
    LiveBout game({.mode = GameMode::Career, .player1 = "My_LW_Fighter", .careerStage = 9});
    kSelectedCareerStage(game.Service<Storage>()).Set(9);
    KnockOut(game, game.human);
    WatchUntil(game, "SkipGO", 6);
    game.Do("wait 0.7\ntap SKIP\nwait 0.1");
    EXPECT_TRUE(game.Find("Confetti").Active());
    EXPECT_TRUE(game.Find("Player1/Belt").Active());
    EXPECT_EQ(CareerFile(game.Service<Storage>()).Stage().Get(), 10);
}

TEST(WinScript, PlaysItsCelebrationOnceAndEndsOnTheSecondWinCamera) {
    LiveBout game;
    // The celebration is started twice on purpose: the second call must not upset the first, and
    // WatchUntil would report a second camera on the screen.
    game.Do("call WinScript.Win false\ncall ReplayScript.StartCelebration\ncall ReplayScript.StartCelebration");
    EXPECT_FALSE(game.Fighting());
    WatchUntil(game, "VeryLastCamAngle", 12);
}

TEST(ContinuenExtScene, LeadsToTheFight) {
    TestGame game;
    game.LoadText("- {name: Bridge, ContinuenExtScene: }");
    // Nothing is pressed or called; the object alone must load the fight scene within this time.
    game.Wait(0.4f);
    EXPECT_EQ(game.World().SceneName(), kFightScene);
}

TEST(Boosts, OneItemAtMostIsArmed) {
    TestGame game;
    game.LoadText("- {name: FirstStart, CreateNewPlayer: }");
    game.Do(
        "set obscured Current_Career_Fighter \"My_LW_Fighter\"\nset obscured Boosts 2\nload Career\nload CareerShow");
    // Of the 2 boosts the first tap spends one. The second tap comes four seconds later and must
    // leave the count at 1, as one is already armed.
    game.Do("wait 1\ntap BoostButton\nwait 4\ntap BoostButton\nwait 0.1\nexpect obscured Boosts 1\nexpect text 242");
    EXPECT_EQ(CareerCount(game, fighter_tag::kBoosts), 1);
}

}  // namespace
}  // namespace game
