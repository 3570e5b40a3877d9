// The season pass panel against the built-in backend and against one that answers as the test says.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <map>

#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/economy/wallet.h"
#include "server/protocol.h"
#include "server/season_pass.h"
#include "server/server.h"
#include "support/killed_game.h"
#include "support/live_backend.h"
#include "support/new_player.h"
#include "support/process.h"
#include "support/scripted_server.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;
using testing::HasSubstr;

constexpr std::string_view kPlayerId = "0f0e0d0c0b0a09080706050403020100";
constexpr const char* kOpen = "call SeasonPass:BattlePassSystem.StartBattlePass\nwait 1";

/// An install signed in to the one account, with the season pass on screen.
class Device {
public:
    explicit Device(const std::string& backend, int wins = 0)
        : game([&](WorldConfig& config) {
              config.profileDir = profile.Path();
              config.backend = backend;
          }) {
        profile.Write("account.yaml", fmt::format("playerId: \"{}\"\ndisplayName: Boxer", kPlayerId));
        CreateLightweight(game.World());
        game.Do("set obscured Gold 100");
        OpenPanel(wins);
    }

    /// After reporting `wins` won bouts, as the win board does.
    void OpenPanel(int wins = 0) {
        game.LoadText(
            "[{name: SignIn, PlayLogin: {}}, {use: shell/menu_scene}, {use: backend/database},"
            " {use: economy/season_pass}]");
        // As the main menu does, the device takes the cloud's copy before it uploads anything.
        game.Do("call UploadDB.SynchronizeWithDB\nwait 1");
        for (int bout = 0; bout < wins; ++bout) game.Do("call UploadDB.UploadGC_BattlePass_Points\nwait 0.3");
        game.Find("SeasonPass").Show();
        game.Do(kOpen);
    }
    std::string Do(const std::string& script) { return game.Do(script); }

    TempDir profile;
    TestGame game;
};

Form AsPlayer(Form fields) {
    fields.insert(fields.begin(), {server::kUserIdField, std::string(kPlayerId)});
    return fields;
}

class SeasonPassPanel : public testing::Test, public LiveBackend {
protected:
    std::string Progress() { return Post(server::kSeasonPassProgressPath, AsPlayer({})).body; }
};

TEST_F(SeasonPassPanel, PaysAPassedStageOnceAndANewDeviceFindsItClaimed) {
    Device first(Address(), 5);
    // Four stages of one win each are passed; the fifth has one of its two.
    EXPECT_EQ(first.Do("get obscured _BattlePassStage\nget obscured _BattlePassPoints"), "4\n1");
    EXPECT_EQ(first.Do("get obscured _BattlePassRewardStage3\nget obscured _BattlePassRewardStage4"), "0\nabsent");
    EXPECT_THAT(first.Do("texts"), HasSubstr("1/2"));

    // The rows open at the first stage, its card whole, though the stage under way is the fifth.
    const Box reel = ScreenBoxOf(first.game.Find("Reel/View")), card = ScreenBoxOf(first.game.Find("FreeRow/Item1"));
    EXPECT_TRUE(reel.Contains(card.min) && reel.Contains(card.max));
    // Stage 0 pays 10 Gold, once however often it is claimed; stage 4, still under way, pays nothing.
    first.Do("tap FreeRow/Item1\ncall SeasonPass:BattlePassSystem.AttemptClaim 0\nwait 0.5");
    EXPECT_THAT(first.Do("texts"), HasSubstr("REWARD CLAIMED"));
    first.Do("key escape\nwait 0.3\ntap FreeRow/Item1\ntap FreeRow/Item5\nwait 1");
    EXPECT_EQ(first.Do("get obscured Gold\nget obscured _BattlePassRewardStage0"), "110\n1");
    EXPECT_THAT(Progress(), HasSubstr(R"("claimed_free":"[0]")"));
    // The premium row stays shut: the backend has not opened it.
    first.Do("call SeasonPass:BattlePassSystem.AttemptClaimPREMIUM 0\nwait 0.5");
    EXPECT_EQ(first.Do("get obscured Gold\nget obscured _BattlePassRewardStagePremium0"), "110\nabsent");

    Device second(Address());
    second.Do("call UploadDB.SynchronizeWithDB\nwait 1");
    second.OpenPanel();
    EXPECT_EQ(second.Do("get obscured _BattlePassRewardStage0"), "1");
    second.Do("call Reel/View:ScrollView.ScrollToStart\nwait 0.3\ntap FreeRow/Item1\nwait 0.5");
    EXPECT_EQ(second.Do("get obscured Gold"), "110");
    // Once the backend lists the claim, the first device stops sending it.
    EXPECT_THAT(first.Do("get obscured _BattlePassUnsentClaims"), testing::EndsWith(":free:0"));
    first.OpenPanel();
    EXPECT_EQ(first.Do("get obscured _BattlePassUnsentClaims\nget obscured Gold"), "\n110");
}

TEST_F(SeasonPassPanel, TheMenusWayToThePassIsMarkedWhileAPrizeWaitsThere) {
    Device device(Address());
    const auto visitMenu = [&] {
        device.game.Load("MainMenu");
        device.Do("wait 1");
    };
    const auto marked = [&] { return device.game.Find("SeasonPassButton/Unclaimed").Active(); };
    visitMenu();
    EXPECT_FALSE(marked()) << "no stage is passed";
    device.OpenPanel(2);
    visitMenu();
    ASSERT_TRUE(marked()) << "two stages are passed and nothing is claimed";
    device.Do("tap SeasonPassButton\n wait 1\n tap FreeRow/Item1\n wait 1\n key escape\n wait 0.5");
    EXPECT_TRUE(marked()) << "the second stage's prize still waits";
    device.Do("tap FreeRow/Item2\n wait 1\n key escape\n wait 0.5");
    EXPECT_FALSE(marked());
    visitMenu();
    EXPECT_FALSE(marked()) << "the backend lists both claims";
}

TEST_F(SeasonPassPanel, EachFreeRewardPaysTheAmountItsSlotShows) {
    const std::map<std::string_view, Currency> currencies{{"Gold", Currency::Gold},
                                                          {"Cash", Currency::Silver},
                                                          {"Boost", Currency::Boosts},
                                                          {"Blueprints", Currency::Blueprints},
                                                          {"Medical", Currency::MedicalPacks}};
    // Nine wins pass the first six stages.
    constexpr int kPassed = 6;
    Device device(Address(), 9);
    ASSERT_EQ(device.Do("get obscured _BattlePassStage"), std::to_string(kPassed));
    const Wallet wallet(device.game.Service<Storage>());
    for (int stage = 0; stage < kPassed; ++stage) {
        const auto paid = currencies.find(server::SeasonStages()[stage].freeType);
        if (paid == currencies.end()) continue;
        SCOPED_TRACE(stage);
        const std::string slot = fmt::format("FreeRow/Item{}", stage + 1);
        device.Do("call Reel/View:ScrollView.ScrollToStart\nwait 0.3");
        std::string shown = device.game.Get<Text>(slot + "/Caption").Shown();
        std::erase_if(shown, [](char c) { return c < '0' || c > '9'; });
        const int before = wallet.Balance(paid->second);
        device.Do(
            fmt::format("call SeasonPass:BattlePassSystem.AttemptClaim {}\nwait 0.5\nkey escape\nwait 0.3", stage));
        EXPECT_EQ(wallet.Balance(paid->second), before + ParseInt(shown).value_or(-1))
            << device.game.Get<Text>(slot + "/Caption").Shown();
    }
}

TEST_F(SeasonPassPanel, WonBoutsWhoseReportsWereDroppedCountWithTheNextUpload) {
    Device first(Address(), 1);
    // A new install's first report meets an account that the cloud knows, so the upload is dropped and the cloud's
    // copy taken; the bout still counts, with the second, when the next report goes through.
    TempDir profile;
    profile.Write("account.yaml", fmt::format("playerId: \"{}\"\ndisplayName: Boxer", kPlayerId));
    TestGame second([&](WorldConfig& config) {
        config.profileDir = profile.Path();
        config.backend = Address();
    });
    CreateLightweight(second.World());
    second.LoadText("[{name: SignIn, PlayLogin: {}}, {use: shell/menu_scene}, {use: backend/database}]");
    const auto win = [&] {
        const int won = ParseInt(second.Do("get obscured _SeasonWonBouts")).value_or(0);
        second.Do(fmt::format("set obscured _SeasonWonBouts {}\nset obscured _SeasonInstall \"tablet\"", won + 1));
        second.Do("call UploadDB.UploadGC_BattlePass_Points\nwait 0.5");
    };
    win();
    EXPECT_THAT(Progress(), HasSubstr(R"("current_stage":1)"));
    second.Do("call UploadDB.SynchronizeWithDB\nwait 1");
    win();
    EXPECT_THAT(Progress(), HasSubstr(R"("current_stage":3)"));
    // Reported again by a plain upload, the count adds nothing.
    second.Do("set obscured Gold 7\ncall UploadDB.ConnectToDB_GlobalCurrencies Upload\nwait 1");
    EXPECT_THAT(Progress(), HasSubstr(R"("current_stage":3)"));
}

/// A season that the player has finished, on a backend that never lists a claim. Stage 0's premium gear has a name
/// that would leave its folder, and the last stage pays a fighter pack.
std::string ForgetfulReply() {
    const auto stage = [](std::string_view free, std::string_view gear) {
        return fmt::format(
            R"({{"required_wins":1,"free_reward_type":"{}","free_reward_value":"25","premium_reward_type":"EQ_Shorts",)"
            R"("premium_reward_value":"{}"}})",
            free, gear);
    };
    return R"({"user_progress":{"battle_pass_id":7,"current_stage":3,"total_wins":0,"claimed_free":"[]",)"
           R"("claimed_premium":"[]","premium_unlocked":1},"battle_pass_info":[{"bp_start_date":"2026-01-05T00:00:00+00:00",)"
           R"("bp_end_date":"2099-01-01T00:00:00+00:00"}],"stage_info":[)" +
           stage("Gold", "../../Gold") + "," + stage("Gold", "Gloves Camo") + "," +
           stage("FighterPackBRONZE", "Gloves Tiger") + "]}";
}

TEST(SeasonPassClaims, AClaimTheBackendHasNotListedStaysClaimedAndIsSentAgainAfterARestart) {
    ScriptedServer server([](const std::string& request) -> std::optional<std::string> {
        if (request.find(server::kSeasonPassProgressPath) != std::string::npos)
            return ScriptedServer::Reply(ForgetfulReply());
        const bool upload = request.find("upload") != std::string::npos;
        return ScriptedServer::Reply(std::string(upload ? server::kSaved : server::kNoRecords));
    });
    const auto claimsSent = [&] {
        return std::ranges::count_if(server.Requests(), [](const std::string& request) {
            return request.find("reward_type=free&reward_stage=0") != std::string::npos;
        });
    };
    Device device(server.Address());
    device.Do("tap FreeRow/Item1\nwait 1\nkey escape\nwait 0.3");
    EXPECT_EQ(device.Do("get obscured Gold"), "125");
    EXPECT_EQ(claimsSent(), 1);

    // Unsafe gear pays nothing and stays claimable; gear that is safe fills the gloves list, as "EQ_Shorts" does.
    device.Do("tap PremiumRow/Item1\ntap PremiumRow/Item2\nwait 0.5\nkey escape\nwait 0.3");
    EXPECT_EQ(device.Do("get obscured _BattlePassRewardStagePremium0\nget obscured _BattlePassRewardStagePremium1"),
              "0\n1");
    EXPECT_EQ(device.Do("get saves \"ALL_MY_GLOVES.txt?tag=Gloves Camo\""), "Gloves Camo");
    // The last stage of a finished season can be claimed too: its pack waits for the fighter store, which opens.
    device.Do("tap FreeRow/Item3\nuntil scene Store 5");
    EXPECT_EQ(device.Do("get obscured _BattlePassFighterReward\nget obscured _BattlePassRewardStage2"), "BRONZE\n1");

    device.game.Restart();
    device.OpenPanel();
    EXPECT_EQ(device.Do("get obscured _BattlePassRewardStage0"), "1");
    device.Do("tap FreeRow/Item1\nwait 1");
    EXPECT_EQ(device.Do("get obscured Gold"), "125");
    EXPECT_EQ(claimsSent(), 2);
}

/// What the first `stages` stages of the season pay in one currency, for the claims that a save records.
int PaidIn(Storage& stores, std::string_view kind, int stages) {
    int paid = 0;
    for (int stage = 0; stage < stages; ++stage) {
        const server::SeasonStage& offered = server::SeasonStages()[stage];
        if (offered.freeType == kind && stores.Obscured().Get(fmt::format("_BattlePassRewardStage{}", stage), 0) == 1)
            paid += *ParseInt(offered.freeValue);
    }
    return paid;
}

TEST(SeasonPassClaims, AGameKilledWhileClaimingKeepsEachClaimWholeOrNotAtAllAndReportsIt) {
    constexpr int kPassed = 6;
    const TempDir profile;
    profile.Write("account.yaml", fmt::format("playerId: \"{}\"\ndisplayName: Boxer", kPlayerId));
    const std::vector<std::string> flags{"--headless", "--profile", profile.Path(), "--script", "-"};
    const auto open = [](Process& game) {
        game.Write("load MainMenu\nwait 2\ntap SeasonPassButton\nwait 1.5\nget obscured _BattlePassStage\n");
        return game.ReadLine();
    };
    {
        Process settingUp("ringcraft", flags);
        // Nine wins pass the first six stages, which pay Gold, Cash, a boost, blueprints, medical packs and Gold.
        // The panel is opened by its button on each visit, and never by itself.
        std::string wins =
            "until text PRIVACY 5\ntap DECLINE\nset obscured BattlePassCounter -1000\nload MainMenu\nwait 2\n";
        for (int bout = 0; bout < 9; ++bout) wins += "call UploadDB.UploadGC_BattlePass_Points\nwait 0.3\n";
        settingUp.Write(wins);
        ASSERT_EQ(open(settingUp), std::to_string(kPassed));
        settingUp.Write("quit\n");
        settingUp.ReadLine();
    }
    std::map<Currency, int> before;
    {
        Storage stores(profile.Path());
        for (const Currency currency :
             {Currency::Gold, Currency::Silver, Currency::Boosts, Currency::Blueprints, Currency::MedicalPacks})
            before[currency] = Wallet(stores).Balance(currency);
    }
    // Each round claims the stages one after another, spread over real time since the saves reach the disk on the
    // writer's beat, and is killed at another point of the run; what the earlier rounds stored the later find claimed.
    int stored = 0;
    for (const int killAfterMs : {150, 450, 1200}) {
        {
            KilledGame game(flags);
            const auto shown =
                game.Ask("load MainMenu\nwait 2\ntap SeasonPassButton\nwait 1.5\nget obscured _BattlePassStage");
            ASSERT_TRUE(shown && !shown->empty());
            ASSERT_EQ(shown->back(), std::to_string(kPassed));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            const auto start = std::chrono::steady_clock::now();
            for (int stage = 0;
                 stage < kPassed && game.Ask(fmt::format("call SeasonPass:BattlePassSystem.AttemptClaim {}", stage));
                 ++stage)
                while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(100 * (stage + 1)) &&
                       game.Ask("wait 0.05")) {
                }
            while (game.Ask("wait 0.1")) {
            }
            EXPECT_TRUE(game.Killed());
        }
        Storage stores(profile.Path());
        const Wallet wallet(stores);
        EXPECT_EQ(wallet.Balance(Currency::Gold), before[Currency::Gold] + PaidIn(stores, "Gold", kPassed))
            << killAfterMs;
        EXPECT_EQ(wallet.Balance(Currency::Silver), before[Currency::Silver] + PaidIn(stores, "Cash", kPassed));
        EXPECT_EQ(wallet.Balance(Currency::Boosts), before[Currency::Boosts] + PaidIn(stores, "Boost", kPassed));
        EXPECT_EQ(wallet.Balance(Currency::Blueprints),
                  before[Currency::Blueprints] + PaidIn(stores, "Blueprints", kPassed));
        EXPECT_EQ(wallet.Balance(Currency::MedicalPacks),
                  before[Currency::MedicalPacks] + PaidIn(stores, "Medical", kPassed));
        stored = 0;
        for (int stage = 0; stage < kPassed; ++stage)
            stored += stores.Obscured().Get(fmt::format("_BattlePassRewardStage{}", stage), 0) == 1;
    }
    EXPECT_GT(stored, 0) << "no claim reached the disk";

    // Claimed once more, every stage has been paid exactly once, and the backend has heard of each claim, also of
    // those whose report a kill cut off.
    Process game("ringcraft", flags);
    ASSERT_EQ(open(game), std::to_string(kPassed));
    for (int stage = 0; stage < kPassed; ++stage)
        game.Write(fmt::format("call SeasonPass:BattlePassSystem.AttemptClaim {}\nwait 0.1\n", stage));
    game.Write("wait 2\nquit\n");
    game.ReadLine();
    {
        Storage stores(profile.Path());
        EXPECT_EQ(Wallet(stores).Balance(Currency::Gold), before[Currency::Gold] + 25);
        EXPECT_EQ(Wallet(stores).Balance(Currency::Silver), before[Currency::Silver] + 1000);
        EXPECT_EQ(Wallet(stores).Balance(Currency::MedicalPacks), before[Currency::MedicalPacks] + 2);
    }
    const server::Server backend({.data = profile.Path()});
    const std::string progress = PostTo(backend.Address(), server::kSeasonPassProgressPath, AsPlayer({})).body;
    EXPECT_THAT(progress, HasSubstr(R"("claimed_free":"[0,1,2,3,4,5]")"));
}

}  // namespace
}  // namespace game
