// Damaged posts to every online endpoint, from two signed-in players in one club: each post is taken or refused
// with a reason, a refusal changes neither player's profile, and no count of a profile falls below zero. The long
// run stays out of the suite; a short one runs in it.

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/json/json.h"
#include "engine/url/form.h"
#include "online_endpoints.h"
#include "server/online_tables.h"
#include "server/protocol.h"
#include "server/request.h"
#include "support/mutator.h"

namespace server {
namespace {

using engine::Form;
using engine::Json;

// Tuesday 2026-03-03 12:00 UTC.
constexpr std::int64_t kTuesdayNoon = 1'772'539'200;

// Carries state from round to round: the time, both players, their club and the two generators.
// `Honest` builds good posts from the ids and keys that `SetUp` obtained; `Run` sends one per
// round, mostly damaged, and compares the profiles around it.
class OnlineFuzz : public OnlineEndpoints {
protected:
    struct Player {
        int id = 0;
        std::string key;
    };

    OnlineFuzz() {
        // The lambda reads `now` when it is called, so `Run` moves the server's time just by
        // adding to the field. It has to be set in the constructor, because the base's `SetUp`
        // hands `clock` on to the context.
        clock = [this] { return now; };
    }

    void SetUp() override {
        OnlineEndpoints::SetUp();
        // A skip in the base's `SetUp` returns from that function alone; without this check the
        // sign-ins would go on with `endpoints` still empty.
        if (IsSkipped()) return;
        ann = SignIn("ann");
        bob = SignIn("bob");
        const Json club = *engine::ParseJson(Post(kClubCreatePath, As(ann, {{"club_name", "Night Owls"},
                                                                            {"country", "CORVANE"},
                                                                            {"logo", "Starter1"},
                                                                            {"avatar", "Avatar2"},
                                                                            {"join_rule", "0"}})));
        clubId = std::to_string(club.at(0)["club_id"].get<int>());
        // Bob is a member from the start, so that ann's posts to promote and kick him have
        // somebody to act on.
        Post(kClubJoinPath, As(bob, {{"new_mp_club_id", clubId}}));
    }

    Player SignIn(const std::string& name) {
        const Json profile = *engine::ParseJson(Post(kOnlineLoginPath, {{kUserIdField, "proof-" + name},
                                                                        {kOnlineLoginIdField, "proof-" + name},
                                                                        {kOnlineLoginNameField, name},
                                                                        {kOnlineCountryField, "CORVANE"}}));
        return {profile["id"].get<int>(), profile["api_key"].get<std::string>()};
    }
    static Form As(const Player& player, Form more = {}) {
        Form form{{kOnlineUserIdField, std::to_string(player.id)}, {kOnlineKeyField, player.key}};
        form.insert(form.end(), more.begin(), more.end());
        return form;
    }
    // The reply stays raw text, so that two calls can be compared whole. `Run` does not catch a
    // refusal from here, so both players' ids and keys have to stay good through all its rounds.
    std::string ProfileOf(const Player& player) { return Post(kOnlineProfilePath, As(player)); }

    /// What an honest device of ann's sends to each endpoint, in an order in which most of them are taken.
    std::vector<std::pair<std::string_view, Form>> Honest(int round) {
        // A new id per round keeps an honest result from repeating an earlier bout of the same
        // run; the "-quit" ending makes the post to `kBoutResultPath` a bout of its own.
        const std::string bout = "bout-" + std::to_string(round);
        return {
            {kOnlineLoginPath,
             {{kUserIdField, "proof-ann"}, {kOnlineLoginIdField, "proof-ann"}, {kOnlineCountryField, "CORVANE"}}},
            {kOnlineProfilePath, As(ann)},
            {kOnlineOtherPlayerPath, As(ann, {{"mp_other_user_id", std::to_string(bob.id)}})},
            {kOnlineFighterUploadPath,
             As(ann, {{kOnlineFighterField, R"({"My_Multiplayer_Fighter":{"Health":200.5,"Reputation":7}})"},
                      {"mp_reputation", "40"},
                      {"mp_ability_points", "12"}})},
            {kOnlineCustomizePath,
             As(ann, {{kOnlineFighterField, R"({"My_Multiplayer_Fighter":{"Hair_Name":"Bun"}})"}})},
            {kOnlineUpdateUserPath, As(ann, {{"boxing_device_id", "proof-ann"}, {"fighter_name", "Iron Mike"}})},
            {kOnlineRandomNamesPath, Form{}},
            {kOnlineSlidersPath, As(ann)},
            {kOnlineWonRewardsPath, As(ann)},
            {kOnlineFightPath, As(ann, Joined({{kUserIdField, ""}}, OnlineBoutResult(round % 3 != 0, "1", bout)))},
            {kBoutResultPath,
             {{kBoutUserIdField, std::to_string(ann.id)},
              {kOnlineKeyField, ann.key},
              {"fight_status", "0"},
              {"mxp", "0"},
              {kBoutIdField, bout + "-quit"}}},
            {kOnlineDivisionChangePath, As(ann, {{kUserIdField, ""},
                                                 {"division_index", "1"},
                                                 {kGeneralValuesField, "{}"},
                                                 {"equipment_values", "{}"},
                                                 {"promote", "1"}})},
            {kOnlineBeltCelebrationPath, As(ann, {{kUserIdField, ""},
                                                  {kGeneralValuesField, "{}"},
                                                  {"mp_reputation", "40"},
                                                  {"belts_won_location", std::string(kOnlineBelts[0].name)}})},
            {kClubRandomPath, As(ann)},
            {kClubByCountryPath, As(ann, {{"country", "CORVANE"}})},
            {kClubByNamePath, As(ann, {{"club_name", "Owls"}})},
            {kClubMembersPath, As(ann, {{"club_id", clubId}})},
            {kClubPromotePath,
             {{kOnlineUserIdField, std::to_string(bob.id)}, {"new_role", "1"}, {kOnlineKeyField, ann.key}}},
            {kClubKickPath,
             {{kOnlineUserIdField, std::to_string(bob.id)}, {"mp_club_id", clubId}, {kOnlineKeyField, ann.key}}},
            {kClubJoinPath, As(bob, {{"new_mp_club_id", clubId}})},
            {kClubLeavePath, As(bob)},
            {kBoardPath, As(ann, {{"mp_ladder", round % 2 ? "d" : "a"}})},
            {kCountryBoardPath, As(ann)},
            {kLadderRewardsPath, As(ann)},
            {kOnlineWonRewardAckPath, As(ann, {{"reward_won_id", "1"}})},
            {kChangeCountryPath, As(ann, {{kOnlineCountryField, round % 2 ? "Norway" : "CORVANE"}})},
        };
    }

    /// No count that a profile shows is below zero.
    void ExpectNoNegativeCount(const Player& player) {
        const std::optional<Json> profile = engine::ParseJson(ProfileOf(player));
        ASSERT_TRUE(profile.has_value());
        // A name that the profile lacks, or whose value is not a number, is passed over.
        for (const char* count : {"total_xp", "total_wins", "total_lost", "reputation", "mp_ability_points",
                                  "division_index", "division_step", "belts_won"})
            if (profile->contains(count) && (*profile)[count].is_number()) {
                EXPECT_GE((*profile)[count].get<double>(), 0) << count;
            }
    }

    void Run(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            // An hour per round lets days and weeks go by within one run: 300 rounds cover 12.5
            // days, 2000 a little over 83.
            now += 3'600;
            const auto honest = Honest(round);
            // One post is sent per round, so what it meets depends on the rounds before. `Int`
            // must leave out its upper bound, since `honest[honest.size()]` lies past the end.
            // `path` and `good` refer into `honest`, which has to live as long as they are used.
            const auto& [path, good] = honest[random.Int(0, static_cast<int>(honest.size()))];
            // Every few rounds the honest post goes through, so that later damage meets a moved-on account.
            const Form form = round % 4 == 3 ? good : mutator.DamageForm(good);
            // Taken after the clock has moved and before the post, so that a difference comes from
            // the post alone. Bob's profile is included because ann's posts can act on him too.
            const std::string before = ProfileOf(ann) + ProfileOf(bob);
            SCOPED_TRACE(std::string(path) + " " + engine::EncodeForm(form).substr(0, 2000));
            try {
                Post(path, form);
            } catch (const Refusal&) {
                // The texts must match to the character: a post that is refused halfway may leave
                // nothing behind in either profile.
                EXPECT_EQ(ProfileOf(ann) + ProfileOf(bob), before);
            } catch (const std::exception& fault) {
                ADD_FAILURE() << "thrown past the refusals: " << fault.what();
            }
            ExpectNoNegativeCount(ann);
            ExpectNoNegativeCount(bob);
            // Later rounds would build on the broken state and bury the post that led to it.
            if (HasFailure()) return;
        }
    }

    std::int64_t now = kTuesdayNoon;
    Player ann, bob;
    std::string clubId;
    // `GetParam()` can be read here because googletest sets the parameter before it builds the
    // fixture. This seed follows from the store's name, while the mutator starts from 7 for both
    // stores.
    engine::Random random{static_cast<std::uint64_t>(std::hash<std::string>{}(GetParam()))};
    Mutator mutator{7};
};

TEST(DamagedPost, ATextThatIsNotUtf8IsRefusedBeforeAnyDatabaseSeesIt) {
    // `true` marks a text that must be taken. "%E2%82" stops after two bytes of a three-byte
    // character, "%CFwhs" has a letter where a continuation byte must follow, and "a%00b" holds a
    // zero byte, which PostgreSQL text cannot store.
    const std::pair<const char*, bool> cases[] = {
        {"caf%C3%A9", true},  {"%F0%9F%A5%8A", true},  {"%CFwhs", false}, {"%C0%AF", false},
        {"%ED%A0%80", false}, {"%F4%90%80%80", false}, {"a%00b", false},  {"%E2%82", false},
    };
    for (const auto& [text, taken] : cases) {
        // Built outside the `try`: a damaged text has to get through here and be refused when the
        // field is read.
        const Request request(std::string("club_name=") + text);
        for (const auto& read : {&Request::Word, &Request::Passage}) {
            bool refused = false;
            try {
                (request.*read)("club_name");
            } catch (const Refusal&) {
                refused = true;
            }
            EXPECT_EQ(refused, !taken) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, OnlineFuzz, testing::Values("sqlite", "postgresql"));

TEST_P(OnlineFuzz, AShortRunOfDamagedPostsIsTakenOrRefusedWithoutHarm) {
    Run(300);
}

TEST_P(OnlineFuzz, DISABLED_DamagedPostsAreTakenOrRefusedWithoutHarm) {
    for (std::uint64_t seed = FuzzSeed(1); seed <= FuzzSeed(8); ++seed) {
        // Both generators restart from the seed, but the store, the players and `now` carry over,
        // so a later seed meets the accounts as the earlier ones left them. Rounds count from 0
        // again, so bout ids such as "bout-5" can come back.
        random = engine::Random(seed);
        mutator = Mutator(seed);
        Run(2000);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace server
