/*
 * Signing in, keeping the account and its achievements, and offering both on the account panel are
 * tested against a small menu scene. The tests that need a sign-in to succeed pass WithBackend,
 * since the test game otherwise has its backend off. The account lives apart from the save, so
 * wiping the save must not touch it.
 */
#include "game/services/games_service.h"

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "game/services/milestones.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr const char* kMenu = R"(
- {name: Logic, PlayAchievements: {}}
- {name: Canvas, Canvas: {}, children: [{use: services/account_panel}]})";

// Clears the setting that keeps the backend off in a plain TestGame, which is what makes signing
// in possible.
void WithBackend(engine::WorldConfig& config) {
    config.backend.clear();
}

TEST(OnlineRatings, TruncateAtEachStep) {
    using Ratings = std::array<std::int64_t, 2>;
    EXPECT_EQ(OnlineRatings({}), (Ratings{0, 0}));
    // The panel test below stores this same record, and its leaderboard shows the first rating as
    // 2.400.
    EXPECT_EQ(OnlineRatings({20, 5, 30, 10}), (Ratings{2400, 1500}));
    EXPECT_EQ(OnlineRatings({1, 2, 7, 2}), (Ratings{48, 75}));
}

TEST(GamesService, TheAccountAndItsAchievementsSurviveAResetOfTheSave) {
    TestGame game(WithBackend);
    ASSERT_TRUE(game.Service<GamesService>().SignIn());
    const std::string id = game.Service<GamesService>().PlayerId();
    game.LoadText(kMenu);
    game.Do("call PlayAchievements.ClaimAchievement StartingOut");
    // Wipes the save but not the profile. The restart then forces the account to be read again
    // instead of taken from memory.
    game.Service<engine::Storage>().Obscured().DeleteAll();
    game.Restart();

    GamesService& games = game.Service<GamesService>();
    ASSERT_TRUE(games.SignIn());
    EXPECT_EQ(games.PlayerId(), id);
    EXPECT_TRUE(games.IsComplete("StartingOut"));
    EXPECT_FALSE(games.IsComplete("EventWon"));
}

TEST(GamesService, ADamagedAccountIsLeftAloneAndPlaysSignedOut) {
    const TempDir profile;
    // An unclosed bracket makes the file unreadable as YAML. It is 11 bytes long, so an unchanged
    // size shows that no new account was written over it.
    profile.Write("account.yaml", "playerId: [");
    TestGame game([&](engine::WorldConfig& config) {
        WithBackend(config);
        config.profileDir = profile.Path();
    });
    EXPECT_FALSE(game.Service<GamesService>().SignIn());
    EXPECT_EQ(std::filesystem::file_size(profile.Path() / "account.yaml"), 11u);
}

TEST(GamesService, ThePanelOffersASignInOnlyWhereOneCanSucceedAndShowsWhoIsSignedIn) {
    // Lists the panel's controls as the name after the last slash, a tab and the label, each ended
    // by a semicolon. Buttons that have only a picture leave the label empty.
    const auto accountControls = [](TestGame& game) {
        std::string found;
        for (const std::string& line : engine::Split(game.Do("controls"), '\n'))
            if (line.find("AccountPanel/") != std::string::npos) found += line.substr(line.rfind('/') + 1) + ";";
        return found;
    };
    TestGame signedOut;
    signedOut.LoadText(kMenu);
    EXPECT_EQ(accountControls(signedOut), "") << "with the backend off nobody can sign in";

    TestGame game(WithBackend);
    game.LoadText(kMenu);
    EXPECT_EQ(accountControls(game), "SignInButton\tSIGN IN;");
    game.Do("tap SignInButton\nwait 0.1");
    EXPECT_EQ(accountControls(game), "AchievementsButton\t;LeaderboardsButton\t;");
    EXPECT_TRUE(game.Find("Profile/Portrait/Avatar").Active());
    EXPECT_THAT(game.Do("texts"), HasSubstr(game.Service<GamesService>().DisplayName()));
}

TEST(GamesService, ThePanelReportsMilestonesAndScoresAndOpensTheirScreens) {
    TestGame game(WithBackend);
    game.LoadText(kMenu);
    EXPECT_THAT(game.Do("texts"), HasSubstr("SIGN IN"));
    // The records are stored before the sign-in, which has to report what was achieved earlier.
    // Stage 100 completes its lightweight milestone, while 49 stays one short of the middleweight
    // one at 50.
    game.Do(R"(set saves My_LW_FighterCareer.txt?tag=CareerStage 100
               set saves My_MW_FighterCareer.txt?tag=CareerStage 49
               set obscured Complete_Tournamnet_Rumble 1
               set obscured MultiplayerWins 20
               set obscured MultiplayerLooses 5
               set obscured MultiplayerEvent_diffuculty 30
               set obscured MultiplayerEvent_Started 10
               tap SignInButton
               wait 0.1
               tap AchievementsButton
               until text "4 / " 1
               expect obscured LightweightStage100 1
               expect obscured MiddleweightStage50 absent
               key escape
               wait 0.1
               tap LeaderboardsButton
               until text 2.400 1)");
}

}  // namespace
}  // namespace game
