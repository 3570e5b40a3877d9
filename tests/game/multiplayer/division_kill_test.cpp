// A division change at the hub with the game killed around it: a promotion's Gold and Cash reach the wallet once, the
// backend climbs and pays its points once, and a relegation leaves the device where the backend is.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/json.h"
#include "engine/storage/storage.h"
#include "game/economy/wallet.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_outbox.h"
#include "server/online_tables.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/killed_game.h"
#include "support/live_backend.h"
#include "support/new_player.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using engine::Form;

constexpr int kGold = 1000;
const server::OnlineDivision& kFirst = server::kOnlineDivisions[0];
const server::OnlineDivision& kSecond = server::kOnlineDivisions[1];

/// The game on a profile of its own, signed in to the backend's account.
class Player {
public:
    Player(const std::string& backend, const std::string& name) {
        const engine::Json account = *engine::ParseJson(PostTo(backend, server::kOnlineLoginPath,
                                                               Form{{server::kUserIdField, "proof-" + name},
                                                                    {server::kOnlineLoginIdField, "proof-" + name},
                                                                    {server::kOnlineLoginNameField, name},
                                                                    {server::kOnlineCountryField, "CORVANE"}})
                                                            .body);
        id = std::to_string(account["id"].get<int>());
        key = account["api_key"].get<std::string>();
        identity = {{server::kOnlineUserIdField, id}, {server::kOnlineKeyField, key}};
        address = backend;
        flags = {"--headless", "--backend", backend, "--profile", profile.Path(), "--script", "-"};
    }

    engine::Json Backend() const {
        return *engine::ParseJson(PostTo(address, server::kOnlineProfilePath, identity).body);
    }

    /// Writes the save as the ending of an online bout leaves it: `change` pending in `division`, at `step`.
    void Pending(int division, int step, const std::string& change, int gold, int silver) {
        std::vector<std::string> offline = flags;
        offline[2] = "off";
        KilledGame game(offline);
        const std::string pending = fmt::format(
            "set obscured Gold {}\nset obscured Silver {}\nset obscured !MP_USERID {}\n"
            "set obscured !MP_KEY \"{}\"\nset obscured !MP_USERNAME \"Fighter\"\nset obscured !MP_LoggedIn 1\n"
            "set obscured Multiplayer_DivisionPromotion_{}_Claimed \"CLAIMED\"\n"
            "set obscured {} {}\nset obscured {} {}\nset obscured {} \"{}\"\nwait 0.1",
            gold, silver, id, key, kFirst.name, kDivision.name, division, kDivisionStep.name, step,
            kDivisionChange.name, change);
        ASSERT_TRUE(game.Ask(setUp ? pending : FirstStartToTheMenu(pending)));
        game.Ask("quit");
        setUp = true;
    }

    /// Visits the hub, taps CLAIM at once if `claim`, and is killed `afterMs` later.
    void KilledAtTheHub(bool claim, int afterMs) {
        KilledGame game(flags);
        ASSERT_TRUE(game.Ask("wait 0.5\nload Multiplayer"));
        if (claim) {
            ASSERT_TRUE(game.Ask("until text CLAIM 10"));
        }
        game.KillAfter(std::chrono::milliseconds(afterMs));
        if (claim) game.Ask("tap CLAIM");
        while (game.Ask("wait 0.05")) {
        }
        ASSERT_TRUE(game.Killed());
    }

    /// Visits the hub again, claims what it shows and stays until the backend has heard of it, with `done` true.
    template <typename Done>
    void Revisit(Done done) {
        KilledGame game(flags);
        ASSERT_TRUE(game.Ask("wait 0.5\nload Multiplayer\nwait 1"));
        const std::optional<std::vector<std::string>> shown = game.Ask("texts");
        ASSERT_TRUE(shown);
        if (std::ranges::find(*shown, "CLAIM") != shown->end()) {
            ASSERT_TRUE(game.Ask("tap CLAIM"));
        }
        game.PlayUntil(done);
        // The sync that follows the report brings the backend's standing.
        ASSERT_TRUE(game.Ask("wait 1"));
        game.Ask("quit");
    }

    const std::string& Profile() const { return flags[4]; }

    std::string id, key;
    Form identity;
    std::vector<std::string> flags;

private:
    std::string address;
    TempDir profile;
    bool setUp = false;
};

TEST(DivisionKilled, APromotionPaysOnceAndARelegationHoldsWhereverTheGameStops) {
    LiveBackend backend;
    // Killed on the way in, before the claim, or that long after the tap on CLAIM.
    struct Moment {
        bool claim;
        int afterMs;
    };
    const std::vector<Moment> moments{{false, 20}, {false, 300}, {true, 0},   {true, 10},
                                      {true, 30},  {true, 60},   {true, 150}, {true, 600}};
    for (std::size_t round = 0; round < moments.size(); ++round) {
        const Moment moment = moments[round];
        SCOPED_TRACE(fmt::format("killed {} ms {}", moment.afterMs, moment.claim ? "after CLAIM" : "into the hub"));
        Player player(backend.Address(), fmt::format("Climber{}", round));
        for (int bout = 0; bout < kFirst.stepsRequired; ++bout)
            PostWonBout(backend.Address(), player.id, player.key, 10, fmt::format("{}-won-{}", round, bout));
        const int pointsBefore = player.Backend()["mp_ability_points"];
        ASSERT_NO_FATAL_FAILURE(player.Pending(0, kFirst.stepsRequired, "PROMOTION", kGold, 0));

        ASSERT_NO_FATAL_FAILURE(player.KilledAtTheHub(moment.claim, moment.afterMs));
        {
            engine::Storage stores(player.Profile());
            const int gold = Wallet(stores).Balance(Currency::Gold);
            const int silver = Wallet(stores).Balance(Currency::Silver);
            EXPECT_TRUE((gold == kGold && silver == 0) || (gold == kGold + kSecond.gold && silver == kSecond.cash))
                << "Gold " << gold << ", Cash " << silver << ": the rewards in part";
        }
        ASSERT_NO_FATAL_FAILURE(player.Revisit([&] { return player.Backend()["division_index"] == 1; }));
        {
            engine::Storage stores(player.Profile());
            EXPECT_EQ(Wallet(stores).Balance(Currency::Gold), kGold + kSecond.gold);
            EXPECT_EQ(Wallet(stores).Balance(Currency::Silver), kSecond.cash);
            EXPECT_EQ(kDivision(stores).Get(), 1);
            EXPECT_FALSE(kDivisionChange(stores).Exists());
            EXPECT_EQ(OnlinePostsKept(stores), 0u);
        }
        const engine::Json promoted = player.Backend();
        EXPECT_EQ(promoted["division_index"], 1);
        EXPECT_EQ(promoted["mp_ability_points"], pointsBefore + kSecond.abilityPoints);

        // A lost bout at the foot of the second division drops the account back, and the device follows it.
        PostTo(backend.Address(), server::kOnlineFightPath,
               Form{player.identity[0],
                    player.identity[1],
                    {"mp_fight_status", "0"},
                    {server::kGeneralValuesField, "{}"},
                    {"mp_user_xp", "0"},
                    {"division_step", "0"},
                    {"mp_reputation", "0"},
                    {"mp_ability_points", "0"},
                    {server::kOnlineStageField, "0"},
                    {server::kBoutIdField, fmt::format("{}-lost", round)}});
        const engine::Json relegated = player.Backend();
        ASSERT_EQ(relegated["division_index"], 0);
        ASSERT_NO_FATAL_FAILURE(player.Pending(1, 0, "RELEGATION", kGold + kSecond.gold, kSecond.cash));
        ASSERT_NO_FATAL_FAILURE(player.KilledAtTheHub(false, moment.afterMs));
        ASSERT_NO_FATAL_FAILURE(player.Revisit([] { return true; }));
        engine::Storage stores(player.Profile());
        EXPECT_EQ(kDivision(stores).Get(), 0);
        EXPECT_EQ(kDivisionStep(stores).Get(), relegated["division_step"].get<int>());
        EXPECT_FALSE(kDivisionChange(stores).Exists());
        EXPECT_EQ(Wallet(stores).Balance(Currency::Gold), kGold + kSecond.gold);
        EXPECT_EQ(player.Backend()["mp_ability_points"], pointsBefore + kSecond.abilityPoints);
    }
}

// An online bout is fought by the bot from the hub, and the game is killed that long after its board has settled it: on
// the board, on the way back to the hub, or as the hub sends the result. The result stays kept until the backend has
// it, so the next visit sends what the kill held back, and the backend counts the bout once.
TEST(DivisionKilled, AnOnlineBoutsResultCountsOnceWhereverTheGameStops) {
    LiveBackend backend;
    for (const int killAfterMs : {0, 30, 100, 250, 500, 1000, 2000}) {
        SCOPED_TRACE(fmt::format("killed {} ms after the board settled the bout", killAfterMs));
        Player player(backend.Address(), fmt::format("Boxer{}", killAfterMs));
        ASSERT_NO_FATAL_FAILURE(player.Pending(0, 0, "", kGold, 0));
        {
            KilledGame game(player.flags);
            ASSERT_TRUE(
                game.Ask("wait 0.5\nload MainMenu\nwait 1\nload Multiplayer\nuntil text \"Data Synced!\" 60\nwait 1\n"
                         "tap FIGHT\nuntil text \"CHOOSE A STAGE\" 2\ntap PLAY\nuntil text \"YOUR OPPONENT\" 15\n"
                         "until text STRENGTH 6\ntap FIGHT\nuntil scene MMA_GameScene 10\nbot on"));
            ASSERT_TRUE(game.PlayUntil("StartScript.resultSettled", 1200));
            ASSERT_TRUE(game.Ask("until text \"OFFICIAL RESULT\" 60\nbot off\nuntil text CONTINUE 30"));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            game.Ask("wait 3\ntap CONTINUE\nuntil scene Multiplayer 20\nuntil text \"Data Synced!\" 120");
            while (game.Ask("wait 0.05")) {
            }
            ASSERT_TRUE(game.Killed());
        }
        ASSERT_NO_FATAL_FAILURE(player.Revisit([&] {
            const engine::Json counted = player.Backend();
            return counted["total_wins"].get<int>() + counted["total_lost"].get<int>() > 0;
        }));
        const engine::Json counted = player.Backend();
        const int bouts = counted["total_wins"].get<int>() + counted["total_lost"].get<int>();
        // A kill within the disk's beat of the board takes the settled frame back whole: then nothing was paid.
        EXPECT_LE(bouts, 1);
        const bool won = counted["total_wins"] == 1;
        engine::Storage stores(player.Profile());
        EXPECT_EQ(OnlinePostsKept(stores), 0u);
        // The device's tally and purse were settled with the kept result, once, or not at all.
        EXPECT_EQ(kOnlineWins(stores).Get(), won ? 1 : 0);
        EXPECT_EQ(Wallet(stores).Balance(Currency::Gold) > kGold, won);
        if (bouts == 0) {
            EXPECT_EQ(Wallet(stores).Balance(Currency::Gold), kGold);
        }
        EXPECT_EQ(counted["total_xp"], won ? server::kOnlineStages[0].experience : 0);
    }
}

// The backend is killed as the player claims a promotion, and started again before his next visit: the claim reaches it
// then, and pays once.
TEST(DivisionKilled, APromotionClaimedWhileTheBackendIsKilledReachesItOnce) {
    KillableServer backend;
    for (const int killAfterMs : {0, 5, 20, 80}) {
        SCOPED_TRACE(fmt::format("the backend killed {} ms after CLAIM", killAfterMs));
        Player player(backend.address, fmt::format("Claimer{}", killAfterMs));
        for (int bout = 0; bout < kFirst.stepsRequired; ++bout)
            PostWonBout(backend.address, player.id, player.key, 10, fmt::format("{}-won-{}", killAfterMs, bout));
        const int pointsBefore = player.Backend()["mp_ability_points"];
        ASSERT_NO_FATAL_FAILURE(player.Pending(0, kFirst.stepsRequired, "PROMOTION", kGold, 0));
        {
            KilledGame game(player.flags);
            ASSERT_TRUE(game.Ask("wait 0.5\nload Multiplayer\nuntil text CLAIM 10"));
            std::jthread killer([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
                backend.Kill();
            });
            ASSERT_TRUE(game.Ask("tap CLAIM\nwait 1"));
            killer.join();
            game.Ask("quit");
        }
        backend.Start();
        ASSERT_NO_FATAL_FAILURE(player.Revisit([&] { return player.Backend()["division_index"] == 1; }));
        engine::Storage stores(player.Profile());
        EXPECT_EQ(Wallet(stores).Balance(Currency::Gold), kGold + kSecond.gold);
        EXPECT_EQ(Wallet(stores).Balance(Currency::Silver), kSecond.cash);
        EXPECT_EQ(kDivision(stores).Get(), 1);
        EXPECT_EQ(OnlinePostsKept(stores), 0u);
        const engine::Json promoted = player.Backend();
        EXPECT_EQ(promoted["division_index"], 1);
        EXPECT_EQ(promoted["mp_ability_points"], pointsBefore + kSecond.abilityPoints);
    }
}

}  // namespace
}  // namespace game
