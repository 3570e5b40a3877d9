#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/text.h"
#include "server/protocol.h"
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

}  // namespace
}  // namespace game
