#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "game/economy/wallet.h"
#include "server/protocol.h"
#include "support/process.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::HasSubstr;

/// The game on a profile of its own, with a promotion server that answers every check with `check` and serves two
/// media files, the picture at "/media/picture.png" refused.
class Promoted {
public:
    explicit Promoted(std::string reply)
        : check(std::move(reply)),
          server([this](const std::string& request) -> std::optional<std::string> {
              if (request.starts_with("POST /promotion/check.php")) return ScriptedServer::Reply(Check());
              if (request.starts_with("POST /promotion/")) return ScriptedServer::Reply(std::string(server::kSaved));
              if (request.starts_with("GET /media/video.mp4")) return ScriptedServer::Reply("video bytes");
              return ScriptedServer::Reply("Error: no such file", 404);
          }),
          game([this](engine::WorldConfig& config) {
              config.profileDir = profile.Path();
              config.backend = server.Address();
          }) {}

    std::string Check() {
        std::string reply = check;
        for (std::size_t at; (at = reply.find("ADDRESS")) != std::string::npos;) reply.replace(at, 7, server.Address());
        return reply;
    }
    void Start() {
        game.Load("MainMenu");
        game.Wait(1.5);
    }
    int Posts(std::string_view path) {
        int count = 0;
        for (const std::string& request : server.Requests()) count += request.starts_with("POST " + std::string(path));
        return count;
    }
    bool OfferShown() { return game.Do("texts").find("A NEW GAME FOR YOU") != std::string::npos; }

    std::string check;
    TempDir profile;
    ScriptedServer server;
    TestGame game;
};

TEST(CrossPromotion, PaysTheInstallRewardOnceHoweverOftenTheServerOffersIt) {
    Promoted promoted("2@2@@true@3@1@0@@3@@");
    promoted.Start();
    // A new player's 100, and the reward.
    EXPECT_EQ(promoted.game.Do("get obscured Gold"), "1100");
    const int reports = promoted.Posts(server::kPromotionRewardedPath);
    EXPECT_GE(reports, 1);
    // The scene is drawn anew once the report has gone. The server still offers the reward, as though the report had
    // been lost: the report goes again, and nothing more is paid.
    promoted.game.Restart();
    promoted.Start();
    EXPECT_EQ(promoted.game.Do("get obscured Gold"), "1100");
    EXPECT_GT(promoted.Posts(server::kPromotionRewardedPath), reports);
}

TEST(CrossPromotion, ShowsAVideoOfferOnlyOnceItsVideoIsWholeAndAtMostAsOftenAsItSays) {
    Promoted promoted("0@2@@true@1@0@0@ADDRESS/media/picture.png@2@ADDRESS/media/video.mp4@");
    promoted.Start();
    EXPECT_FALSE(promoted.OfferShown());
    const std::filesystem::path folder = promoted.profile.Path();
    EXPECT_TRUE(std::filesystem::exists(folder / "Video.mp4"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Reward.png"));
    EXPECT_EQ(promoted.game.Do("get obscured Picture_Created_With_ServerVersion2"), "absent");

    std::vector<bool> shown;
    for (int start = 0; start < 3; ++start) {
        promoted.Start();
        shown.push_back(promoted.OfferShown());
        promoted.game.Do("call PromotionOffer:Dialog.Close");
    }
    EXPECT_THAT(shown, testing::ElementsAre(true, true, false));
}

TEST(CrossPromotion, FetchesNothingButWebAddressesAndReportsOnlyItsOwnLaunch) {
    Promoted promoted("0@2@@true@1@0@0@file:///etc/passwd@2@file:///etc/passwd@");
    promoted.Start();
    EXPECT_FALSE(std::filesystem::exists(promoted.profile.Path() / "Video.mp4"));
    EXPECT_EQ(promoted.Posts(server::kPromotionLaunchedPath), 0);

    Promoted own("0@1@@true@1@0@0@@2@@");
    own.Start();
    EXPECT_EQ(own.Posts(server::kPromotionLaunchedPath), 1);
    EXPECT_THAT(own.game.Do("analytics"), testing::Not(HasSubstr("Gold")));
}

// The launch report goes once more for a device known by its games-service identity, and only while the server has
// not heard of the launch.
TEST(CrossPromotion, TheLaunchReportAlsoGoesForADeviceWithAGamesServiceIdentity) {
    struct Case {
        std::string reply;
        bool identity;
        int launchReports;
    };
    for (const Case& c : {Case{"0@1@@true@1@0@0@@2@@", false, 1}, Case{"0@1@@true@1@0@0@@2@@", true, 2},
                          Case{"1@1@@true@1@0@0@@2@@", true, 0}}) {
        SCOPED_TRACE(c.reply + (c.identity ? " with an identity" : ""));
        Promoted promoted(c.reply);
        if (c.identity) promoted.game.Do("set obscured GetGamesServiceID \"player-7\"");
        promoted.Start();
        EXPECT_EQ(promoted.Posts(server::kPromotionLaunchedPath), c.launchReports);
        EXPECT_EQ(promoted.Posts(server::kPromotionCheckPath), c.identity ? 2 : 1);
    }
}

/// What the disk holds of the install reward for the second game: the Gold above a new player's 100, and its mark.
std::pair<int, bool> StoredReward(const TempDir& profile) {
    engine::Storage stores(profile.Path());
    return {Wallet(stores).Balance(Currency::Gold) - 100, stores.Obscured().Get("_PromotionRewardPaid2", 0) == 1};
}

TEST(CrossPromotion, AGameKilledAroundTheInstallRewardKeepsItWholeOrNotAtAllAndPaysItOnce) {
    ScriptedServer promoter([](const std::string& request) -> std::optional<std::string> {
        if (request.starts_with("POST /promotion/check.php")) return ScriptedServer::Reply("2@2@@true@3@1@0@@3@@");
        if (request.starts_with("POST /promotion/")) return ScriptedServer::Reply(std::string(server::kSaved));
        return ScriptedServer::Reply("Error: no such file", 404);
    });
    const TempDir profile;
    const std::vector<std::string> flags{"--headless", "--backend", promoter.Address(), "--profile", profile.Path(),
                                         "--script",   "-"};
    {
        Process settingUp("ringcraft", flags);
        settingUp.Write("until text PRIVACY 5\ntap DECLINE\nquit\n");
        settingUp.ReadLine();
    }
    // Killed at once when the Gold has come, and then, should that kill have been too soon for the disk, only after
    // long enough of real time for the disk to have it.
    for (const auto lingering : {std::chrono::milliseconds(0), std::chrono::milliseconds(700)}) {
        if (StoredReward(profile).second) break;
        Process game("ringcraft", flags);
        game.Write("load MainMenu\n");
        const auto start = std::chrono::steady_clock::now();
        std::optional<std::chrono::steady_clock::time_point> paid;
        while (!paid || std::chrono::steady_clock::now() - *paid < lingering) {
            ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "the reward never came";
            game.Write("wait 0.05\nget obscured Gold\n");
            if (!paid && game.ReadLine() == "1100")
                paid = std::chrono::steady_clock::now();
            else if (paid)
                game.ReadLine();
        }
        game.Kill();
        const auto [gold, marked] = StoredReward(profile);
        EXPECT_EQ(gold, marked ? 1000 : 0) << lingering.count();
        EXPECT_TRUE(marked || lingering.count() == 0) << "the reward never reached the disk";
    }
    {
        Process game("ringcraft", flags);
        game.Write("load MainMenu\nwait 3\nquit\n");
        game.ReadLine();
    }
    EXPECT_EQ(StoredReward(profile), std::pair(1000, true));
}

}  // namespace
}  // namespace game
