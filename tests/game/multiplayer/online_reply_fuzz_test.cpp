// Damaged copies of the online backend's real replies, fed to every reader of them in the game and then written into
// the stores as the hub does: nothing crashes, no remote text becomes a path, no reward or profile leaves a debt.
// The long run stays out of the suite; a short one runs in it, and each fault that it found has a small case here.

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/json/json.h"
#include "engine/storage/storage.h"
#include "engine/url/form.h"
#include "game/multiplayer/club_replies.h"
#include "game/multiplayer/member_look.h"
#include "game/multiplayer/online_profile.h"
#include "server/endpoints.h"
#include "server/online_store.h"
#include "server/protocol.h"
#include "server/request.h"
#include "support/mutator.h"
#include "support/new_player.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Form;
using engine::Json;
using engine::ReplaceAll;

// Tuesday 2026-03-03 12:00 UTC.
constexpr std::int64_t kTuesdayNoon = 1'772'539'200;

/// The replies of a real online backend to two players in one club, who fought and saw a ladder close.
class HonestReplies {
public:
    // Every step runs here, in order: the fighter, club and bouts must be on the backend before
    // the clock moves, and the replies are gathered only after that.
    HonestReplies() {
        // The lambda reads `now` through `this` at each call, so changing the member moves the
        // backend's clock. It also ties the context to this object's address.
        context.emplace(server::OnlineContext{*store, std::string(64, 's'), [this] { return now; }});
        AddOnline(endpoints, *context);
        AddOnlineResults(endpoints, *context);
        const Form ann = SignIn("ann"), bob = SignIn("bob");
        Post(server::kOnlineFighterUploadPath,
             With(ann, {{server::kOnlineFighterField,
                         R"({"My_Multiplayer_Fighter":{"ShownName":"Ann","Surname":"Lee","Health":200.5,)"
                         R"("Reputation":7,"Hair_Name":"Bun","ColorEnum":2,"Fat":0.5}})"},
                        {"mp_reputation", "40"},
                        {"mp_ability_points", "12"}}));
        const Json club = *engine::ParseJson(Post(server::kClubCreatePath, With(ann, {{"club_name", "Night Owls"},
                                                                                      {"country", "CORVANE"},
                                                                                      {"logo", "Starter1"},
                                                                                      {"avatar", "Avatar2"},
                                                                                      {"join_rule", "0"}})));
        // The reply gives the id as a number, while forms carry text, so it is converted once for
        // the requests below.
        const std::string clubId = std::to_string(club.at(0)["club_id"].get<int>());
        Post(server::kClubJoinPath, With(bob, {{"new_mp_club_id", clubId}}));
        // Ann posts two bouts and Bob one, each under its own bout id. The spelled-out `std::pair`
        // fixes the element type for the two braced entries after it.
        for (const auto& [player, bout] : {std::pair{ann, "a1"}, {ann, "a2"}, {bob, "b1"}})
            Post(server::kOnlineFightPath, With(player, {{server::kUserIdField, ""},
                                                         {"mp_fight_status", "1"},
                                                         {server::kGeneralValuesField, "{}"},
                                                         {"mp_user_xp", "10"},
                                                         {"division_step", "0"},
                                                         {"mp_reputation", "3"},
                                                         {"mp_ability_points", "2"},
                                                         {server::kOnlineStageField, "2"},
                                                         {server::kBoutIdField, bout}}));
        // The day's ladder closes, and pays its places.
        now += 86'400;
        // The clock now stands at 1'772'625'600, one day after the start. This reply is dropped;
        // the same request is made again below, and that later reply is the one kept.
        Post(server::kOnlineWonRewardsPath, ann);

        clubs = Post(server::kClubRandomPath, ann);
        members = Post(server::kClubMembersPath, With(ann, {{"club_id", clubId}}));
        board = Post(server::kBoardPath, With(ann, {{"mp_ladder", "a"}}));
        countries = Post(server::kCountryBoardPath, ann);
        ladderRewards = Post(server::kLadderRewardsPath, ann);
        wonRewards = Post(server::kOnlineWonRewardsPath, ann);
        profile = Post(server::kOnlineProfilePath, ann);
        other = Post(server::kOnlineOtherPlayerPath, With(bob, {{"mp_other_user_id", ann[0].value}}));
    }

    std::string clubs, members, board, countries, ladderRewards, wonRewards, profile, other;

private:
    // Encodes the form as a request body and calls the path's handler directly in this process, so
    // a reply is exactly the text that the handler returned.
    std::string Post(std::string_view path, const Form& form) {
        return endpoints.at(path)(server::Request(engine::EncodeForm(form)));
    }
    // The user id must stay the first field of the returned form, because the constructor takes
    // Ann's id from `ann[0]`.
    Form SignIn(const std::string& name) {
        const Json account =
            *engine::ParseJson(Post(server::kOnlineLoginPath, {{server::kUserIdField, "proof-" + name},
                                                               {server::kOnlineLoginIdField, "proof-" + name},
                                                               {server::kOnlineLoginNameField, name},
                                                               {server::kOnlineCountryField, "CORVANE"}}));
        return {{server::kOnlineUserIdField, std::to_string(account["id"].get<int>())},
                {server::kOnlineKeyField, account["api_key"].get<std::string>()}};
    }
    // `form` is a copy, so the caller's sign-in fields stay as they were for the next request.
    // Extra fields go at the end and replace none of the same name.
    static Form With(Form form, const Form& more) {
        form.insert(form.end(), more.begin(), more.end());
        return form;
    }

    std::int64_t now = kTuesdayNoon;
    // Declared before `store`, whose initializer needs the folder's path. Members are destroyed in
    // reverse, so the store is gone before its folder is.
    TempDir folder;
    std::unique_ptr<server::OnlineStore> store = server::OpenOnlineStore("", folder.Path());
    // Empty until the constructor's body fills it. It is declared after `store` and before
    // `endpoints`, so it outlives the handlers registered with it.
    std::optional<server::OnlineContext> context;
    server::Endpoints endpoints;
};

/// The player whose stores the hub writes the replies into.
class Player {
public:
    Player() {
        CreateLightweight(game.World());
        // The online fighter, whose file takes the profile's counts of bouts.
        WriteOnlineFighterRecord(Stores(), "{}");
    }

    engine::Storage& Stores() { return game.World().Service<engine::Storage>(); }

    TestGame game;
};

/// Whatever the reply, the readers neither crash nor hand on a path or an amount below zero, and what the hub writes
/// from it leaves no debt.
void FeedEveryReader(Player& player, const std::string& body) {
    std::vector<ClubEntry> clubs;
    std::string refusal;
    // The status is fixed at 200 so that the damaged body is what gets judged. The refusal text is
    // not checked, since turning a body down is a fine outcome.
    ReadClubs({.status = 200, .body = body}, clubs, refusal);
    for (const ClubEntry& club : clubs)
        for (const std::string* name : {&club.country, &club.logo, &club.avatar}) EXPECT_TRUE(IsPlainName(*name));
    // Where a result is dropped, as here, the reader only has to return without crashing.
    ReadMembers(body);
    for (const bool allTime : {false, true}) ReadBoard(body, allTime);
    ReadCountryBoard(body);
    // A body that can't be read counts as no rewards and passes. `value_or` returns the vector by
    // value, so it lives for the whole loop.
    for (const LadderReward& reward : ReadLadderRewards(body, "d").value_or(std::vector<LadderReward>{})) {
        EXPECT_THAT((std::array{reward.gold, reward.cash, reward.reputation, reward.mp_ability_points}),
                    testing::Each(testing::Ge(0)));
    }
    for (const WonReward& reward : ReadWonRewards(body)) {
        EXPECT_THAT((std::array{reward.gold, reward.cash, reward.reputation, reward.mp_ability_points}),
                    testing::Each(testing::Ge(0)));
    }
    OnlineFighterLook(body, true);
    ReadOnlineProfile(body, false);
    std::optional<OnlineProfile> profile;
    // `profile` is dereferenced only under this verdict; with any other, nothing is written to the
    // stores.
    if (JudgeProfileReply({.status = 200, .body = body}, profile) == SyncVerdict::Profile) {
        EXPECT_TRUE(IsPlainName(profile->country));
        for (const std::string& belt : profile->belts_won_location) EXPECT_TRUE(IsPlainName(belt));
        WinRateText(profile->total_wins, profile->total_lost);
        ApplyOnlineProfile(player.Stores(), *profile);
    }
    // Runs for every body, applied or not. The player is reused between calls, so this checks the
    // sum of what all earlier bodies wrote too.
    player.game.Do("expect no debt");
}

TEST(DamagedOnlineReply, AProfileWithCountsBelowZeroOrPastAnIntLeavesNoDebt) {
    Player player;
    const HonestReplies honest;
    // Each replacement keeps the JSON well formed. A count of 12 becomes -12 in the first case; in
    // the second, `"total_wins":3` becomes `"total_wins":2147483647,"x":3`, which parks the old
    // value under a spare key.
    const std::pair<const char*, const char*> cases[] = {
        {"\"mp_ability_points\":", "\"mp_ability_points\":-"},
        {"\"total_wins\":", "\"total_wins\":2147483647,\"x\":"},
    };
    for (const auto& [field, damaged] : cases) {
        SCOPED_TRACE(damaged);
        // Without the field in the reply, the replacement would change nothing and the case would
        // pass on undamaged text.
        ASSERT_NE(honest.profile.find(field), std::string::npos);
        const std::string body = ReplaceAll(honest.profile, field, damaged);
        // The wins past an int meet the losses in the fighter's count of bouts.
        FeedEveryReader(player, ReplaceAll(body, "\"total_lost\":0", "\"total_lost\":2147483647"));
    }
    // Reads the negative count alone, to pin that it comes out as zero rather than merely leaving
    // no debt.
    const std::optional<OnlineProfile> read =
        ReadOnlineProfile(ReplaceAll(honest.profile, "\"mp_ability_points\":", "\"mp_ability_points\":-"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->mp_ability_points, 0);
    // The two counts add up to 4294967294, which a 32-bit int can't hold, yet the rate must still
    // be one half.
    EXPECT_EQ(WinRateText(INT32_MAX, INT32_MAX), "50.00%");
}

void Fuzz(std::uint64_t seed, int rounds) {
    Player player;
    const HonestReplies honest;
    Mutator mutator(seed);
    const std::string seeds[] = {honest.clubs,         honest.members,    honest.board,   honest.countries,
                                 honest.ladderRewards, honest.wonRewards, honest.profile, honest.other};
    // An empty reply would mean that the backend gave nothing real to damage. A failed assertion
    // leaves only this function.
    for (const std::string& reply : seeds) ASSERT_FALSE(reply.empty());
    for (int round = 0; round < rounds; ++round) {
        // The rounds take the eight replies in turn: round 9 damages `seeds[1]`, the members.
        const std::string body = mutator.Mutate(seeds[round % std::size(seeds)]);
        SCOPED_TRACE(body.substr(0, 2000));
        FeedEveryReader(player, body);
        // The checks inside are non-fatal, so the loop stops itself at the first bad body, while
        // the trace still names it and before later rounds write to the same stores.
        if (testing::Test::HasFailure()) return;
    }
}

TEST(OnlineReplyFuzz, AShortRunOfDamagedRepliesDoesNoHarm) {
    // 400 rounds over eight replies damage each one 50 times, from a fixed seed.
    Fuzz(1, 400);
}

class LongOnlineReplyFuzz : public testing::TestWithParam<int> {};
// The range leaves out its end, so the parameters are 0 to 7.
INSTANTIATE_TEST_SUITE_P(, LongOnlineReplyFuzz, testing::Range(0, 8));

// GoogleTest skips names that begin with `DISABLED_` unless it is told to run disabled tests too,
// which keeps this out of the ordinary suite.
TEST_P(LongOnlineReplyFuzz, DISABLED_NoDamagedReplyDoesHarm) {
    // The parameters give 100 to 107, a different number for each instance, and 5000 rounds damage
    // each reply 625 times.
    Fuzz(FuzzSeed(100 + GetParam()), 5000);
}

}  // namespace
}  // namespace game
