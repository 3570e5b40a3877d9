/*
 * Runs whole games against a backend and checks what their stores hold after uploads, downloads,
 * restarts and failures. A Device is one install. All devices sign in with the same player id, so
 * whatever one uploads to a server another can download. The fixture tests share a real server
 * whose data directory outlives it, while the plain tests use a scripted server with canned
 * replies, the built-in backend, or none. Scripts drive the game objects, and expectations read
 * the stores, the requests posted or the records built. After a Restart, a test has to open the
 * scene again before it can call UploadDB.
 */
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/storage/save_database.h"
#include "game/backend/backend.h"
#include "game/backend/replies.h"
#include "game/backend/sync/channel.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/moves/fighting_styles.h"
#include "game/services/games_service.h"
#include "game/shell/debug_switch.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/new_player.h"
#include "support/scripted_server.h"
#include "support/stored_values.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;
using testing::HasSubstr;
using Steady = std::chrono::steady_clock;

// Each Device writes this id into its account file, and the log test searches for it literally.
constexpr std::string_view kPlayerId = "000102030405060708090a0b0c0d0e0f";
// The wait gives the requests time to finish, so the next script line sees their result. Tests
// about unfinished requests call the method without it.
constexpr const char* kUploadAll = "call UploadDB.SaveToDatabase\nwait 0.5";
constexpr const char* kDownloadAll = "call UploadDB.SynchronizeWithDB\nwait 0.5";

/// The last part of each path posted to `server` since the last call, the first call counting from now.
auto PostedSinceLastLook(ScriptedServer& server) {
    // The lambda keeps its own count of the requests already seen, and holds the server by
    // reference, so it must not outlive the server. A multiset ignores the order in which parallel
    // uploads arrive but still shows one that was posted twice.
    return [&server, seen = server.Requests().size()]() mutable {
        std::multiset<std::string> paths;
        const std::vector<std::string> requests = server.Requests();
        // The exchange starts the loop at the old count and stores the new one in the same step.
        // With 8 requests seen and 10 now recorded, it visits indexes 8 and 9, and the next call
        // starts at 10.
        for (std::size_t i = std::exchange(seen, requests.size()); i < requests.size(); ++i) {
            // A request starts with its method, a space and the path, so element 1 is the path. Of
            // "/vkr_android/get_values.php" only "get_values.php" is kept.
            const std::string path = Split(requests[i], ' ').at(1);
            paths.insert(path.substr(path.rfind('/') + 1));
        }
        return paths;
    };
}

/// A new install with its starter data, signed in to the one account.
class Device {
public:
    explicit Device(const std::string& backend)
        : game([&](WorldConfig& config) {
              // The callback reads the profile's path while the game is being constructed, so the
              // directory has to exist by then.
              config.profileDir = profile.Path();
              config.backend = backend;
          }) {
        // The account must be on disk before OpenScene signs in. The display name is the same text
        // that the scripted servers send when there is no save, so a mere search for that text in
        // a reply would take this player for a new one.
        profile.Write("account.yaml", fmt::format("playerId: \"{}\"\ndisplayName: No records", kPlayerId));
        CreateLightweight(game.World());
        // A fixed starting balance lets tests recognise an untouched device by its 100 Gold.
        game.Do("set obscured Gold 100");
        OpenScene();
    }

    void OpenScene() { game.LoadText("[{name: SignIn, PlayLogin: {}}, {use: backend/database}]"); }
    Storage& Stores() { return game.Service<Storage>(); }
    std::string Do(const std::string& script) { return game.Do(script); }
    std::string Gold() { return Do("get obscured Gold"); }

    /// Every stored value but the cloud save's own bookkeeping.
    std::map<std::string, StoredValue> Progress() {
        std::map<std::string, StoredValue> values;
        for (const StoreKind kind : {StoreKind::Obscured, StoreKind::Saves})
            for (const std::string& key : Stores().Of(kind).Keys())
                if (!key.starts_with("_C")) values[key] = *Stores().Of(kind).FindValue(key);
        return values;
    }

    // Declared before the game so that it is created first and removed last: the game still writes
    // to its profile while it shuts down.
    TempDir profile;
    TestGame game;
};

class CloudSaveTest : public testing::Test {
protected:
    /// What a further new install would get.
    std::string CloudGold() {
        // The newcomer starts with 100 Gold of its own, so any other figure can only have come
        // from the cloud.
        Device newcomer(address);
        newcomer.Do(kDownloadAll);
        return newcomer.Gold();
    }

    // Ends the server but leaves its data directory, so StartServer brings back the same accounts.
    void StopServer() { backend.reset(); }
    void StartServer() {
        // Reuses the port of the first start, because existing devices were configured with that
        // address. An address ending in ":8123" gives port 8123.
        backend.emplace(server::ServerOptions{.port = *ParseInt(Split(address, ':').back()), .data = data.Path()});
    }

    // The order of these members matters. The server needs the directory, the address needs the
    // running server, and the device needs the address. Destruction runs the other way, so the
    // device can still reach the server as it quits.
    TempDir data;
    std::optional<server::Server> backend{server::ServerOptions{.data = data.Path()}};
    std::string address = backend->Address();
    Device first{address};
};

TEST_F(CloudSaveTest, QuittingSendsAllFourChannelsAndAnEmptyProfileGetsThemBack) {
    Resources& resources = first.game.Service<Resources>();
    // Builds the entry of an owned item, whose name serves as both tag and value: file
    // "ALL_MY_FIGHTERS.txt" and name "Ebbo" give saves "ALL_MY_FIGHTERS.txt?tag=Ebbo" "Ebbo".
    const auto owned = [](std::string_view file, const std::string& name) {
        return fmt::format(R"(saves "{}?tag={}" "{}")", file, name, name);
    };
    const std::string move = StandUpMoveTemplates(resources).back().Name;
    // Each entry is written once and used twice, after "set " on the first device and after
    // "expect " on the second. Spaces, brackets, an ampersand and a non-ASCII letter are included
    // because they have to survive the encoding both ways.
    const std::string values[] = {
        "obscured Gold 4321",
        "obscured MultiplayerAbillityPoints 7",
        "obscured VIP 1",
        R"(saves "ALL_MY_BUFFS.txt?tag=Iron Fist" 3)",
        R"(saves My_LW_Fighter.txt?tag=Power 321.7)",
        R"(saves My_LW_Fighter.txt?tag=ShownName "Zoë [] & No records")",
        R"(saves My_LW_FighterCareer.txt?tag=CareerStage 17)",
        R"(saves Ebbo.txt?tag=Career_Wins 2)",
        R"(saves "MedicalCenter.txt?tag=Level 2" "Built")",
        R"(saves TrainingLevels.txt?tag=Gym 4)",
        fmt::format(R"(saves "ALL_MY_MOVESMy_LW_Fighter.txt?tag={}" 5)", move),
        owned("ALL_MY_FIGHTERS.txt", "Ebbo"),
        owned("ALL_MY_GLOVES.txt", "Bought Gloves"),
        owned("ALL_MY_SHORTS.txt", "Bought Shorts"),
        owned("ALL_MY_HAIRS.txt", "Bought Hair"),
        owned("ALL_MY_GLOVESMy_LW_Fighter.txt", "Won From A Bag"),
        owned("ALL_MY_SHORTSEbbo.txt", "Also From A Bag"),
        owned("My_LW_Fighter_Purchased_Moves.txt", move),
        owned("ALL_MY_COACHESMy_LW_Fighter.txt", AllStyles(resources).back().FightingStyle),
        owned("Ebbo_SpecialReputationItems.txt", "Gold Chain"),
        owned("Ebbo_SpecialReputationItems.txt", "Golden Robe"),
    };
    for (const std::string& value : values) first.Do("set " + value);
    // No upload is called here, so whatever reaches the server was sent by quitting.
    first.game.Restart();

    Device second(address);
    second.Do(kDownloadAll);
    // A failed expect in a script throws. Catching it for each value reports every one that was
    // lost, not just the first.
    for (const std::string& value : values) EXPECT_NO_THROW(second.Do("expect " + value)) << value;
    // A special item of the catalogue brings its reputation; one that it lacks brings none.
    EXPECT_EQ(second.Do(R"(get saves "Ebbo_SpecialReputationItems.txt?tag=Golden Robe_Reputation")"), "90");
    EXPECT_FALSE(second.Stores().Saves().Has("Ebbo_SpecialReputationItems.txt?tag=Gold Chain_Reputation"));
    // Ebbo's file held a single tag; the rest came from his template.
    EXPECT_EQ(second.Do("get saves Ebbo.txt?tag=Surname"),
              FighterTemplate(second.game.Service<Resources>(), "Ebbo").Surname);
}

TEST_F(CloudSaveTest, StarterDataNeverGoesOverARealSave) {
    first.Do(std::string("set obscured Gold 900\n") + kUploadAll);
    {
        // The second device uploads without downloading first, so it holds nothing but starter
        // data. The block ends its life, and with it anything it might send on quitting, before
        // the cloud is read.
        Device second(address);
        second.Do(kUploadAll);
    }
    EXPECT_EQ(CloudGold(), "900");
}

TEST_F(CloudSaveTest, ProgressMadeOfflineIsUploadedByTheNextDownloadInsteadOfBeingOverwritten) {
    first.Do(kUploadAll);
    StopServer();
    // With the server gone the upload fails and _ChangedData stays 1. That mark survives the
    // restart and makes the next download send the 250 instead of taking the older 100.
    first.Do(std::string("set obscured Gold 250\n") + kUploadAll + "\nexpect obscured _ChangedData 1");
    first.game.Restart();

    StartServer();
    first.OpenScene();
    first.Do(kDownloadAll);
    EXPECT_EQ(first.Gold(), "250");
    EXPECT_EQ(CloudGold(), "250");
}

TEST_F(CloudSaveTest, AGameKilledJustAfterAnUploadKeepsItsOwnSaveAndPaysNothingTwice) {
    first.Do(kUploadAll);
    // Reads what the device has noted as acknowledged for the currencies channel, or an empty
    // string while there is no such note. The key is found by its beginning and end, since the
    // part between them is not fixed here.
    const auto acknowledged = [&] {
        const std::vector<std::string> keys = first.Stores().Obscured().Keys("_CloudAcknowledged_");
        const auto currencies =
            std::ranges::find_if(keys, [](const std::string& key) { return key.ends_with("_currencies"); });
        return currencies == keys.end() ? "" : first.Stores().Obscured().Get<std::string>(*currencies);
    };
    const std::string before = acknowledged();
    first.Do(
        "set obscured Gold 250\nset obscured _BattlePassPoints 1\n"
        "call UploadDB.ConnectToDB_GlobalCurrencies_Instant Upload");
    // Stops at the first moment the note differs from the earlier one, which is when the save on
    // disk matters. Five seconds is only the limit for a failing run.
    ASSERT_TRUE(first.game.WaitUntil([&] { return acknowledged() != before && !acknowledged().empty(); }, 5));
    // All that a kill at this moment would leave.
    const std::optional<SaveImage> killed = ReadSave(first.profile.Path() / "save.db");
    ASSERT_TRUE(killed);

    // The callback runs between closing and reopening the game. Putting the image back there
    // discards whatever the orderly shutdown wrote, which a kill would never have written.
    first.game.Restart(0.0, [&] { CreateSave(first.profile.Path() / "save.db", *killed); });
    first.OpenScene();
    first.Do(kDownloadAll);
    // The cloud copy agrees with what the device keeps of the win, so its purse is neither lost nor paid again.
    EXPECT_EQ(first.Do("get obscured Gold\nget obscured _BattlePassPoints"), "250\n1");
    EXPECT_EQ(CloudGold(), "250");
}

TEST_F(CloudSaveTest, AfterABackupStandsInTheDeviceUploadsWhatItHasInsteadOfWhatItLost) {
    first.Do(kUploadAll);
    first.game.Restart();
    // This backup dates from before the win: it holds 100 Gold and no _BattlePassPoints, hence the
    // "100" and "absent" expected below.
    const std::string older = BytesOf(first.profile.Path() / "save-backup.db");
    first.OpenScene();
    first.Do(std::string("set obscured Gold 250\nset obscured _BattlePassPoints 1\n") + kUploadAll);

    first.game.Restart(0.0, [&] {
        first.profile.Write("save-backup.db", older);
        first.profile.Write("save.db", "damaged");
    });
    // Asserted rather than expected, because the rest means nothing unless the damaged save really
    // made the game fall back on the backup.
    ASSERT_EQ(first.Stores().Trouble(), SaveTrouble::RestoredBackup);
    first.OpenScene();
    first.Do(kDownloadAll);
    EXPECT_EQ(first.Do("get obscured Gold\nget obscured _BattlePassPoints"), "100\nabsent");
    EXPECT_EQ(CloudGold(), "100");
    // Once uploaded, the channels agree again, and a later start takes what another device sends.
    first.game.Restart();
    first.OpenScene();
    Device second(address);
    // The second device downloads before it changes anything, so its 7 builds on the cloud's copy
    // and is accepted, unlike the upload of bare starter data in
    // StarterDataNeverGoesOverARealSave.
    second.Do(std::string(kDownloadAll) + "\nset obscured Gold 7\n" + kUploadAll);
    first.Do(kDownloadAll);
    EXPECT_EQ(first.Gold(), "7");
}

TEST_F(CloudSaveTest, AnUnchangedDeviceTakesWhatAnotherHasUploaded) {
    first.Do(kUploadAll);
    Device second(address);
    second.Do(std::string(kDownloadAll) + "\nset obscured Gold 7\n" + kUploadAll);
    first.Do(kDownloadAll);
    EXPECT_EQ(first.Gold(), "7");
}

TEST_F(CloudSaveTest, TheMenusCardShowsTheCareerFighterThatTheMenusDownloadBrings) {
    for (const char* attribute : {"Power", "Health", "Speed", "Stamina", "Defense"})
        first.Do(fmt::format("set saves My_LW_Fighter.txt?tag={} 900", attribute));
    first.Do(kUploadAll);
    Device second(address);
    // Nothing calls the download here; the menu starts it by itself. The card therefore has to
    // refresh once the values arrive, and its total is 5 attributes of 900, or 4500.
    second.game.Load("MainMenu");
    second.Do("wait 3");
    EXPECT_EQ(second.Do("get saves My_LW_Fighter.txt?tag=Power"), "900");
    EXPECT_EQ(second.Do("field Boxer/NameTag/Total:Text.text"), "4500");
}

TEST_F(CloudSaveTest, UploadsOutliveTheirSceneAndDownloadsDoNot) {
    // There is no wait after the call, so the scene is replaced while the upload is still under
    // way. The download below is cut off in the same way and must leave the second device at 100.
    first.Do("set obscured Gold 5\ncall UploadDB.SaveToDatabase");
    first.game.LoadText("- name: Elsewhere");
    first.Do("wait 0.5");

    Device second(address);
    second.Do("call UploadDB.SynchronizeWithDB");
    second.game.LoadText("- name: Elsewhere");
    second.Do("wait 0.5");
    EXPECT_EQ(second.Gold(), "100");
    EXPECT_EQ(CloudGold(), "5");
}

TEST_F(CloudSaveTest, APausePostsAtOnceEvenWhileTimeStandsStill) {
    first.Do(std::string(kUploadAll) + "\nset obscured Gold 6");
    // At scale 0 no game time passes, so an upload that waited on game time would never go out.
    first.game.World().Time().SetScale(0.0f);
    first.game.World().SetPaused(true);
    // Waits on the real clock without stepping the world, which shows that the pause itself posted
    // the request.
    first.game.Service<Http>().WaitUntilIdle(Steady::now() + std::chrono::seconds(5));
    EXPECT_EQ(CloudGold(), "6");
}

TEST(CloudSave, TheBuiltInBackendKeepsItsDataInTheProfile) {
    Device device("");
    device.Do("set obscured Gold 77");
    device.game.Restart();
    // Wiping the store after the restart leaves the backend's copy in the profile as the only
    // source of the 77.
    device.Stores().Obscured().DeleteAll();
    device.OpenScene();
    device.Do(kDownloadAll);
    EXPECT_EQ(device.Gold(), "77");
}

TEST(CloudSave, NoBadReplyChangesASavedValueOrLetsAnUploadThrough) {
    const auto reply = ScriptedServer::Reply;
    const std::string good = R"([{"user_values":{"accountName":"No records","gold":1}}])";
    // A valid reply from which several bad ones are made. Cutting its last 6 characters leaves
    // JSON that ends inside the key "gold", while another entry loses the final byte of the raw
    // HTTP reply. The last two entries pair sound parts with one bad value, such as cash 1 beside
    // gold 1e99, and show that a reply is applied whole or not at all.
    const std::string answers[] = {
        reply("<html>Bad gateway</html>", 200),
        reply("No records", 500),
        reply(good, 503),
        reply(good.substr(0, good.size() - 6), 200),
        reply(good, 200).substr(0, reply(good, 200).size() - 1),
        reply("", 200),
        reply("[]", 200),
        reply("[{}]", 200),
        reply(std::string(100'000, '['), 200),
        reply(R"([{"user_values":{},"fighter_data":{"A":{"Name":"A"}},"fighter_equipment":7}])", 200),
        reply(R"([{"user_values":{"cash":1,"gold":1e99}}])", 200),
    };
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer.substr(0, 150));
        ScriptedServer server([&](const std::string&) { return answer; });
        Device device(server.Address());
        const auto before = device.Progress();
        device.Do(std::string(kDownloadAll) + "\n" + kUploadAll);
        EXPECT_EQ(device.Progress(), before);
        // Four channels are read by the download and four more by the upload, which asks for the
        // cloud's state before it posts. As no answer is usable, all 8 requests are reads and no
        // upload follows.
        EXPECT_EQ(server.Requests().size(), 8u);
        for (const std::string& request : server.Requests()) EXPECT_THAT(request, HasSubstr("/get_"));
    }
}

TEST(CloudSave, APurchaseUploadsWhatItChangedOnce) {
    ScriptedServer server([](const std::string& request) {
        return ScriptedServer::Reply(request.find("/get_") != std::string::npos ? "No records" : "Saved");
    });
    Device device(server.Address());
    device.Do(std::string(kDownloadAll) + "\nset obscured Gold 1000\nset obscured Silver 20000");
    device.game.Load("GoldShop");
    // Lets requests caused by loading the shop finish, so that the count started next covers the
    // purchases alone.
    device.Do("wait 0.5");
    auto posted = PostedSinceLastLook(server);
    using Paths = std::multiset<std::string>;
    // Two quick taps end in a single upload because changes made close together are gathered. The
    // ticket pack touches two channels, so it posts to both. With Gold at 0 the last tap buys
    // nothing and posts nothing.
    const std::pair<const char*, Paths> purchases[] = {
        {"tap PointPacks/Item1\ntap PointPacks/Item1", {"upload.php"}},
        {"tap TicketPacks/Item1", {"upload.php", "upload_fighter.php"}},
        {"set obscured Gold 0\ntap PermanentBoostPacks/Item1", {}},
    };
    for (const auto& [taps, uploads] : purchases) {
        device.Do(std::string(taps) + "\nwait 1");
        EXPECT_EQ(posted(), uploads) << taps;
    }
}

TEST(CloudSave, TheCentresUploadTheSlotsBoughtAndWhatAClaimPaid) {
    ScriptedServer server([](const std::string& request) {
        return ScriptedServer::Reply(request.find("/get_") != std::string::npos ? "No records" : "Saved");
    });
    Device device(server.Address());
    device.Do(std::string(kDownloadAll) + "\nset obscured Gold 1000\nset obscured Blueprints 10");
    // These three values are stored before the scene loads, so Career finds them already set when
    // it starts.
    kCareerFighter(device.Stores()).Set(std::string(kMyLightweight));
    kWelcomePackReceived(device.Stores()).Set(true);
    kCareerExplained(device.Stores()).Set(true);
    device.game.Load("Career");
    device.Do("wait 0.5");
    auto posted = PostedSinceLastLook(server);
    using Paths = std::multiset<std::string>;
    // The steps run in order on one device, and the claim needs the centre unlocked just before
    // it. A claim changes balances but no building, so it alone leaves out
    // upload_user_centers.php.
    const std::pair<const char*, Paths> steps[] = {
        {"call Facilities:BuffCenterSystem.UnlockCenter 1", {"upload.php", "upload_user_centers.php"}},
        {"call Facilities:BuffCenterSystem.ClaimPointsFromCenter 1", {"upload.php"}},
        {"call Facilities:TrainingCenterSystem.BuildCenter 1", {"upload.php", "upload_user_centers.php"}},
        {"call Facilities:GymLevelingSystem.UpgradeTrainingLevel Backyard", {"upload.php", "upload_user_centers.php"}},
    };
    for (const auto& [call, uploads] : steps) {
        device.Do(std::string(call) + "\nwait 1");
        EXPECT_EQ(posted(), uploads) << call;
    }
    // The last upload of the buildings carries both centres' slots and the backyard's level.
    const std::vector<std::string> requests = server.Requests();
    // Searching from the back finds the newest upload of the buildings. Earlier ones were sent
    // before all the steps were done.
    const auto last = std::ranges::find_if(requests.rbegin(), requests.rend(), [](const std::string& request) {
        return request.find("upload_user_centers") != std::string::npos;
    });
    ASSERT_NE(last, requests.rend());
    EXPECT_THAT(*last, HasSubstr("Unlocked"));
    EXPECT_THAT(*last, HasSubstr("Built"));
    // The body is percent-encoded: %22 is a quote and %3A a colon, so this matches "Backyard":2,
    // the level after one upgrade.
    EXPECT_THAT(*last, HasSubstr("Backyard%22%3A2"));
}

TEST(CloudSave, EachBalanceTravelsInTheChannelThatAPurchaseNamesForIt) {
    Device device("off");
    World& world = device.game.World();
    kCareerFighter(device.Stores()).Set(std::string(kMyLightweight));
    // Coins has to stay the last enumerator for this loop to reach every currency.
    for (int i = 0; i <= static_cast<int>(Currency::Coins); ++i) {
        const auto currency = static_cast<Currency>(i);
        SCOPED_TRACE(NameOf(currency));
        std::vector<Form> before;
        // The records are later looked up by the channel's enum value, so kCloudChannels must list
        // the channels in enum order.
        for (const CloudChannel channel : kCloudChannels) before.push_back(BuildRecords(world, channel));
        Wallet(device.Stores()).Add(currency, 17);
        // Compares two truths for each channel: whether its records changed after adding 17, and
        // whether it is the one named for this currency. A balance carried by two channels fails
        // just as one carried by none.
        for (const CloudChannel channel : kCloudChannels)
            EXPECT_EQ(BuildRecords(world, channel) != before[static_cast<std::size_t>(channel)],
                      ChannelCarrying(currency) == channel)
                << ProtocolOf(channel).name;
    }
}

TEST(CloudSave, AHangingServerHoldsASceneChangeFiveSecondsAndQuittingTwo) {
    // Returning no value means the request is never answered, so only the game's own time limits
    // can end the wait.
    const ScriptedServer server([](const std::string&) { return std::nullopt; });
    Device device(server.Address());
    World& world = device.game.World();
    // The mark is cleared as soon as the upload starts, before any answer. Quitting must set it
    // again, as the last line of this test expects.
    device.Do("set obscured _ChangedData 1\ncall SaveToDB.SaveThenLoadScene Gallery\nexpect obscured _ChangedData 0");
    // Four whole seconds must pass without a scene change. Steps of 0.05 then find the moment to
    // within the 0.2 allowed, and the limit of 9 seconds ends the loop if the change never comes.
    for (int second = 0; second < 4; ++second) world.Step(1.0f);
    EXPECT_EQ(world.SceneName(), "Test");
    while (world.SceneName() == "Test" && world.Time().RealNow() < 9.0) world.Step(0.05f);
    EXPECT_NEAR(world.Time().RealNow(), 5.0, 0.2);

    const Steady::time_point start = Steady::now();
    device.game.Restart();
    // Quitting may wait 2 seconds for the server; the margin up to 4 covers the rest of the
    // restart.
    EXPECT_LT(Steady::now() - start, std::chrono::seconds(4));
    device.Do("expect obscured _ChangedData 1");
}

TEST(CloudSave, NamesFromAReplyNeverBecomeOtherAddresses) {
    Device device("off");
    World& world = device.game.World();
    auto expected = device.Progress();
    // Starting from a genuine record and swapping only the fighter's name makes sure that the name
    // alone is the reason for a refusal.
    const std::string fighters = BuildRecords(world, CloudChannel::Fighters).front().value;
    // Names become part of a storage key, with "?tag=" separating file and tag. A name that
    // contains the separator would write to a different value, and an empty one would leave the
    // key without its name.
    for (const char* name : {"", "Current_GameMode.txt?tag=Name"})
        RestoreRecords(world, CloudChannel::Fighters,
                       R"([{"fighter_data":)" + ReplaceAll(fighters, kMyLightweight, name) + "}]");
    // Bad entries are dropped one by one rather than with the whole reply: "" and "x?tag=y" go,
    // while "Level 9" is stored. An empty list where an object could stand does no harm.
    RestoreRecords(world, CloudChannel::Facilities,
                   R"([{"buff_center":{"":"a","x?tag=y":"b","Level 9":"c"},"training_levels":[]}])");
    RestoreRecords(world, CloudChannel::Equipment, R"([{"fighter_equipment":{"global_hairs":[],
        "fighter_equipment":{"":{"gloves":{"a":"a"}},"A?tag=":{"shorts":{"a":"a"}},"B":{"gloves":{"":""}}},
        "fighter_moves":{"B":{"moves":{"Jab":{"move_name":"x?tag=","level":1}}}}}}])");
    // The one value all these replies may add; anything else that differs is a name that slipped
    // through.
    expected["buffcenter.txt?tag=Level 9"] = "c";
    EXPECT_EQ(device.Progress(), expected);
}

TEST(CloudSave, ADownloadAddsToWhatTheDeviceOwnsAndReplacesOnlyTheLevelsItCarries) {
    Device device("off");
    World& world = device.game.World();
    device.Do(R"(set saves "ALL_MY_GLOVES.txt?tag=Mine" "Mine"
                 set saves "ALL_MY_MOVESMy_LW_Fighter.txt?tag=Jab" 5
                 set saves "MedicalCenter.txt?tag=Level 0" "Old"
                 set saves "MedicalCenter.txt?tag=Level 3" "Kept")");
    // Owned items are merged, so "Mine" stays beside "Theirs". A move's level is replaced even by
    // a lower one, here 5 by 3.
    EXPECT_TRUE(RestoreRecords(world, CloudChannel::Equipment, R"([{"fighter_equipment":{
        "global_equipment":[{"gloves":{"Theirs":"Theirs"},"shorts":[]}],
        "fighter_moves":{"My_LW_Fighter":{"moves":{"Jab":{"move_name":"Jab","level":3}}}}}}])"));
    // The reply names Level 0 only, so that slot changes from "Old" to "New" while Level 3 keeps
    // its value.
    EXPECT_TRUE(RestoreRecords(world, CloudChannel::Facilities, R"([{"medical_center":{"Level 0":"New"}}])"));
    EXPECT_EQ(device.Do(R"(get saves "ALL_MY_GLOVES.txt?tag=Mine"
                           get saves "ALL_MY_GLOVES.txt?tag=Theirs"
                           get saves "ALL_MY_MOVESMy_LW_Fighter.txt?tag=Jab"
                           get saves "MedicalCenter.txt?tag=Level 0"
                           get saves "MedicalCenter.txt?tag=Level 3")"),
              "Mine\nTheirs\n3\nNew\nKept");
}

TEST_F(CloudSaveTest, APlayerNamedNoRecordsIsKnownAndTheIdStaysOutOfTheLog) {
    Backend& client = first.game.Service<Backend>();
    // Posts the request and keeps the game running until the reply is in, for at most 5 seconds.
    const auto ask = [&] {
        const auto call = client.PostAsPlayer("/vkr_android/get_values.php");
        first.game.WaitUntil([&] { return call->Done(); }, 5);
        return call->Reply();
    };
    // Nothing has been uploaded yet, so the account is new. After the upload the reply holds the
    // display name "No records" and must still count as a known player.
    EXPECT_EQ(ReadAccountCheck(ask()).finding, AccountCheck::Finding::NewPlayer);
    first.Do(kUploadAll);
    const HttpReply reply = ask();
    EXPECT_EQ(ReadAccountCheck(reply).finding, AccountCheck::Finding::KnownPlayer);
    EXPECT_THAT(client.ForLog(reply), testing::AllOf(HasSubstr("gold"), testing::Not(HasSubstr(kPlayerId))));
}

TEST(CloudSave, OnlyADeveloperReplyOpensTheLogPanelAndTheConsole) {
    constexpr const char* kNotice = "Dev (Log) Mode Enabled!";
    // Only the body "1" opens the panel, with a trailing newline tolerated. Other digits and an
    // empty body count as no.
    const std::pair<const char*, bool> replies[] = {
        {"1", true}, {"1\n", true}, {"0", false}, {"2", false}, {"", false}};
    for (const auto& [body, opens] : replies) {
        SCOPED_TRACE(body);
        ScriptedServer server([body](const std::string&) { return ScriptedServer::Reply(body); });
        Device device(server.Address());
        device.Do("call UploadDB.CheckIfDev\nwait 0.3");
        EXPECT_EQ(device.game.Service<DebugSwitch>().on, opens);
        EXPECT_EQ(device.Do("texts").find(kNotice) != std::string::npos, opens);
        if (opens) {
            // Tapping the notice must close it, so its text is gone from the screen afterwards.
            EXPECT_EQ(device.Do(fmt::format("tap \"{}\"\ntexts", kNotice)).find(kNotice), std::string::npos);
        }
    }
}

TEST(CloudSave, RefusesToSendTheIdInTheClearBeyondLoopback) {
    // Building the game must succeed with this setting. The refusal comes when the Backend service
    // is first asked for, before any request could carry the id.
    TestGame game([](WorldConfig& config) { config.backend = "http://saves.example.org"; });
    EXPECT_ANY_THROW(game.Service<Backend>());
}

}  // namespace
}  // namespace game
