/*
 * Plays the referral page against a real server::Server, first with games inside the test process
 * and then with the game as a separate program that is killed in the middle of a claim. Players
 * and installs have a temporary profile of their own, while the players of one test share its
 * backend. A code is read from its owner's page and typed into the friend's, so the owner's game
 * has to come first. In the kill test the posts pass through a relay that makes a claim on the
 * backend and withholds the answer; the Gold after the next two starts tells how often it was
 * paid.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>

#include "engine/core/text.h"
#include "engine/platform/clipboard.h"
#include "engine/url/form.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/live_backend.h"
#include "support/process.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::HasSubstr;

// One tap on the button shows the page and calls ReferralSystem.Referral_Init, so Player::Open
// needs no other step to start the page's talk with the backend.
constexpr const char* kPage = R"([
  {name: SignIn, PlayLogin: {}},
  {use: backend/database},
  {name: Canvas, Canvas: {}, children: [
    {use: ui/icon_button, name: ReferralButton, icon: group_add, tap: [show: ReferralPage, ReferralSystem.Referral_Init]}]},
  {use: backend/referral_page}])";

/// A signed-in player on his own profile, with the referral page at hand.
class Player {
public:
    // The hash of the id is padded to 32 hex digits, so two players built with the same id are one
    // account to the backend, each with its own local profile.
    Player(const std::string& backend, const std::string& id, bool withCloudSave = true)
        : game([&](engine::WorldConfig& config) {
              config.profileDir = profile.Path();
              config.backend = backend;
          }) {
        // An id as the games service makes them, and the name shown for it.
        profile.Write("account.yaml",
                      fmt::format("playerId: \"{:0>32x}\"\ndisplayName: {}", std::hash<std::string>{}(id), id));
        game.LoadText(kPage);
        game.Do("set obscured Gold 100");
        // Puts the player's record on the backend. Without it the page answers "Play one match
        // before opening the referral page!", as the newcomer below is told.
        if (withCloudSave) game.Do("call UploadDB.SaveToDatabase\nwait 0.5");
    }

    /// Opens the page and closes what it says.
    std::string Open() {
        // The page is closed first so that Open can be called again while it is still up; each
        // opening is a new request for rewards that are due.
        game.Do("call ReferralPage:Dialog.Close\ntap ReferralButton\nwait 1");
        return Said();
    }
    std::string Said() {
        // The message is read before both dialogs are closed, and the Gold dialog goes with it, so
        // that neither stands in the way of the next step.
        const std::string said = Field("ReferralMessage/Window/Message:Text.text");
        game.Do("call ReferralMessage:Dialog.Close\ncall ReferralGold:Dialog.Close");
        return said;
    }
    std::string OwnCode() { return Field("OwnCode:Text.text"); }
    std::string Redeem(const std::string& code) {
        game.Do(fmt::format("field FriendCode:InputField.text \"{}\"\ncall ReferralSystem.AttemptClaim true\nwait 1",
                            code));
        return Said();
    }
    bool Shows(const std::string& text) { return game.Do("texts").find(text) != std::string::npos; }
    std::string Gold() { return game.Do("get obscured Gold"); }

private:
    std::string Field(const std::string& path) {
        const std::string shown(engine::Trim(game.Do("field " + path)));
        // Strips the quotes around a printed value: "abc" in quotes, five characters, gives abc,
        // and a pair of quotes gives an empty string. A value without a leading quote is returned
        // as it is.
        return shown.size() >= 2 && shown.front() == '"' ? shown.substr(1, shown.size() - 2) : shown;
    }

public:
    // Declared before the game, because the game's config takes its path during construction, and
    // the directory must still be there when the game is destroyed.
    TempDir profile;
    TestGame game;
};

class ReferralPage : public testing::Test {
protected:
    TempDir data;
    server::Server backend{{.data = data.Path()}};
};

TEST_F(ReferralPage, AFriendRedeemsACodeOnceAndItsOwnerIsPaidOnce) {
    Player owner(backend.Address(), "owner");
    owner.Open();
    const std::string code = owner.OwnCode();
    ASSERT_EQ(code.size(), 8u);
    EXPECT_EQ(owner.Redeem(code), "You can't use your own referral code!");
    // The page knows the owner's own code by its exact letters; in lower case it is refused as
    // invalid instead.
    EXPECT_EQ(owner.Redeem(engine::ToLower(code)), "Invalid referral code!");

    Player friendly(backend.Address(), "friend");
    friendly.Open();
    EXPECT_EQ(friendly.Redeem(""), "Please enter a referral code!");
    EXPECT_EQ(friendly.Redeem(code), "Reward claimed successfully!");
    // The 100 Gold that every Player starts with, and 100 for the code. The second attempt below
    // must leave it at 200.
    EXPECT_EQ(friendly.Gold(), "200");
    EXPECT_TRUE(friendly.Shows("YOU HAVE REDEEMED A CODE"));
    friendly.Redeem(code);
    EXPECT_EQ(friendly.Gold(), "200");

    // Opening the page is what pays the owner: 100 and 100 for the one friend make 200, and the
    // next opening finds nothing due.
    owner.Open();
    EXPECT_EQ(owner.Gold(), "200");
    EXPECT_EQ(owner.Open(), "No rewards available yet, share to more friends and try again later!");
    EXPECT_EQ(owner.Gold(), "200");

    owner.game.Do("call ReferralSystem.ShareReferralLink");
    EXPECT_THAT(owner.game.Service<engine::Clipboard>().Copied(), HasSubstr("referral code: " + code + " and get 100"));
}

TEST_F(ReferralPage, TellsWhyItCannotOpenAndPaysNothingWhenTheClaimFails) {
    EXPECT_EQ(Player("off", "nobody", false).Open(), "Please sign in to use this feature!");
    EXPECT_EQ(Player(backend.Address(), "newcomer", false).Open(), "Play one match before opening the referral page!");

    Player owner(backend.Address(), "owner");
    owner.Open();
    Player friendly(backend.Address(), "friend");
    // Opened before the other device redeems, so that this page's view of the account is out of
    // date when it tries the code itself.
    friendly.Open();
    // The same player redeems on another device while this page still offers it: the backend refuses the claim, and
    // nothing is paid.
    Player elsewhere(backend.Address(), "friend");
    elsewhere.Open();
    EXPECT_EQ(elsewhere.Redeem(owner.OwnCode()), "Reward claimed successfully!");
    EXPECT_EQ(friendly.Redeem(owner.OwnCode()), "Something went wrong! Please try again later!");
    EXPECT_EQ(friendly.Gold(), "100");
}

/// Passes every post on to the backend. The next claim, once `holding` is set, is made there, and its answer never
/// comes back: a game killed then has lost the answer to a claim that the backend has made.
class Relay {
public:
    explicit Relay(const std::string& backend)
        : server([this, backend](const std::string& request) -> std::optional<std::string> {
              // In "POST /claim HTTP/1.1" the path starts at 5, after the first space, and runs
              // for 6 characters to the next one. The body starts after the blank line, four
              // characters past its beginning.
              const std::size_t pathAt = request.find(' ') + 1;
              const std::string path = request.substr(pathAt, request.find(' ', pathAt) - pathAt);
              const std::string_view body = std::string_view(request).substr(request.find("\r\n\r\n") + 4);
              const engine::HttpReply reply = PostTo(backend, path, engine::DecodeForm(body, 1000));
              // The post has been made by now, so the backend keeps the claim whose answer is
              // dropped. The path is tested first, so other posts don't use up `holding`, and the
              // exchange lets one claim be held for each time it is set.
              if (path == server::kReferralClaimPath && holding.exchange(false)) {
                  ++held;
                  return std::nullopt;
              }
              return ScriptedServer::Reply(reply.body, reply.status);
          }) {}

    const std::string& Address() const { return server.Address(); }

    // Both the test and the server's handler touch these, hence the atomics. They stand before
    // `server` so that they exist before its handler can run and outlive it.
    std::atomic<bool> holding = false;
    std::atomic<int> held = 0;

private:
    ScriptedServer server;
};

/// A signed-in install of the whole game, run as a program that can be killed.
class Install {
public:
    Install(const Relay& relay, const std::string& id) : relay(relay) {
        profile.Write("account.yaml",
                      fmt::format("playerId: \"{:0>32x}\"\ndisplayName: {}", std::hash<std::string>{}(id), id));
        Process game = Start();
        game.Write(
            "until text PRIVACY 5\ntap DECLINE\nload MainMenu\nwait 2\ncall UploadDB.SaveToDatabase\nwait 1\n"
            "tap ReferralButton\nwait 1\nfield OwnCode:Text.text\n");
        // The last command of the script prints the code, and this takes it as the first line that
        // the game writes.
        code = game.ReadLine();
        Quit(game);
    }

    Process Start() const {
        return Process("ringcraft",
                       {"--headless", "--backend", relay.Address(), "--profile", profile.Path(), "--script", "-"});
    }
    /// Opens the referral page, which pays out what is due, and tells the Gold.
    static int OpenPage(Process& game) {
        game.Write("load MainMenu\nwait 2\ntap ReferralButton\nwait 1\nget obscured Gold\n");
        return std::stoi(game.ReadLine());
    }
    static void Quit(Process& game) {
        game.Write("quit\n");
        game.ReadLine();
    }
    /// Kills the game once the backend has made the claim that `script` starts.
    void KillWhileClaiming(Process& game, Relay& relay, const std::string& script) const {
        // Read before `holding` is set, so that a claim held at once still counts as a change.
        const int before = relay.held;
        relay.holding = true;
        game.Write(script + "\n");
        const auto start = std::chrono::steady_clock::now();
        while (relay.held == before) {
            ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "no claim was made";
            // The answer is thrown away. Asking for it makes each turn of the loop wait until the
            // game has run on a little, so the loop neither spins nor stops the game's progress.
            game.Write("wait 0.05\nget obscured Gold\n");
            game.ReadLine();
        }
        game.Kill();
    }

    const Relay& relay;
    TempDir profile;
    std::string code;
};

TEST_F(ReferralPage, AGameKilledAfterTheBackendHasMadeItsClaimIsPaidThatClaimOnceWhenItAsksAgain) {
    Relay relay(backend.Address());
    Install owner(relay, "owner");
    Install friendly(relay, "friend");
    ASSERT_EQ(owner.code.size(), 8u);

    int gold = 0;
    {
        Process game = friendly.Start();
        gold = Install::OpenPage(game);
        friendly.KillWhileClaiming(game, relay,
                                   fmt::format("field FriendCode:InputField.text \"{}\"\n"
                                               "call ReferralSystem.AttemptClaim true",
                                               owner.code));
    }
    // The first start must collect the 100 of the claim whose answer was lost, and the second must
    // add nothing, so both expect the same sum.
    for (const int again : {1, 2}) {
        Process game = friendly.Start();
        EXPECT_EQ(Install::OpenPage(game), gold + 100) << again;
        Install::Quit(game);
    }

    {
        // The owner's Gold is read without OpenPage, which would already pay him what this part
        // wants to interrupt.
        Process game = owner.Start();
        game.Write("wait 0.1\nget obscured Gold\n");
        gold = std::stoi(game.ReadLine());
        owner.KillWhileClaiming(game, relay, "load MainMenu\nwait 2\ntap ReferralButton");
    }
    for (const int again : {1, 2}) {
        Process game = owner.Start();
        EXPECT_EQ(Install::OpenPage(game), gold + 100) << again;
        Install::Quit(game);
    }
    // One claim held for the friend and one for the owner, whose payout goes to the same path.
    EXPECT_EQ(relay.held, 2);
}

}  // namespace
}  // namespace game
