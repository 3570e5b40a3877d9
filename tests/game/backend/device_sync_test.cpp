/*
 * Checks how a device's progress becomes slash-separated texts, how those texts are read back into
 * the stores, and how the two are exchanged with a backend through DeviceSync. The text tests call
 * the writers and readers directly on a game's world. The sync tests start a game on a temporary
 * profile, call DeviceSync by script and wait: a real server proves the round trip, and scripted
 * ones hand out partial records or deny knowing the device. The kill tests run the game as a
 * process of its own, end it during a sync and then open its profile to see what reached the disk.
 */
#include "game/backend/device_sync.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "game/fighter/roster.h"
#include "game/moves/moves.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/killed_game.h"
#include "support/new_player.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

// The plain values that the text carries after its named sections, written as key and value in
// this order. With nothing stored, a number comes out as 0 and a text as nothing, which gives the
// doubled slash in "CurrentGameVersion//".
const std::vector<std::string> kKeys{"Gold", "CurrentGameVersion"};

TEST(DeviceSyncTexts, AnEmptyAccountListsItsStartersAndEverySection) {
    TestGame game;
    const std::string text = ProgressText(game.World(), kKeys);
    EXPECT_THAT(text, testing::StartsWith("_SKINS/"));
    EXPECT_THAT(text, testing::HasSubstr("/_SHORTS/_HAIRS/_TATTOOS/Gold/0/CurrentGameVersion//"));
}

TEST(DeviceSyncTexts, TheReadersStoreOnlyWhatTheyCanTrust) {
    TestGame game;
    CreateLightweight(game.World());
    game.Do("set obscured !MP_USERID 7\nset obscured Current_Career_Fighter \"My_LW_Fighter\"");
    // Being well formed is not enough to be stored. "!MP_USERID" is not among the listed keys, so
    // it stays 7; Current_Career_Fighter is listed, yet "Ebbo" must not replace the account's own
    // fighter. CurrentGameVersion comes after both and is still taken, so a refused entry does not
    // end the reading.
    ReadProgress(game.World(),
                 "_SKINS/Good Skin/../Bad/_TATTOOS/Ink One/Ink?tag=Two/Ink?Three/Gold/12/!MP_USERID/99/"
                 "Current_Career_Fighter/Ebbo/CurrentGameVersion/9.9/",
                 {"Gold", "CurrentGameVersion", "Current_Career_Fighter"});
    // A listed number with a value that is no number: Gold is expected at 0 afterwards, not at the
    // 12 of the text before.
    ReadProgress(game.World(), "_SKINS/Gold/junk/", {"Gold"});
    game.Do(R"(expect saves "ALL_MY_SKINS.txt?tag=Good Skin" "Good Skin"
expect saves "ALL_MY_TATTOO.txt?tag=Ink One" "Ink One"
expect obscured Gold 0
expect obscured !MP_USERID 7
expect obscured Current_Career_Fighter "My_LW_Fighter"
expect obscured CurrentGameVersion "9.9")");
    EXPECT_EQ(game.Do("get saves ALL_MY_SKINS.txt?tag=../Bad"), "absent");
    EXPECT_EQ(game.Do(R"(get saves "ALL_MY_TATTOO.txt?tag=Ink?Three")"), "absent");

    const std::string move = StandUpMoveTemplates(game.Service<engine::Resources>()).front().Name;
    // Entries are a fighter's file, "?tag=" and a move, followed by the level. The first is stored
    // under its own name with ALL_MY_MOVES in front, at level 3. The two whose file part already
    // holds "?tag" would give a key with a second question mark, and must leave nothing behind.
    ReadMoves(
        game.World(),
        fmt::format("My_LW_Fighter.txt?tag={0}/3/x?tag=y.txt?tag={0}/4/../a.txt?tag=b/5/x?tag.txt?tag={0}/6/", move));
    game.Do(fmt::format(R"(expect saves "ALL_MY_MOVESMy_LW_Fighter.txt?tag={}" 3)", move));
    EXPECT_EQ(game.Do(fmt::format(R"(get saves "ALL_MY_MOVESx?tag=y.txt?tag={}")", move)), "absent");
    EXPECT_EQ(game.Do(fmt::format(R"(get saves "ALL_MY_MOVESx?tag.txt?tag={}")", move)), "absent");
}

TEST(DeviceProgressSync, ADeviceTakesBackTheProgressItSent) {
    TempDir data;
    const server::Server backend({.data = data.Path()});
    // Each call starts a game on the given profile against the same backend. The second profile is
    // a new folder, so the values expected there have to come from the server.
    const auto device = [&](const TempDir& profile) {
        return std::make_unique<TestGame>([&](engine::WorldConfig& config) {
            config.profileDir = profile.Path();
            config.backend = backend.Address();
        });
    };
    // Declared outside the block because the second game's expectations name the same move.
    std::string move;
    {
        // The block ends the first game before the second starts. The profile is declared first so
        // that its folder outlives the game using it.
        const TempDir profile;
        const auto game = device(profile);
        game->Load("MainMenu");
        move = StandUpMoveTemplates(game->Service<engine::Resources>()).front().Name;
        game->Do(fmt::format(R"(set obscured Gold 4321
set saves "ALL_MY_SHORTS.txt?tag=Silk" "Silk"
set saves My_LW_FighterCareer.txt?tag=CareerStage 7
set saves My_LW_Fighter.txt?tag=Surname "Stone"
set saves "ALL_MY_MOVESMy_LW_Fighter.txt?tag={}" 4
call DeviceSync.UpdateDB
wait 2)",
                             move));
    }
    const TempDir profile;
    const auto game = device(profile);
    game->Load("MainMenu");
    game->Do("call DeviceSync.UpdateDB_MainMenu\nwait 2");
    game->Do(fmt::format(R"(expect obscured Gold 4321
expect saves "ALL_MY_SHORTS.txt?tag=Silk" "Silk"
expect saves My_LW_FighterCareer.txt?tag=CareerStage 7
expect saves My_LW_Fighter.txt?tag=Surname "Stone"
expect saves "ALL_MY_MOVESMy_LW_Fighter.txt?tag={}" 4
expect obscured FirstTimeOnline 1)",
                         move));
}

// A record that the backend holds only in part is asked for again every 1.5 s: what it has is taken each time, the
// wallet on screen follows, and once it is whole the sync ends marked and asks no more.
TEST(DeviceProgressSync, AnIncompleteRecordIsAskedForAgainUntilItIsWhole) {
    // This game never meets the backend: it supplies a genuine fighters text and a real move name
    // for the records below.
    TestGame maker;
    CreateLightweight(maker.World());
    const std::string fighters = FightersText(maker.World());
    // Were this text empty, the last record would lack its fighters too, and the sync could not
    // end.
    ASSERT_FALSE(fighters.empty());
    const std::string move = StandUpMoveTemplates(maker.Service<engine::Resources>()).front().Name;
    // An empty text and a missing one differ here: std::nullopt leaves the field out of the row
    // altogether.
    const auto record = [](std::string progress, std::optional<std::string> fighters,
                           std::optional<std::string> others) {
        engine::Json row = engine::Json::object();
        row["DeviceID"] = "stored";
        row["GameProgress"] = std::move(progress);
        if (fighters) row["Fighters"] = *fighters;
        if (others) row["Others"] = *others;
        return engine::JsonText(engine::Json::array({row}));
    };
    // Each of the first three lacks something: the first its progress, the second its fighters,
    // the third the Others field. The fourth has all three texts. The differing Gold tells which
    // record was taken last.
    const std::vector<std::string> records{
        record("", fighters, ""), record("Gold/777/", "", ""), record("Gold/888/", fighters, std::nullopt),
        record("Gold/999/", fighters, fmt::format("My_LW_Fighter.txt?tag={}/3/", move))};
    int asked = 0;
    ScriptedServer backend([&](const std::string& request) -> std::optional<std::string> {
        if (!request.starts_with("POST /wyx/get.php")) return ScriptedServer::Reply("Saved");
        // Requests past the fourth get the whole record again, so a sync that failed to stop would
        // show in the count and not as an index out of range.
        return ScriptedServer::Reply(records[std::min<std::size_t>(asked++, records.size() - 1)]);
    });
    const TempDir profile;
    TestGame game([&](engine::WorldConfig& config) {
        config.profileDir = profile.Path();
        config.backend = backend.Address();
    });
    game.Load("MainMenu");
    // Askings are due at about 0, 1.5, 3 and 4.5 s. The checks fall between them, at 1, 2.5, 4 and
    // 5.5 s, so each sees exactly one more request than the last.
    game.Do("call DeviceSync.UpdateDB_MainMenu\nwait 1");
    EXPECT_EQ(asked, 1);
    EXPECT_NE(game.Do("get obscured Gold"), "777");
    game.Do("wait 1.5\nexpect obscured Gold 777\nexpect text 777");
    EXPECT_EQ(asked, 2);
    // The Gold of a partial record is taken, but FirstTimeOnline, the mark of a finished sync,
    // must still be absent.
    game.Do("wait 1.5\nexpect obscured Gold 888\nexpect obscured FirstTimeOnline absent");
    game.Do("wait 1.5\nexpect obscured Gold 999\nexpect text 999\nexpect obscured FirstTimeOnline 1");
    game.Do(fmt::format(R"(expect saves "ALL_MY_MOVESMy_LW_Fighter.txt?tag={}" 3)", move));
    // Longer than two of the 1.5 s pauses, so another asking would have come by now.
    game.Do("wait 4");
    EXPECT_EQ(asked, 4);
}

// Asked for its record, a device that the backend does not know makes its first one 5 s later, in the first folder.
TEST(DeviceProgressSync, AnUnknownDeviceMakesItsFirstRecordAfterAPause) {
    ScriptedServer backend([](const std::string& request) -> std::optional<std::string> {
        if (request.starts_with("POST /wyx/get.php")) return ScriptedServer::Reply(std::string(server::kNoSuchDevice));
        return ScriptedServer::Reply("Saved");
    });
    // Counts both folders, so that a first record sent to the wrong one is not missed; the last
    // check then shows that the single upload went to "/wyx/".
    const auto uploads = [&] {
        const std::vector<std::string> requests = backend.Requests();
        return std::ranges::count_if(requests, [](const std::string& request) {
            return request.starts_with("POST /wyx/upload.php") || request.starts_with("POST /boxing/upload.php");
        });
    };
    const TempDir profile;
    TestGame game([&](engine::WorldConfig& config) {
        config.profileDir = profile.Path();
        config.backend = backend.Address();
    });
    game.Load("MainMenu");
    // The checks at 4 s and 6 s lie on either side of the 5 s pause.
    game.Do("call DeviceSync.UpdateDB_MainMenu\nwait 4");
    EXPECT_EQ(uploads(), 0);
    game.Do("wait 2");
    EXPECT_EQ(uploads(), 1);
    EXPECT_EQ(
        std::ranges::count_if(backend.Requests(),
                              [](const std::string& request) { return request.starts_with("POST /wyx/upload.php"); }),
        1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// Rounds of a fresh install taking a whole stored record, each killed at a random moment: the Gold, the career stage
/// and the move's level all reach the disk together, or none of them does. Returns the rounds that took it whole.
int KillWhileTakingTheRecord(int kills) {
    TestGame maker;
    CreateLightweight(maker.World());
    // Set before FightersText is called below, so that the text carries stage 7.
    maker.Do("set saves My_LW_FighterCareer.txt?tag=CareerStage 7");
    const std::string move = StandUpMoveTemplates(maker.Service<engine::Resources>()).front().Name;
    engine::Json row = engine::Json::object();
    // Gold, career stage and move level travel in three different texts of the record, so a save
    // cut off between them would show as a mixture.
    row["GameProgress"] = "_SKINS/Gold/4321/";
    row["Fighters"] = FightersText(maker.World());
    row["Others"] = fmt::format("My_LW_Fighter.txt?tag={}/4/", move);
    const std::string record = engine::JsonText(engine::Json::array({row}));
    ScriptedServer backend([&](const std::string& request) -> std::optional<std::string> {
        if (!request.starts_with("POST /wyx/get.php")) return ScriptedServer::Reply("Saved");
        return ScriptedServer::Reply(record);
    });
    // With the same seed the delays before the kills repeat from run to run.
    std::mt19937 random(testing_support::Setting("RINGCRAFT_KILL_SEED", 1));
    int whole = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const TempDir profile;
        const std::vector<std::string> flags{"--headless", "--backend", backend.Address(), "--profile", profile.Path(),
                                             "--script",   "-"};
        // The first start is done beforehand by another process, so the kill falls on a profile
        // that is already set up.
        EXPECT_TRUE(SetUpProfile(flags, FirstStartToTheMenu("wait 0.2")));
        // Both ends are included: the kill may come at once or up to 900 ms after the sync was
        // called, before or after the record is stored.
        const int killAfterMs = std::uniform_int_distribution(0, 900)(random);
        {
            KilledGame game(flags);
            EXPECT_TRUE(game.Ask("load MainMenu\nwait 0.2\ncall DeviceSync.UpdateDB_MainMenu"));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            // Keeps the game running in small steps until it no longer answers, which the next
            // check puts down to the kill.
            while (game.Ask("wait 0.05")) {
            }
            EXPECT_TRUE(game.Killed());
        }
        // Opened after the block has ended the process, so these are the values on disk. A missing
        // one reads as 0, which matches none of 4321, 7 and 4 and so counts as not taken.
        engine::Storage stores(profile.Path());
        const std::array taken{stores.Obscured().Get("Gold", 0) == 4321,
                               stores.Saves().Get("My_LW_FighterCareer.txt?tag=CareerStage", 0) == 7,
                               stores.Saves().Get(fmt::format("ALL_MY_MOVESMy_LW_Fighter.txt?tag={}", move), 0) == 4};
        EXPECT_TRUE(std::ranges::all_of(taken, std::identity{}) || std::ranges::none_of(taken, std::identity{}))
            << "killed after " << killAfterMs << " ms: Gold " << taken[0] << ", stage " << taken[1] << ", level "
            << taken[2];
        // Gold stands for the whole record here, as the check above requires the three to agree.
        whole += taken[0];
    }
    return whole;
}

TEST(DeviceProgressSyncKill, AGameKilledWhileTakingTheStoredProgressTakesAllOfItOrNone) {
    KillWhileTakingTheRecord(3);
}

// GoogleTest skips a DISABLED_ test unless told to run such tests. The number of kills can be set
// from outside and is 60 otherwise.
TEST(DeviceProgressSyncKill, DISABLED_ManyKillsWhileTakingTheStoredProgressTakeAllOfItOrNone) {
    const int kills = testing_support::Setting("RINGCRAFT_KILLS", 60);
    const int whole = KillWhileTakingTheRecord(kills);
    fmt::print("{} kills: {} took the record whole, {} took none of it\n", kills, whole, kills - whole);
    // If each kill came too early, "none of it" would hold every time and prove nothing about a
    // record being stored.
    EXPECT_GT(whole, 0) << "no kill came after the record was taken";
}

}  // namespace
}  // namespace game
