/*
 * Sends script commands to a test game and checks what the service scripts leave behind: wallet
 * balances, the last address handed on and the copied text.
 */
#include <gmock/gmock.h>

#include "engine/platform/clipboard.h"
#include "game/economy/wallet.h"
#include "game/services/links.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
namespace {

constexpr const char* kTools = R"([
  {name: Gift, PreregisterScript: {}},
  {name: Share, ShareLink: {}},
  {name: Link, OpenUrl: {}},
  {name: Rating, OpenUrl: {RateBannerBool: true}}])";

TEST(PreregistrationGift, PaysOnceThroughARestart) {
    TestGame game;
    CreateLightweight(game.World());
    game.LoadText(kTools);
    game.Do("set obscured Gold 100\ncall PreregisterScript.PreRegisterReward");
    game.Restart();
    game.LoadText(kTools);
    // The script is a fresh one after the restart, so only what the first call stored can hold
    // back a second payment.
    game.Do("call PreregisterScript.PreRegisterReward");
    const Wallet wallet(game.Service<engine::Storage>());
    // The 100 set above and one gift of 500 make 600; a second gift would make 1100.
    EXPECT_EQ(wallet.Balance(Currency::Gold), 600);
    EXPECT_EQ(wallet.Balance(Currency::AbillityPoints), 100);
    EXPECT_EQ(wallet.Balance(Currency::MultiplayerAbillityPoints), 50);
}

TEST(Links, OpenOnlyWebAddressesAndSendStoreLinksToTheGamesPage) {
    TestGame game;
    game.LoadText(kTools);
    const std::string page = GamePageAddress(game.World());
    ASSERT_TRUE(page.starts_with("https://"));
    // The order counts: the store link comes last before the refused addresses, so `page` is what
    // they must leave in place.
    const std::pair<const char*, std::string> cases[] = {
        {"https://example.org/news", "https://example.org/news"},
        {"market://details?id=some.game", page},
        // Refused: the last address stays the one handed on.
        {"file:///etc/passwd", page},
        {"javascript:alert(1)", page},
    };
    for (const auto& [address, opened] : cases) {
        game.Do(fmt::format("call Link:OpenUrl.OpenURL_Func \"{}\"", address));
        EXPECT_EQ(LastOpenedLink(game.World()), opened) << address;
    }
    // Link opened addresses above without touching RateIt; only Rating, which has RateBannerBool,
    // sets it.
    game.Do("expect obscured RateIt absent\ncall Rating:OpenUrl.OpenURL_Func https://example.org/rate");
    game.Do("expect obscured RateIt 1");

    game.Do("call ShareLink.ShareLinkAndroid \"Come and box with me\"");
    EXPECT_EQ(game.Service<engine::Clipboard>().Copied(), "Come and box with me");
}

}  // namespace
}  // namespace game
