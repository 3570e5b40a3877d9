// Gear bought for the online fighter on a slow connection, with the game killed in the store once the uploads have
// ended: the next sync brings back what he wore last, not what the first upload carried.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/json/json.h"
#include "server/protocol.h"
#include "support/killed_game.h"
#include "support/live_backend.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"

namespace game {
namespace {

/// Passes every request on to the backend, and holds the replies to the online fighter's uploads while told to, as a
/// slow connection would: the player can buy again before the first upload is answered.
class SlowUploads {
public:
    explicit SlowUploads(std::string backend)
        : backend(std::move(backend)), relay([this](const std::string& request) { return Pass(request); }) {}
    ~SlowUploads() { Hold(false); }

    void Hold(bool hold) {
        {
            const std::lock_guard lock(mutex);
            holding = hold;
        }
        released.notify_all();
    }
    /// The uploads that have reached the relay, and those that it has answered.
    int Uploads() {
        const std::lock_guard lock(mutex);
        return uploads;
    }
    int Answered() {
        const std::lock_guard lock(mutex);
        return answered;
    }
    const std::string& Address() const { return relay.Address(); }

private:
    std::optional<std::string> Pass(const std::string& request) {
        const std::size_t pathStart = request.find(' ') + 1;
        const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        const bool upload = path == server::kOnlineFighterUploadPath;
        if (upload) {
            std::unique_lock lock(mutex);
            ++uploads;
            released.wait(lock, [this] { return !holding; });
        }
        std::optional<engine::Form> form;
        if (request.starts_with("POST ")) form = engine::DecodeForm(request.substr(request.find("\r\n\r\n") + 4), 64);
        const engine::HttpReply reply = PostTo(backend, path, std::move(form));
        if (upload) {
            const std::lock_guard lock(mutex);
            ++answered;
        }
        return reply.error.empty() ? ScriptedServer::Reply(reply.body, reply.status) : ScriptedServer::Reply("", 502);
    }

    std::string backend;
    std::mutex mutex;
    std::condition_variable released;
    bool holding = false;
    int uploads = 0;
    int answered = 0;
    ScriptedServer relay;
};

std::string Worn(KilledGame& game) {
    const auto answer = game.Ask("get saves \"My_Multiplayer_Fighter.txt?tag=Gloves_Name\"");
    return answer && !answer->empty() ? std::string(engine::Trim(answer->back())) : "";
}

TEST(OnlineGearKilled, GlovesBoughtWhileAnUploadIsInFlightAreWornAfterTheNextSync) {
    LiveBackend backend;
    SlowUploads connection(backend.Address());
    const engine::Json account = *engine::ParseJson(PostTo(backend.Address(), server::kOnlineLoginPath,
                                                           engine::Form{{server::kUserIdField, "proof-Dresser"},
                                                                        {server::kOnlineLoginIdField, "proof-Dresser"},
                                                                        {server::kOnlineLoginNameField, "Dresser"},
                                                                        {server::kOnlineCountryField, "CORVANE"}})
                                                        .body);
    const engine::Form identity{{server::kOnlineUserIdField, std::to_string(account["id"].get<int>())},
                                {server::kOnlineKeyField, account["api_key"].get<std::string>()}};
    const TempDir profile;
    ASSERT_TRUE(SetUpProfile(OfflineGame(profile.Path()),
                             fmt::format("until text PRIVACY 2\ntap DECLINE\nuntil scene MainMenu 60\n"
                                         "set obscured Gold 1000000\nset obscured !MP_USERID {}\n"
                                         "set obscured !MP_KEY \"{}\"\nset obscured !MP_USERNAME \"Dresser\"\n"
                                         "set obscured !MP_LoggedIn 1\n"
                                         "set obscured Multiplayer_DivisionPromotion_Rookie_Claimed \"CLAIMED\"\n"
                                         "wait 0.1",
                                         identity[0].value, identity[1].value)));
    const std::vector<std::string> flags{"--headless", "--backend", connection.Address(), "--profile", profile.Path(),
                                         "--script",   "-"};

    std::string first, last;
    int synced = 0;
    {
        KilledGame game(flags);
        ASSERT_TRUE(
            game.Ask("wait 0.5\nload Multiplayer\nuntil text \"Data Synced!\" 60\nwait 1\ntap CUSTOMIZE\n"
                     "until scene MultiplayerCustomization 5\nwait 0.5\ntap STORE\nuntil scene LookStore 5\nwait 0.5\n"
                     "tap \"GEAR STORE\"\nuntil scene EquipmentStore 5\nwait 0.5"));
        // A sync that finds no fighter on the server has sent him already; the store's uploads come after it.
        synced = connection.Uploads();
        connection.Hold(true);
        ASSERT_TRUE(game.Ask("tap GlovesGrid/Item1\ntap GlovesShelf/Purchase/BuyButton\nkey escape"));
        first = Worn(game);
        for (int poll = 0; poll < 100 && connection.Uploads() == synced; ++poll) ASSERT_TRUE(game.Ask("wait 0.1"));
        ASSERT_EQ(connection.Uploads(), synced + 1);
        // Two more pairs, bought while the first pair's upload waits for its answer.
        ASSERT_TRUE(game.Ask("tap GlovesGrid/Item2\ntap GlovesShelf/Purchase/BuyButton\nkey escape"));
        ASSERT_TRUE(game.Ask("tap GlovesGrid/Item3\ntap GlovesShelf/Purchase/BuyButton\nkey escape"));
        last = Worn(game);
        ASSERT_NE(first, last);
        connection.Hold(false);
        for (int poll = 0; poll < 50 && connection.Answered() < synced + 2; ++poll) ASSERT_TRUE(game.Ask("wait 0.1"));
        // Long enough for an upload more, and for the disk to have the store's last frame.
        ASSERT_TRUE(game.Ask("wait 1"));
        game.KillAfter(std::chrono::milliseconds(0));
        while (game.Ask("wait 0.05")) {
        }
        ASSERT_TRUE(game.Killed());
    }
    // One upload more carried both purchases made while the first was in flight.
    EXPECT_EQ(connection.Uploads(), synced + 2);
    EXPECT_NE(PostTo(backend.Address(), server::kOnlineProfilePath, identity)
                  .body.find(fmt::format(R"("Gloves_Name":"{}")", last)),
              std::string::npos);

    KilledGame visit(flags);
    ASSERT_TRUE(visit.Ask("wait 0.5\nload Multiplayer\nuntil text \"Data Synced!\" 60\nwait 0.5"));
    EXPECT_EQ(Worn(visit), last);
    visit.Ask("quit");
}

}  // namespace
}  // namespace game
