// Damaged copies of the replies that the main menu reads by itself (the newest version, the promoted game and its
// media, the season pass, the device's stored progress), served in turn by a backend that damages each, while the
// menu starts, syncs the device and claims the season's rewards. Nothing logs an error, leaves a debt or stores a name
// that could leave its save address. The long run stays out of the suite; a short one runs in it, and each fault that
// it found has a small case here.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <mutex>

#include "engine/core/text.h"
#include "engine/json/json.h"
#include "engine/storage/storage.h"
#include "game/backend/device_sync.h"
#include "game/economy/season_pass_rules.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"
#include "game/shell/version_rules.h"
#include "server/protocol.h"
#include "support/live_backend.h"
#include "support/mutator.h"
#include "support/new_player.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

constexpr std::string_view kPlayerId = "0f0e0d0c0b0a09080706050403020100";
const std::vector<std::string> kSyncedKeys{"Gold", "Silver", "Boosts", "Experience", "CurrentGameVersion"};

/// The honest replies: the built-in backend's where it has one worth damaging, and a promotion and a device's record
/// as a real backend would store them.
struct HonestReplies {
    HonestReplies() {
        LiveBackend backend;
        version = backend
                      .Post(server::kMiscPath, Form{{server::kUserIdField, "NoID"},
                                                    {server::kMiscTypeField, std::string(server::kGameVersionType)}})
                      .body;
        // Five stages passed, the first claimed, and the premium row open, so that claims have something to pay.
        Json season = *ParseJson(
            backend.Post(server::kSeasonPassProgressPath, Form{{server::kUserIdField, std::string(kPlayerId)}}).body);
        season["user_progress"]["current_stage"] = 5;
        season["user_progress"]["claimed_free"] = "[0]";
        season["user_progress"]["premium_unlocked"] = 1;
        seasonPass = JsonText(season);

        TestGame played;
        CreateLightweight(played.World());
        played.Do(
            "set obscured Gold 300\nset obscured Silver 40\nset saves My_LW_FighterCareer.txt?tag=CareerStage 12\n"
            "set saves \"ALL_MY_SHORTS.txt?tag=Shorts Teal\" \"Shorts Teal\"");
        Json record = Json::object();
        const std::array texts{ProgressText(played.World(), kSyncedKeys), FightersText(played.World()),
                               MovesText(played.World())};
        for (std::size_t i = 0; i < texts.size(); ++i) record[server::kDeviceSyncTexts[i]] = texts[i];
        deviceRecord = JsonText(Json::array({record}));
    }

    std::string version;
    /// Game 2 is promoted and already launched on this device, with a video offer; the links lead back to the server.
    std::string promotion = "1@2@ADDRESS/store@true@0@0@0@ADDRESS/media/picture.png@3@ADDRESS/media/video.mp4@";
    std::string seasonPass;
    std::string deviceRecord;
};

/// What a reader family is asked for, and its honest reply.
struct Family {
    const char* name;
    /// The start of the request line that asks for it.
    std::string request;
    std::string honest;
};

/// A backend that answers each family's request with a damaged copy of its honest reply, and the rest as a backend
/// that has nothing stored does.
class DamagingBackend {
public:
    DamagingBackend(std::vector<Family> families, std::uint64_t seed)
        : families(std::move(families)),
          mutator(seed),
          server([this](const std::string& request) -> std::optional<std::string> { return Answer(request); }) {}

    const std::string& Address() const { return server.Address(); }
    /// The damaged replies sent since the last call, for a failure's message.
    std::string TakeSent() {
        const std::lock_guard lock(mutex);
        return std::exchange(sent, {});
    }

private:
    std::optional<std::string> Answer(const std::string& request) {
        const std::lock_guard lock(mutex);
        for (const Family& family : families) {
            if (!request.starts_with(family.request)) continue;
            const std::string honest = ReplaceAll(family.honest, "ADDRESS", server.Address());
            const std::string damaged = mutator.Mutate(honest);
            sent += fmt::format("{}: {}\n", family.name, damaged.substr(0, 600));
            return ScriptedServer::Reply(damaged);
        }
        if (request.starts_with("GET ")) return ScriptedServer::Reply("Error: no such file", 404);
        const bool upload = request.find("upload") != std::string::npos;
        return ScriptedServer::Reply(std::string(upload ? server::kSaved : server::kNoRecords));
    }

    std::vector<Family> families;
    std::mutex mutex;
    Mutator mutator;
    std::string sent;
    ScriptedServer server;
};

/// The start of a picture, cut short.
constexpr char kPictureStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0";

std::vector<Family> Families(const HonestReplies& honest) {
    const std::string post = "POST ";
    return {
        {"version", post + std::string(server::kMiscPath), honest.version},
        {"promotion", post + std::string(server::kPromotionCheckPath), honest.promotion},
        {"media", "GET /media/", std::string(std::begin(kPictureStart), std::end(kPictureStart) - 1)},
        {"season pass", post + std::string(server::kSeasonPassProgressPath), honest.seasonPass},
        {"device sync", post + std::string(server::kDeviceSyncGetPath), honest.deviceRecord},
    };
}

/// Names that the readers store must not leave their save address.
std::vector<std::string> UnsafeNames(Storage& stores) {
    std::vector<std::string> unsafe;
    for (const std::string& key : stores.Saves().Keys())
        if (key.find("..") != std::string::npos || std::ranges::count(key, '?') > 1) unsafe.push_back(key);
    return unsafe;
}

/// Rounds of the menu against the damaging backend: each starts the menu, takes the device's stored progress and
/// claims the season's first rewards. Returns what went wrong, with the replies that did it.
std::vector<std::string> FaultsOverDamagedReplies(std::uint64_t seed, int rounds) {
    const HonestReplies honest;
    DamagingBackend backend(Families(honest), seed);
    const TempDir profile;
    profile.Write("account.yaml", fmt::format("playerId: \"{}\"\ndisplayName: Boxer", kPlayerId));
    TestGame game([&](WorldConfig& config) {
        config.profileDir = profile.Path();
        config.backend = backend.Address();
    });
    CreateLightweight(game.World());
    game.Do("set obscured Gold 100\nset obscured Current_Career_Fighter \"My_LW_Fighter\"");
    std::vector<std::string> faults;
    for (int round = 0; round < rounds; ++round) {
        std::string failure;
        try {
            game.Load("MainMenu");
            game.Wait(1.5f);
            game.Do("call DeviceSync.UpdateDB_MainMenu\nwait 2");
            game.Find("SeasonPass").Show();
            game.Do(
                "call SeasonPass:BattlePassSystem.StartBattlePass\nwait 1\n"
                "call SeasonPass:BattlePassSystem.AttemptClaim 1\ncall SeasonPass:BattlePassSystem.AttemptClaim 2\n"
                "call SeasonPass:BattlePassSystem.AttemptClaimPREMIUM 0\nwait 1\nexpect no debt");
        } catch (const std::exception& error) {
            failure = error.what();
        }
        std::vector<std::string> errors = game.World().TakeErrors();
        if (!failure.empty()) errors.push_back(failure);
        for (const std::string& key : UnsafeNames(game.Service<Storage>())) errors.push_back("stored " + key);
        const std::string sent = backend.TakeSent();
        for (const std::string& error : errors) faults.push_back(fmt::format("round {}: {}\n{}", round, error, sent));
        if (!faults.empty()) break;
    }
    return faults;
}

TEST(DamagedMenuReply, ADeviceRecordWithAmountsBelowZeroJunkLevelsOrAnUnknownBodyStoresNone) {
    TestGame game;
    CreateLightweight(game.World());
    game.Do(
        "set obscured Gold 100\nset obscured Silver 7\nset saves My_LW_FighterCareer.txt?tag=CareerStage 12\n"
        "set saves \"ALL_MY_MOVESMy_LW_Fighter.txt?tag=Left Jab\" 3");
    ReadProgress(game.World(), "_SKINS/Gold/-5/Silver/-2147483648/", {"Gold", "Silver"});
    ReadMoves(game.World(), "My_LW_Fighter.txt?tag=Left Jab/-4/My_LW_Fighter.txt?tag=Left Jab/junk/");
    std::string fighters = FightersText(game.World());
    // The career stage follows the fighter's name and texts: a damaged record gives it below zero.
    fighters = ReplaceAll(fighters, "/12/", "/-12/");
    ASSERT_NE(fighters, FightersText(game.World()));
    ReadFighters(game.World(), fighters);
    game.Do(
        "expect no debt\nexpect obscured Gold 100\nexpect obscured Silver 7\n"
        "expect saves My_LW_FighterCareer.txt?tag=CareerStage 12\n"
        "expect saves \"ALL_MY_MOVESMy_LW_Fighter.txt?tag=Left Jab\" 3");
    // A body that the game lacks would leave the fighter unseen on every screen.
    const std::string mesh = FighterFile(game.Service<Storage>(), "My_LW_Fighter")[fighter_tag::kPrefabMeshName].Get();
    ReadFighters(game.World(), ReplaceAll(FightersText(game.World()), "/" + mesh + "/", "/Corner/"));
    game.Load("MainMenu");
    game.Do(fmt::format("expect saves My_LW_Fighter.txt?tag=Prefab_MeshName \"{}\"", mesh));
}

TEST(DamagedMenuReply, ASeasonThatOffersARewardBelowZeroIsUnreadable) {
    const HonestReplies honest;
    ASSERT_TRUE(std::holds_alternative<SeasonProgress>(ReadSeasonReply(honest.seasonPass)));
    for (const auto& [value, below] : {std::pair{"\"free_reward_value\":\"10\"", "\"free_reward_value\":\"-10\""},
                                       {"\"premium_reward_value\":\"30\"", "\"premium_reward_value\":\"-30\""}}) {
        SCOPED_TRACE(below);
        ASSERT_NE(honest.seasonPass.find(value), std::string::npos);
        EXPECT_TRUE(
            std::holds_alternative<UnreadableSeason>(ReadSeasonReply(ReplaceAll(honest.seasonPass, value, below))));
    }
}

TEST(MenuReplyFuzz, AShortRunOfDamagedRepliesDoesNoHarm) {
    EXPECT_THAT(FaultsOverDamagedReplies(1, 12), testing::IsEmpty());
}

TEST(MenuReplyFuzz, TheReadersOfTheSeasonAndTheVersionPayNothingBelowZero) {
    const HonestReplies honest;
    Mutator mutator(7);
    for (int round = 0; round < 4000; ++round) {
        const std::string body = mutator.Mutate(round % 2 ? honest.seasonPass : honest.version);
        SCOPED_TRACE(body.substr(0, 2000));
        CompareVersions("1.0.0", body);
        const SeasonReply reply = ReadSeasonReply(body);
        const auto* progress = std::get_if<SeasonProgress>(&reply);
        if (!progress) continue;
        for (const SeasonStageInfo& stage : progress->stages) {
            EXPECT_GT(stage.requiredWins, 0);
            EXPECT_GE(stage.free.amount, 0);
            EXPECT_GE(stage.premium.amount, 0);
        }
        EXPECT_GE(progress->points, 0);
        EXPECT_GE(progress->currentStage, 0);
        if (testing::Test::HasFailure()) return;
    }
}

class LongMenuReplyFuzz : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, LongMenuReplyFuzz, testing::Range(0, 8));

TEST_P(LongMenuReplyFuzz, DISABLED_NoDamagedReplyDoesHarm) {
    EXPECT_THAT(FaultsOverDamagedReplies(FuzzSeed(100 + GetParam()), 150), testing::IsEmpty());
}

}  // namespace
}  // namespace game
