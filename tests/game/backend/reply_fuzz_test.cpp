// Damaged copies of real replies, fed to every reader of the backend's replies and then to the screens that show
// what they stored. The long run stays out of the suite; each fault that it found has a small case here.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "game/backend/replies.h"
#include "game/backend/sync/channel.h"
#include "game/economy/facility_records.h"
#include "game/moves/move_records.h"
#include "server/protocol.h"
#include "support/mutator.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

/// A player with a fighter, some money and career progress, and no backend.
class Player {
public:
    Player() {
        CreateLightweight(game.World());
        game.Do(
            "set obscured Current_Career_Fighter \"My_LW_Fighter\"\nset obscured Gold 100\n"
            "set obscured Silver 2500\nset saves My_LW_FighterCareer.txt?tag=CareerStage 3");
    }

    /// The reply to a download of the channel: one row, each field's value as the device would upload it.
    std::string Reply(CloudChannel channel) {
        std::string row;
        for (const auto& [field, value] : BuildRecords(game.World(), channel))
            row += fmt::format("{}\"{}\":{}", row.empty() ? "" : ",", field, value);
        return "[{" + row + "}]";
    }

    TestGame game;
};

/// Whatever the reply, the readers neither crash nor leave the player in debt.
void FeedEveryReader(Player& player, const std::string& body) {
    for (const CloudChannel channel : kCloudChannels) RestoreRecords(player.game.World(), channel, body);
    for (const int status : {200, 500}) {
        const HttpReply reply{status, body};
        ReadAccountCheck(reply);
        SaysNoRecords(reply);
        Acknowledges(reply);
    }
    player.game.Do("expect no debt");
}

TEST(DamagedReply, ARecordWithADebtOrABodyThatTheGameLacksChangesNothing) {
    Player player;
    const std::string wallet = player.Reply(CloudChannel::Currencies);
    const std::string fighters = player.Reply(CloudChannel::Fighters);
    const std::pair<CloudChannel, std::string> replies[] = {
        {CloudChannel::Currencies, ReplaceAll(wallet, "\"cash\":2500", "\"cash\":-1")},
        {CloudChannel::Currencies, ReplaceAll(wallet, "\"medical_packs\":0", "\"medical_packs\":-2147483648")},
        {CloudChannel::Fighters, ReplaceAll(fighters, "\"TrainingTickets\":0", "\"TrainingTickets\":-3")},
        {CloudChannel::Fighters, ReplaceAll(fighters, "\"Height\":", "\"Height\":-")},
        {CloudChannel::Fighters, ReplaceAll(fighters, "\"Prefab_MeshName\":\"", "\"Prefab_MeshName\":\"../x")},
    };
    for (const auto& [channel, reply] : replies) {
        SCOPED_TRACE(reply);
        ASSERT_NE(reply, channel == CloudChannel::Currencies ? wallet : fighters);
        RestoreRecords(player.game.World(), channel, ReplaceAll(reply, "\"CareerStage\":3", "\"CareerStage\":5"));
        player.game.Do(
            "expect no debt\nexpect obscured Silver 2500\nexpect saves My_LW_FighterCareer.txt?tag=CareerStage 3");
    }
}

TEST(DamagedReply, ALevelBelowZeroLeavesTheStoredLevel) {
    Player player;
    Storage& stores = player.game.World().Service<Storage>();
    const Slot<int> move = kMoveLevel(stores, "My_LW_Fighter", "Left Jab");
    const Slot<int> gym = stores.Saves().File(kTrainingLevelsFile).At<int>("Gym");
    move.Set(2);
    gym.Set(4);
    const std::tuple<CloudChannel, std::string, std::string> cases[] = {
        {CloudChannel::Equipment, "\"level\":2", "\"level\":-2"},
        {CloudChannel::Facilities, "\"Gym\":4", "\"Gym\":-4"},
    };
    for (const auto& [channel, level, below] : cases) {
        const std::string reply = player.Reply(channel);
        SCOPED_TRACE(reply);
        ASSERT_NE(reply.find(level), std::string::npos);
        RestoreRecords(player.game.World(), channel, ReplaceAll(reply, level, below));
        EXPECT_EQ(move.Get(), 2);
        EXPECT_EQ(gym.Get(), 4);
    }
}

class ReplyFuzz : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, ReplyFuzz, testing::Range(0, 8));

TEST_P(ReplyFuzz, DISABLED_NoDamagedReplyCrashesOrLeavesADebt) {
    Player player;
    Mutator mutator(FuzzSeed(GetParam()));
    std::vector<std::string> seeds;
    for (const CloudChannel channel : kCloudChannels) seeds.push_back(player.Reply(channel));
    for (int round = 0; round < 3000; ++round) {
        const std::string body = mutator.Mutate(seeds[round % seeds.size()]);
        SCOPED_TRACE(body.substr(0, 2000));
        FeedEveryReader(player, body);
        // The screens that show what was restored must cope with it too.
        if (round % 100 == 99)
            for (const char* scene : {"MainMenu", "Career", "CharacterScene"}) {
                player.game.Load(scene);
                player.game.Wait(1.0f);
            }
    }
}

}  // namespace
}  // namespace game
