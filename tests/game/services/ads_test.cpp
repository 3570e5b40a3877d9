/*
 * Ads are requested, watched, closed early or refused, and the tests compare the stored balances
 * and the screen with what each case should pay. Ready prepares a game with consent given, a
 * chosen answer from the ad service and a scene that holds AdCommands; that object stays when
 * later scenes are loaded. Most checks run inside a TestGame driven by text commands. The last
 * test starts real processes and kills them, because only that shows what had reached the disk.
 */
#include <gmock/gmock.h>

#include <chrono>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/world.h"
#include "engine/storage/storage.h"
#include "game/core/game_mode.h"
#include "game/core/notices.h"
#include "game/economy/wallet.h"
#include "game/multiplayer/online_outbox.h"
#include "game/results/settlement.h"
#include "game/services/analytics.h"
#include "game/services/house_ads.h"
#include "server/protocol.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr const char* kScene = R"(
- {name: Ads, AdCommands: {}})";

// The serve value picks the answer to a load: 0 shows the ad, 1 fails to load and 2 never answers.
// Both keys are stored before the scene with the ad object is loaded. The game is returned so that
// a test can chain its own commands.
TestGame& Ready(TestGame& game, const char* serve = "0") {
    game.Do(std::string("set obscured _PrivacyConsent 1\nset obscured _AdServe ") + serve);
    game.LoadText(kScene);
    return game;
}

bool AdShown(TestGame& game) {
    return game.Service<HouseAds>().Showing();
}

TEST(RewardedAds, WatchedToTheEndPaysOnceAndKeepsItThroughARestart) {
    TestGame game;
    // After 0.3 seconds the ad is still loading; one second later it must be showing.
    Ready(game).Do("set obscured Current_Career_Energy 2\ncall AdCommands.ShowRewardAd Energy\nwait 0.3");
    EXPECT_THAT(game.Do("expect text \"Loading ad, please wait...\""), Not(HasSubstr("fail")));
    game.Wait(1.0f);
    ASSERT_TRUE(AdShown(game));
    // A second request while the first shows is ignored: it would pay the first ad's reward again.
    game.Do("call AdCommands.ShowRewardAd Energy");
    // Waits past the ad's full length, so the reward is earned before the close button is tapped.
    game.Wait(HouseAds::kRewardedSeconds + 0.5f);
    // Energy goes from 2 to 3. A second payment from the ignored request would make it 4.
    game.Do("expect text \"Reward earned!\"\ntap CloseButton\nwait 0.5\nexpect obscured Current_Career_Energy 3");
    // The restart reads the balance back from the store, which shows that it was saved and not
    // just held in memory.
    game.Restart();
    game.Do("expect obscured Current_Career_Energy 3");
}

TEST(RewardedAds, ClosedEarlyOrFailingToLoadPaysNothing) {
    {
        TestGame game;
        Ready(game).Do("set obscured Current_Career_Energy 2\ncall AdCommands.ShowRewardAd Energy\nwait 1.2");
        ASSERT_TRUE(AdShown(game));
        game.Do("tap CloseButton");
        // Waits longer than the whole ad would have run, so a reward that came late would still be
        // caught by the check below.
        game.Wait(HouseAds::kRewardedSeconds + 1.0f);
        EXPECT_FALSE(AdShown(game));
        game.Do("expect obscured Current_Career_Energy 2");
    }
    {
        TestGame game;
        Ready(game, "1").Do("set obscured Current_Career_Energy 2\ncall AdCommands.ShowRewardAd Energy\nwait 1.5");
        EXPECT_FALSE(AdShown(game));
        game.Do("expect text \"Ad failed to load, try again later!\"\nexpect obscured Current_Career_Energy 2");
    }
    {
        TestGame game;
        // Ten seconds exceed every load time used here, yet neither an ad nor a failure may
        // appear, only the loading message.
        Ready(game, "2").Do("set obscured Current_Career_Energy 2\ncall AdCommands.ShowRewardAd Energy\nwait 10");
        EXPECT_FALSE(AdShown(game));
        // A load that never ends holds up no later ad once the player has given up on it.
        game.Do(R"(expect text "Loading ad, please wait..."
                   tap CloseButton
                   set obscured _AdServe 0
                   call AdCommands.ShowRewardAd Energy
                   until text "Reward earned!" 8
                   tap CloseButton
                   wait 0.5
                   expect obscured Current_Career_Energy 3)");
    }
}

TEST(RewardedAds, TheDoubleRewardPaysOncePerBoard) {
    TestGame game;
    Ready(game).Do(
        "set obscured Silver 1000\nset obscured Gold 50\nset obscured AdPoints_Silver 100\n"
        "set obscured AdPoints_Gold 15");
    // Both ads are watched to the end, but the second finds nothing left to double. The first adds
    // all 100 Silver and 4 Gold for the 15 earned; a second payment would give 1200 and 58.
    for (int ad = 0; ad < 2; ++ad) {
        game.Do("call AdCommands.ShowRewardAd DoubleReward\nwait 1.2");
        game.Wait(HouseAds::kRewardedSeconds + 0.5f);
        game.Do("tap CloseButton\nwait 0.5");
    }
    game.Do("expect obscured Silver 1100\nexpect obscured Gold 54");
}

/// The reputation share goes to the account whose bout it was: the career fighter's file, or the online account.
TEST(RewardedAds, TheDoubleRewardPaysTheReputationShareToTheBoutsOwnAccount) {
    // Each case names both balances, so paying the wrong account fails as surely as paying none.
    // The 45 points of the bout yield a share of 14: 300 becomes 314 in the career, 40 becomes 54
    // online, and the other one stays put.
    struct Case {
        const char* mode;
        int careerReputation;
        int onlineReputation;
    };
    for (const Case& test : {Case{"Career", 314, 40}, Case{"Multiplayer", 300, 54}}) {
        SCOPED_TRACE(test.mode);
        TestGame game;
        // The stored mode decides which account is paid, and the fighter's name leads to the file
        // Al.txt that holds the career reputation.
        Ready(game).Do(
            fmt::format("set saves Current_GameMode.txt?tag=Name \"{}\"\nset obscured Current_Career_Fighter \"Al\"\n"
                        "set saves Al.txt?tag=Reputation 300\nset obscured Multiplayer_Reputation 40\n"
                        "set obscured Silver 0\nset obscured Gold 0\nset obscured AdPoints_Silver 80\n"
                        "set obscured AdPoints_Gold 15\nset obscured AdPoints_Rep 45",
                        test.mode));
        game.Do("call AdCommands.ShowRewardAd DoubleReward\nwait 1.2");
        game.Wait(HouseAds::kRewardedSeconds + 0.5f);
        game.Do(
            fmt::format("tap CloseButton\nwait 0.5\nexpect obscured Silver 80\nexpect obscured Gold 4\n"
                        "expect saves Al.txt?tag=Reputation {}\nexpect obscured Multiplayer_Reputation {}",
                        test.careerReputation, test.onlineReputation));
    }
}

/// Watches a rewarded ad to its end and closes it.
void Watch(TestGame& game, const std::string& reward) {
    // Callers read the balance straight after this returns, so the wait that follows the closing
    // belongs to the helper.
    game.Do("call Ads:AdCommands.ShowRewardAd " + reward +
            "\nuntil text \"Reward earned!\" 10\ntap CloseButton\nwait 0.5");
}

TEST(RewardedAds, TheBoostAndOnlineEnergyAdsPayTheirsAndTheOnlineEnergyStopsAtFive) {
    struct Case {
        const char* reward;
        const char* key;
        int before;
        int after;
    };
    // Online energy rises from 4 to 5 and stays at 5 when already full. The last row watches the
    // other energy: an online ad must leave the career's 2 alone.
    for (const Case& test : {Case{"Boost", "Boosts", 0, 5}, Case{"Energy-Multiplayer", "Multiplayer_FightEnergy", 4, 5},
                             Case{"Energy-Multiplayer", "Multiplayer_FightEnergy", 5, 5},
                             Case{"Energy-Multiplayer", "Current_Career_Energy", 2, 2}}) {
        SCOPED_TRACE(std::string(test.reward) + " " + test.key);
        TestGame game;
        Ready(game).Do(fmt::format("set obscured {} {}", test.key, test.before));
        Watch(game, test.reward);
        game.Do(fmt::format("expect obscured {} {}", test.key, test.after));
    }
}

TEST(RewardedAds, TheOnlineHubShowsTheEnergyThatAnAdPaid) {
    TestGame game;
    Ready(game).Do("set obscured Multiplayer_FightEnergy 0");
    game.Load("Multiplayer");
    game.Wait(0.5f);
    // The panel is opened by hand as if the player had run out. The payment has to close it and
    // refresh the number without the scene being loaded again.
    game.Find("NoEnergy").SetActive(true);
    Watch(game, "Energy-Multiplayer");
    game.Do("expect obscured Multiplayer_FightEnergy 1");
    EXPECT_EQ(engine::Trim(game.Do("field EnergyValue:Text.text")), "1/5");
    EXPECT_FALSE(game.Find("NoEnergy").ActiveSelf());
}

// The online hub offers its own currency ads by a button, among them online points, which the backend must hear of: its
// next sync would otherwise take them back.
TEST(RewardedAds, TheOnlineHubOffersOnlinePointsForAnAdAndKeepsThemForTheBackend) {
    TestGame game;
    Ready(game).Do("set obscured _AdPanelCounter 5\nset obscured MultiplayerAbillityPoints 3");
    game.Load("Multiplayer");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Find("AdRewardsPanel").ActiveSelf()) << "the hub's offers never open by themselves";
    EXPECT_FALSE(game.Find("FreeRewardsButton").ActiveSelf()) << "a player without an online account has none";
    // The counter still at 5 shows that visiting the hub does not count towards an offer. The
    // account is stored only now, so the hub must be loaded again before its button can appear.
    game.Do("expect obscured _AdPanelCounter 5\nset obscured !MP_USERID 7\nset obscured !MP_USERNAME \"Ann\"");
    game.Load("Multiplayer");
    game.Wait(0.5f);
    // Signed out, the hub says so first.
    game.Do("tap MessagePanel/Window/CloseButton\nwait 0.3\ntap FreeRewardsButton\nwait 0.5");
    ASSERT_TRUE(game.Find("AdRewardsPanel").ActiveSelf());
    game.Do("tap AdMP_ABILITY_POINTS\nuntil text \"Reward earned!\" 10\ntap CloseButton\nwait 0.5");
    // The ad pays ten points on top of the three.
    game.Do("expect obscured MultiplayerAbillityPoints 13");
    EXPECT_EQ(engine::Trim(game.Do("field OnlinePoints/Value:Text.text")), "13");
    EXPECT_TRUE(game.Find("AdRewardPanel").ActiveSelf());
    engine::Storage& stores = game.Service<engine::Storage>();
    // The upload waits in the outbox as a single post, and it carries the new total of 13 rather
    // than the 10 just earned.
    const std::vector<std::string> kept = KeptPostsTo(stores, server::kOnlineFighterUploadPath);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_THAT(stores.Saves().File(kOnlineOutboxFile).Get<std::string>(kept.front()),
                HasSubstr("mp_ability_points=13"));
}

TEST(RewardedAds, EachManualTrainingBonusOfARunPaysLessAndOnlyOnTheTrainingScreen) {
    TestGame game;
    Ready(game);
    // Puts the points back to 15 before each ad, so the results differ only by the size of the
    // bonus.
    const auto bonus = [&] {
        game.Do("field TrainingScene:TrainingSystem.accumulatedAbilityPoints 15");
        Watch(game, "ManualTraining");
        return std::string(engine::Trim(game.Do("field TrainingScene:TrainingSystem.accumulatedAbilityPoints")));
    };
    game.Load("TrainingScene");
    game.Wait(1);
    // 22.5 and 19.5 go to the even neighbour.
    EXPECT_EQ(bonus(), "22");
    // From 15 points, 22.5 is a factor of 1.5 and 19.5 a factor of 1.3, so the second ad of a run
    // is worth less than the first.
    EXPECT_EQ(bonus(), "20");
    // Elsewhere an ad pays no bonus, and leaves the next one as it was.
    game.Load("MainMenu");
    // If this ad used up a turn, or if loading the training screen again began a new run, the next
    // result would not be the third of the series.
    Watch(game, "ManualTraining");
    game.Load("TrainingScene");
    game.Wait(1);
    EXPECT_EQ(bonus(), "16");
    // The fourth ad pays as much as the third, so the bonus stops shrinking there.
    EXPECT_EQ(bonus(), "16");
}

TEST(Interstitials, ABoutsEndShowsOneUnlessAdsAreOff) {
    for (const char* off : {"", "NoCommercial", "NoCommercial_VIP"}) {
        TestGame game;
        // A round with an empty name sets no switch and expects the ad. Either switch alone must
        // be enough to prevent it.
        if (*off) game.Do(std::string("set obscured ") + off + " 1");
        Ready(game);
        // The ad object of the first scene stays for the run.
        game.Load("MainMenu");
        // Publishing the notice stands for the end of a bout, so none has to be fought here.
        Notices<ResultShown>::Of(game.World()).Publish({});
        game.Wait(1.2f);
        EXPECT_EQ(AdShown(game), !*off) << off;
    }
}

TEST(Interstitials, NeverPromoteTheModeThatWasJustPlayed) {
    constexpr const char* kCareer = "Rise from the gyms to the title.";
    // The career's cups, leagues, ladders and brackets are the career to the player who fights them.
    const std::pair<GameMode, const char*> played[] = {{GameMode::Career, kCareer},
                                                       {GameMode::Cup, kCareer},
                                                       {GameMode::Cup_PlayOffs, kCareer},
                                                       {GameMode::CyberLeague, kCareer},
                                                       {GameMode::LW_Tournament, kCareer},
                                                       {GameMode::QuickFight, "Three rounds, ring rules, no waiting."},
                                                       {GameMode::QuickBrawl, "No ring, no rounds, no mercy."}};
    // One game serves all the modes, so the rotation carries on from one to the next and each mode
    // may start at another turn.
    TestGame game;
    Ready(game);
    game.Load("MainMenu");
    for (const auto& [mode, tagline] : played) {
        SetGameMode(game.Service<engine::Storage>(), mode);
        // Three bouts in a row see every turn of the rotation.
        for (int bout = 0; bout < 3; ++bout) {
            Notices<ResultShown>::Of(game.World()).Publish({});
            game.Wait(1.2f);
            ASSERT_TRUE(AdShown(game));
            // An expect command throws when its text is not on screen, so the throw is the passing
            // result: the tagline of the mode just played is not shown.
            EXPECT_THROW(game.Do(fmt::format("expect text \"{}\"", tagline)), std::exception) << NameOf(mode);
            // The ad must have run long enough to be closed and be gone before the next bout
            // publishes, or that bout would be checked against the old ad.
            game.Do("wait 3.2\ntap CloseButton\nwait 0.3");
        }
    }
}

TEST(AdRevenue, EachImpressionIsToldForAllAdsAndForItsType) {
    TestGame game;
    Ready(game).Do("call AdCommands.ShowInterstitialAd\nwait 1.2\ncall AdCommands.ShowRewardAd Energy\nwait 1.5");
    std::vector<std::string> told;
    // Only the part from the event name on is kept, because what stands before it in a line is not
    // compared.
    for (const std::string& line : engine::Split(game.Do("analytics"), '\n'))
        if (line.find("impression_revenue") != std::string::npos) told.push_back(line.substr(line.find("\"event\"")));
    // Each ad reports the total first and then its own type, so two ads give four lines in this
    // order.
    EXPECT_THAT(told, testing::ElementsAre(
                          R"("event":"impression_revenue_total","parameters":{"currency":"XXX","value":"0"}})",
                          R"("event":"impression_revenue_interstitial","parameters":{"currency":"XXX","value":"0"}})",
                          R"("event":"impression_revenue_total","parameters":{"currency":"XXX","value":"0"}})",
                          R"("event":"impression_revenue_reward_ad","parameters":{"currency":"XXX","value":"0"}})"));

    // The expected value is divided as float and only then widened, so it has the digits that a
    // float division gives. 16,777,217 does not fit a float and becomes 16,777,216, which is why
    // the two literals differ. Video is not a type that gets reported, marked by the empty value.
    for (const auto& [micros, type, value] : {std::tuple{1500.0f, "Banner", fmt::format("{}", double{1500.0f / 1e6f})},
                                              {16'777'217.0f, "All", fmt::format("{}", double{16'777'216.0f / 1e6f})},
                                              {5.0f, "Video", ""}}) {
        // The log's length before the call lets the check look at the newly added text alone.
        const std::size_t before = game.Do("analytics").size();
        SendEvent(game.Service<Analytics>(), micros, "EUR", type);
        const std::string added = game.Do("analytics").substr(before);
        if (value.empty()) {
            EXPECT_EQ(added, "");
        } else {
            EXPECT_THAT(added, HasSubstr(R"("currency":"EUR","value":")" + value + "\"")) << type;
        }
    }
}

TEST(Banner, ShowsWhereAScreenAsksUntilTheSceneChangesAndNeverWithAdsOff) {
    // The banner needs an ad that is served and NoCommercial at 0. The value 2 must turn it off
    // just as 1 does.
    for (const auto& [serve, noCommercial, shown] :
         {std::tuple{"0", "0", true}, {"1", "0", false}, {"0", "1", false}, {"0", "2", false}}) {
        TestGame game;
        Ready(game, serve).Do(std::string("set obscured NoCommercial ") + noCommercial);
        game.LoadText(std::string(kScene) + "\n- {name: Screen, AdButtonFunctions: {bannerOnStart: true}}");
        game.Wait(1.5f);
        EXPECT_EQ(game.Service<HouseAds>().BannerShown(), shown) << serve << " " << noCommercial;
        // A banner does not count as a showing ad, so code that waits for Showing to end is not
        // held up by it.
        EXPECT_FALSE(AdShown(game));
        // This scene does not ask for a banner, so the one from before has to go.
        game.Load("Gallery");
        game.Wait(1.5f);
        EXPECT_FALSE(game.Service<HouseAds>().BannerShown());
    }
}

TEST(RewardedAds, AGameKilledAtAnyMomentOfARewardKeepsEachRewardWholeOrNotAtAll) {
    const TempDir profile;
    // The script is read from standard input, so the test can send commands while the process
    // runs.
    const std::vector<std::string> flags{"--headless",   "--backend", "off", "--profile",
                                         profile.Path(), "--script",  "-"};
    {
        Process settingUp("ringcraft", flags);
        // The first start answers the privacy question and sets Gold to a known zero, so the
        // rounds below meet no dialog and count from there.
        settingUp.Write("until text PRIVACY 5\ntap DECLINE\nset obscured Gold 0\nquit\n");
        settingUp.ReadLine();
    }
    // Reads the wallet from the files with a new store, independent of the process that was
    // killed.
    const auto gold = [&] {
        engine::Storage stores(profile.Path());
        return Wallet(stores).Balance(Currency::Gold);
    };
    constexpr const char* kWatch = "call AdCommands.ShowRewardAd Gold\nuntil text \"Reward earned!\" 10\n";
    // Each round watches ads for long enough of real time that the first reward must have reached the disk, then one
    // more, killed at a different moment of it: while it loads, before and after its reward is paid.
    int paid = 0;
    for (const char* end : {"wait 0.3", "until text \"Reward earned!\" 10", kWatch, "tap CloseButton\nwait 0.16"}) {
        Process game("ringcraft", flags);
        game.Write("load MainMenu\nwait 0.5\n");
        std::chrono::steady_clock::time_point firstPaid;
        int shown = 0;
        // Runs at least two ads and goes on until 700 milliseconds have passed since the first
        // payment. The time is not looked at before shown reaches 2, so firstPaid is set by then.
        while (shown < 2 || std::chrono::steady_clock::now() - firstPaid < std::chrono::milliseconds(700)) {
            game.Write(std::string(kWatch) + "tap CloseButton\nwait 0.3\nget obscured Gold\n");
            // The first answer also proves that this process started from the balance found on
            // disk after the last kill.
            ASSERT_EQ(game.ReadLine(), std::to_string(paid + 10 * ++shown)) << end;
            if (shown == 1) firstPaid = std::chrono::steady_clock::now();
        }
        paid += 10 * shown;
        // When the end repeats kWatch, its request comes while an ad is showing and is ignored, so
        // the extra ad still pays at most once.
        game.Write(std::string(kWatch) + end + "\nget obscured Gold\n");
        // The answer shows that the script has reached the chosen moment; the kill follows at
        // once.
        game.ReadLine();
        game.Kill();
        const int stored = gold();
        // Only the first ad of the round is sure to be on disk, and the extra one may or may not
        // be. With paid at 30 after three ads from zero, the stored amount may lie between 10 and
        // 40.
        EXPECT_GE(stored, paid - 10 * (shown - 1)) << end;
        EXPECT_LE(stored, paid + 10) << end;
        EXPECT_EQ(stored % 10, 0) << end;
        // The next round counts from what survived, not from what the killed process had shown.
        paid = stored;
    }
    // Nothing of a reward is left over to pay again.
    Process game("ringcraft", flags);
    game.Write("load MainMenu\nwait 1\nquit\n");
    game.ReadLine();
    EXPECT_EQ(gold(), paid);
}

}  // namespace
}  // namespace game
