/*
 * Tests the check that keeps an older game out of online play, first as a bare comparison of
 * version texts and then against a real server that names the newest version. The gate asks the
 * server when its scene loads, so the tests wait before they look at the panel or try to go
 * online. An older game is shown the update panel and stays where it is.
 */
#include "game/shell/version_rules.h"

#include <gmock/gmock.h>

#include "server/server.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

TEST(VersionRules, ComparePartByPartAsNumbers) {
    using std::strong_ordering;
    // Missing parts count as 0, so 1.2 equals 1.2.0, and parts compare as numbers, so 10 is more
    // than 9. A letter, an empty part, a minus sign or an empty text on either side gives no order
    // at all, which callers must handle apart from less or greater.
    const std::tuple<const char*, const char*, std::optional<strong_ordering>> cases[] = {
        {"1.10", "1.9.5", strong_ordering::greater},
        {"1.2", "1.2.0", strong_ordering::equal},
        {"1.2.3", "1.2.4", strong_ordering::less},
        {"2", "1.99.99", strong_ordering::greater},
        {"1.2.x", "1.2", std::nullopt},
        {"1..2", "1.2", std::nullopt},
        {"1.2", "", std::nullopt},
        {"1.-1", "1.0", std::nullopt},
    };
    for (const auto& [a, b, order] : cases) EXPECT_EQ(CompareVersions(a, b), order) << a << " " << b;
}

constexpr const char* kScreen = "[{use: shell/scene_loader}, {use: shell/version_gate}]";

/// The gate's screen, asking a backend that names `newest` (empty: the game's own version) as the newest version.
struct GateScreen {
    explicit GateScreen(const std::string& newest)
        : backend({.data = data.Path(), .gameVersion = newest}),
          game([&](engine::WorldConfig& config) { config.backend = backend.Address(); }) {
        game.LoadText(kScreen);
        game.Wait(1);
    }

    // The order of these members matters. The server is built on the directory's path and the game
    // on the server's address, and destruction runs backwards, so the game ends before its server
    // and the server before its files.
    TempDir data;
    server::Server backend;
    TestGame game;
};

TEST(VersionGate, LetsOnlyAGameThatIsNotOlderOnToTheOnlineScene) {
    // 1.x cannot be compared. It does not bring up the update panel, which is for 99.0 alone, yet
    // it keeps the player out just as an older game would be.
    const std::pair<std::string, bool> cases[] = {{"", true}, {"0.0.1", true}, {"99.0", false}, {"1.x", false}};
    for (const auto& [newest, letsOn] : cases) {
        GateScreen screen(newest);
        TestGame& game = screen.game;
        // A different mode is stored first, so that Multiplayer below can come only from passing
        // the gate.
        game.Do("set saves Current_GameMode.txt?tag=Name \"QuickFight\"");
        EXPECT_EQ(game.Do("texts").find("An updated version") != std::string::npos, newest == "99.0") << newest;
        game.Do("call CheckVersion.CheckBuildVersion Gallery");
        if (letsOn) {
            game.Do("until scene Gallery 3\nexpect saves Current_GameMode.txt?tag=Name \"Multiplayer\"");
        } else {
            game.Do("wait 2\nexpect scene Test");
            EXPECT_NO_THROW(game.Do(R"(expect text "You need to update to the latest version to play multiplayer!")"));
        }
    }
}

TEST(VersionGate, TheMenusOnlineTileOpensTheHubOnlyForAGameThatIsNotOlder) {
    for (const std::string newest : {"", "99.0"}) {
        TempDir data;
        server::Server backend({.data = data.Path(), .gameVersion = newest});
        TestGame game([&](engine::WorldConfig& config) { config.backend = backend.Address(); });
        game.Load("MainMenu");
        game.Wait(1.5f);
        if (newest.empty()) {
            game.Do("tap OnlineButton\nuntil scene Multiplayer 5");
        } else {
            // For an older game the update panel opens by itself over the menu and has to be
            // closed before the tile can be tapped. The tile must then refuse again, with its own
            // message.
            game.Do("tap UpdatePanel/Window/CloseButton\nwait 0.5\ntap OnlineButton\nwait 2\nexpect scene MainMenu");
            EXPECT_NO_THROW(game.Do(R"(expect text "You need to update to the latest version to play multiplayer!")"));
        }
    }
}

TEST(VersionGate, ShowsBothVersionsToAnOlderGame) {
    GateScreen screen("99.0.1");
    EXPECT_NO_THROW(screen.game.Do("expect text 99.0.1"));
    EXPECT_NO_THROW(screen.game.Do("tap UpdatePanel/Window/CloseButton"));
}

}  // namespace
}  // namespace game
