/*
 * Tests clubs, profiles, ladders and boards through the online endpoints, once on each kind of
 * store. The fixture signs players in, keeps their ids and keys, and wraps each endpoint in a
 * short helper; some helpers go directly to the store to set up or inspect rows. Time is a plain
 * member that the server's clock reads, so a test closes a ladder by assigning to it. The next
 * request after that shows the result.
 */
#include <gmock/gmock.h>

#include "engine/json/json.h"
#include "engine/url/form.h"
#include "online_endpoints.h"
#include "server/endpoints.h"
#include "server/online_ladders.h"
#include "server/protocol.h"
#include "support/scratch_postgres.h"
#include "support/temp_dir.h"

namespace server {
namespace {

using engine::Form;
using engine::Json;
using testing::HasSubstr;

// Tuesday 2026-03-03 12:00 UTC.
constexpr std::int64_t kTuesdayNoon = 1'772'539'200;
constexpr std::int64_t kDay = 86'400;

/// Clubs, boards and ladders, with a clock that the test moves.
class Clubs : public OnlineEndpoints {
protected:
    Clubs() {
        // Captures this and reads the member at each call, so a later assignment to now takes
        // effect at once.
        clock = [this] { return now; };
    }

    struct Player {
        std::string name;
        int id = 0;
        std::string key;
    };

    // Signs in with a proof made from the name, so the name alone identifies the account: the same
    // name in one test would sign in to the same account again. The id and key for later requests
    // come from the profile in the reply.
    Player NewPlayer(const std::string& name, const std::string& country = "CORVANE") {
        const Json profile = *engine::ParseJson(Post(kOnlineLoginPath, {{kUserIdField, "proof-" + name},
                                                                        {kOnlineLoginIdField, "proof-" + name},
                                                                        {kOnlineLoginNameField, name},
                                                                        {kOnlineCountryField, country}}));
        return {name, profile["id"].get<int>(), profile["api_key"].get<std::string>()};
    }
    // Puts the player's id and key in front of the fields of the particular request.
    static Form As(const Player& player, Form more = {}) {
        Form form{{kOnlineUserIdField, std::to_string(player.id)}, {kOnlineKeyField, player.key}};
        form.insert(form.end(), more.begin(), more.end());
        return form;
    }
    Json ProfileOf(const Player& player) { return *engine::ParseJson(Post(kOnlineProfilePath, As(player))); }

    // The reply is a list with one record, from which the new club's id is taken. The rule is the
    // experience that a player needs in order to join; 0 admits anyone.
    int Create(const Player& owner, const std::string& name, int rule = 0, const std::string& country = "CORVANE") {
        const Json reply = *engine::ParseJson(Post(kClubCreatePath, As(owner, {{"club_name", name},
                                                                               {"country", country},
                                                                               {"logo", "Starter1"},
                                                                               {"avatar", "Avatar2"},
                                                                               {"join_rule", std::to_string(rule)}})));
        return reply.at(0)["club_id"].get<int>();
    }
    // Returns an empty text when the join succeeds and the text of the refusal otherwise, like the
    // other helpers built on Refused.
    std::string Join(const Player& player, int club) {
        return Refused(kClubJoinPath, As(player, {{"new_mp_club_id", std::to_string(club)}}));
    }
    /// Kick and promote name the target by `mp_user_id` and the actor by the key alone.
    std::string Kick(const Player& actor, const Player& target, int club) {
        return Refused(kClubKickPath, {{kOnlineUserIdField, std::to_string(target.id)},
                                       {"mp_club_id", std::to_string(club)},
                                       {kOnlineKeyField, actor.key}});
    }
    std::string Promote(const Player& actor, const Player& target, int role) {
        return Refused(kClubPromotePath, {{kOnlineUserIdField, std::to_string(target.id)},
                                          {"new_role", std::to_string(role)},
                                          {kOnlineKeyField, actor.key}});
    }
    /// Who is in which club with which role.
    std::string Memberships() {
        const std::unique_ptr<OnlineTransaction> transaction = store->Begin(OnlineStore::Access::Read);
        std::string text;
        for (const SqlRow& row :
             transaction->Run("SELECT account, club, role FROM online_club_members ORDER BY account"))
            text += row.Text(0) + ":" + row.Text(1) + ":" + row.Text(2) + " ";
        return text;
    }
    Json Members(const Player& viewer, int club) {
        return *engine::ParseJson(Post(kClubMembersPath, As(viewer, {{"club_id", std::to_string(club)}})));
    }
    // Reports a won bout. The experience credited depends on the stage as well as on the 10 sent:
    // stage 0 gives 10, stage 1 gives 15 and stage 3 gives 25.
    void Win(const Player& player, int stage) {
        // Static, so bout ids stay distinct across players and tests within one run.
        static int bouts = 0;
        Post(kOnlineFightPath, As(player, {{"mp_fight_status", "1"},
                                           {kGeneralValuesField, "{}"},
                                           {"mp_user_xp", "10"},
                                           {"division_step", "0"},
                                           {"mp_reputation", "0"},
                                           {"mp_ability_points", "2"},
                                           {kOnlineStageField, std::to_string(stage)},
                                           {kBoutIdField, "bout-" + std::to_string(++bouts)}}));
    }
    // Writes the total directly, without a bout, so the daily, weekly and monthly ladders are not
    // touched by it.
    void SetExperience(const Player& player, int experience) {
        const std::unique_ptr<OnlineTransaction> transaction = store->Begin(OnlineStore::Access::Write);
        transaction->Run("UPDATE online_accounts SET total_xp = ? WHERE id = ?",
                         {std::int64_t{experience}, std::int64_t{player.id}});
        transaction->Commit();
    }
    // The endpoint answers with a fixed text when there is nothing to tell, which is turned into
    // an empty list here so that callers can loop or count.
    Json Won(const Player& player) {
        const std::string reply = Post(kOnlineWonRewardsPath, As(player));
        return reply == kOnlineNothingWon ? Json::array() : *engine::ParseJson(reply);
    }

    std::int64_t now = kTuesdayNoon;
};

INSTANTIATE_TEST_SUITE_P(Stores, Clubs, testing::Values("sqlite", "postgresql"));

TEST_P(Clubs, EachRightARoleLacksIsRefusedAndChangesNothing) {
    // The roles run from 0 for a member through 1 for a manager and 2 for a co-owner to 3 for the
    // owner. The setup builds one club with each of them and a second club for the attempts from
    // outside.
    const Player owner = NewPlayer("Owner"), co = NewPlayer("Co"), co2 = NewPlayer("CoTwo"), manager = NewPlayer("Man"),
                 member = NewPlayer("Mem"), other = NewPlayer("Other"), stranger = NewPlayer("Stranger");
    const int club = Create(owner, "Iron Fists");
    // Asserted, not expected: with a player missing, the refusals below would pass for the wrong
    // reason.
    for (const Player* p : {&co, &co2, &manager, &member}) ASSERT_EQ(Join(*p, club), "");
    ASSERT_EQ(Promote(owner, co, 2), "");
    ASSERT_EQ(Promote(owner, co2, 2), "");
    // A co-owner may appoint a manager, so the refusals below concern targets and roles beyond his
    // reach, not promotion as such.
    ASSERT_EQ(Promote(co, manager, 1), "");
    const int otherClub = Create(stranger, "Elsewhere");
    ASSERT_EQ(Join(other, otherClub), "");
    EXPECT_EQ(ProfileOf(co)["club_role"], 2);
    EXPECT_EQ(ProfileOf(manager)["mp_club_id"], club);

    const std::string before = Memberships();
    // A real member's id with a key that is not his, to show that the id alone gives no rights.
    const Player forged{"Forged", member.id, std::string(64, 'f')};
    struct Case {
        std::string what;
        std::function<std::string()> attempt;
    };
    // The attempts are stored as functions and run one after another on the same clubs. As each
    // must change nothing, one snapshot taken beforehand serves for all of them.
    const std::vector<Case> cases{
        {"a member kicks", [&] { return Kick(member, manager, club); }},
        {"a manager kicks a member", [&] { return Kick(manager, member, club); }},
        {"a co-owner kicks another co-owner", [&] { return Kick(co, co2, club); }},
        {"a co-owner kicks the owner", [&] { return Kick(co, owner, club); }},
        {"the owner kicks himself", [&] { return Kick(owner, owner, club); }},
        {"another club's owner kicks", [&] { return Kick(stranger, member, club); }},
        {"the owner kicks naming another club", [&] { return Kick(owner, member, otherClub); }},
        {"the owner kicks a player of another club", [&] { return Kick(owner, other, otherClub); }},
        {"a forged key kicks", [&] { return Kick(forged, manager, club); }},
        {"a member promotes", [&] { return Promote(member, manager, 0); }},
        {"a manager promotes", [&] { return Promote(manager, member, 1); }},
        {"a co-owner gives the owner's role", [&] { return Promote(co, member, 3); }},
        {"a co-owner demotes the owner", [&] { return Promote(co, owner, 0); }},
        {"a co-owner demotes another co-owner", [&] { return Promote(co, co2, 0); }},
        {"a role past the owner's", [&] { return Promote(owner, member, 4); }},
        {"another club's owner promotes", [&] { return Promote(stranger, member, 2); }},
        {"the sole owner of a club with members leaves", [&] { return Refused(kClubLeavePath, As(owner)); }},
    };
    for (const Case& c : cases) {
        // Both checks are needed: the first shows that the attempt was refused, the second that no
        // row was changed before the refusal.
        EXPECT_NE(c.attempt(), "") << c.what;
        EXPECT_EQ(Memberships(), before) << c.what;
    }

    // What the roles do allow.
    EXPECT_EQ(Kick(co, manager, club), "");
    EXPECT_EQ(Promote(co, member, 2), "");
    // Five players were in the club and the manager has just been kicked, so four remain. The
    // viewer belongs to the other club.
    EXPECT_EQ(Members(other, club).size(), 4u) << "anyone may browse a club's members";
    // This gives the club a second owner, which is what makes the owner's leaving, refused above,
    // possible on the next line.
    EXPECT_EQ(Promote(owner, co, 3), "");
    EXPECT_EQ(Refused(kClubLeavePath, As(owner)), "") << "with a second owner the first may leave";
    // A club id of 0 stands for no club.
    EXPECT_EQ(ProfileOf(owner)["mp_club_id"], 0);
    EXPECT_EQ(ProfileOf(manager)["mp_club_id"], 0);
}

TEST_P(Clubs, AJoinIsCheckedAtOnceAndMovesThePlayerWithoutLeavingAClubOwnerless) {
    const Player ann = NewPlayer("Ann"), bob = NewPlayer("Bob"), cy = NewPlayer("Cy");
    const int open = Create(ann, "Open");
    const int strict = Create(bob, "Strict", 500);
    EXPECT_THAT(Join(cy, strict), HasSubstr("error")) << "the rule asks for 500 XP";
    EXPECT_THAT(Join(cy, 9999), HasSubstr("error"));
    // Exactly the 500 the rule asks for, so the limit itself is enough.
    SetExperience(cy, 500);
    ASSERT_EQ(Join(cy, strict), "");
    EXPECT_THAT(Join(cy, strict), HasSubstr("error")) << "already a member";

    // Bob owns Strict with Cy in it: joining Open hands Strict to Cy rather than leaving it ownerless.
    ASSERT_EQ(Join(bob, open), "");
    EXPECT_EQ(ProfileOf(cy)["club_role"], 3);
    EXPECT_EQ(ProfileOf(bob)["mp_club_id"], open);
    // Ann, who created the club, and Bob.
    EXPECT_EQ(ProfileOf(bob)["club_stats"]["current_member_count"], 2);
    // Cy alone in Strict creates a club of his own: Strict empties and is gone.
    const int third = Create(cy, "Third");
    // The id of the vanished club must be refused like one that never existed.
    EXPECT_THAT(Join(ann, strict), HasSubstr("error"));
    EXPECT_EQ(ProfileOf(cy)["mp_club_id"], third);

    // Room for ten.
    for (int i = 0; i < 8; ++i) ASSERT_EQ(Join(NewPlayer("Filler" + std::to_string(i)), open), "");
    EXPECT_EQ(Members(cy, open).size(), 10u);
    EXPECT_THAT(Join(cy, open), HasSubstr("full"));
    EXPECT_EQ(ProfileOf(cy)["mp_club_id"], third) << "a refused join keeps the old club";
}

// The sync reads the profile by a statement of its own, the sign-in as the other endpoints do: both must answer the
// same text, with the rank, the belts in their order and the club, or the lack of them.
TEST_P(Clubs, TheSyncAnswersTheProfileAsTheSignInDoes) {
    const Player ann = NewPlayer("Ann"), bob = NewPlayer("Bob"), cy = NewPlayer("Cy");
    // The ranks checked below follow from these totals: Bob with 500 is first, Ann with 100
    // second, and Cy, who was given none, third.
    SetExperience(ann, 100);
    SetExperience(bob, 500);
    EXPECT_EQ(Join(bob, Create(ann, "Corners")), "");
    {
        const std::unique_ptr<OnlineTransaction> transaction = store->Begin(OnlineStore::Access::Write);
        // Inserted out of alphabetical order, so the sorted list expected below cannot come from
        // the order of insertion.
        for (const char* belt : {"Viper Belt", "City Dome Belt", "Town Hall Belt"})
            transaction->Run("INSERT INTO online_belts (account, belt) VALUES (?, ?)",
                             {std::int64_t{ann.id}, std::string(belt)});
        transaction->Commit();
    }
    for (const Player& player : {ann, bob, cy}) {
        const std::string proof = "proof-" + player.name;
        // Compares whole replies as text, so a difference in field order or number format fails
        // too. Signing in again with the same proof, without a name or country, answers for the
        // existing account.
        EXPECT_EQ(Post(kOnlineProfilePath, As(player)),
                  Post(kOnlineLoginPath, {{kUserIdField, proof}, {kOnlineLoginIdField, proof}}))
            << player.name;
    }
    // Equal replies could still both be wrong, so some values are checked on their own, for a
    // player with a club and belts and for one with neither.
    const Json annSees = ProfileOf(ann), cySees = ProfileOf(cy);
    EXPECT_EQ(annSees["global_rank"], 2);
    EXPECT_EQ(annSees["belts_won_location"], Json({"City Dome Belt", "Town Hall Belt", "Viper Belt"}));
    EXPECT_EQ(annSees["club_name"], "Corners");
    EXPECT_EQ(annSees["club_stats"]["current_member_count"], 2);
    EXPECT_EQ(cySees["global_rank"], 3);
    EXPECT_EQ(cySees["belts_won_location"], Json::array());
    EXPECT_EQ(cySees["mp_club_id"], 0);
}

TEST_P(Clubs, SearchesFindClubsByNameAndCountryAndRepeatNoMarkupOfTheirNames) {
    const Player ann = NewPlayer("Ann"), bob = NewPlayer("Bob"), cy = NewPlayer("Cy");
    // Asked before a club exists: the answer is then a fixed text, not an empty JSON list.
    EXPECT_EQ(Post(kClubRandomPath, As(ann)), kNoClubs);
    // The name holds a bracket, the word null and a percent sign, characters that could upset the
    // reply's format or a search pattern.
    Create(ann, "Terror null ] 100%", 0, "Norway");
    Create(bob, "Night Owls", 0, "Chile");
    // Turns a reply into the club names in their order, with the fixed text for no clubs becoming
    // an empty list.
    auto names = [](const std::string& reply) {
        std::vector<std::string> out;
        if (reply == kNoClubs) return out;
        const Json clubs = *engine::ParseJson(reply);
        for (const Json& club : clubs) out.push_back(club["club_name"]);
        return out;
    };
    using testing::ElementsAre;
    // The search ignores case and matches part of a name.
    EXPECT_THAT(names(Post(kClubByNamePath, As(cy, {{"club_name", "TERROR"}}))), ElementsAre("Terror null ] 100%"));
    EXPECT_THAT(names(Post(kClubByNamePath, As(cy, {{"club_name", "0%"}}))), ElementsAre("Terror null ] 100%"));
    // In an SQL LIKE pattern an underscore matches any one character and would find both clubs;
    // taken literally it finds neither.
    EXPECT_THAT(names(Post(kClubByNamePath, As(cy, {{"club_name", "_"}}))), ElementsAre()) << "no wildcard";
    EXPECT_THAT(names(Post(kClubByNamePath, As(cy, {{"club_name", ""}}))).size(), 2u);
    EXPECT_THAT(names(Post(kClubByCountryPath, As(cy, {{"country", "Chile"}}))), ElementsAre("Night Owls"));
    EXPECT_EQ(Post(kClubByCountryPath, As(cy, {{"country", "Peru"}})), kNoClubs);
    EXPECT_EQ(names(Post(kClubRandomPath, As(cy))).size(), 2u);
    // Country and logo are held to plain names, so a text with path parts in it is refused, not
    // stored or searched for.
    EXPECT_THAT(Refused(kClubByCountryPath, As(cy, {{"country", "../Flags"}})), HasSubstr("plain"));
    EXPECT_THAT(Refused(kClubCreatePath, As(cy, {{"club_name", "X"},
                                                 {"country", "Chile"},
                                                 {"logo", "../../etc/passwd"},
                                                 {"avatar", "A"},
                                                 {"join_rule", "0"}})),
                HasSubstr("error"));
}

TEST_P(Clubs, EachLadderClosesOnceAcrossItsMomentAndPaysItsPlacesOnce) {
    const Player ann = NewPlayer("Ann"), bob = NewPlayer("Bob"), cy = NewPlayer("Cy");
    // Ann reaches 25 in one bout and Bob in two, 15 and 10, so they tie. The places below expect
    // Ann ahead of Bob.
    Win(ann, 3);  // 25 experience
    Win(bob, 1);  // 15
    Win(bob, 0);  // 10
    const Json before = ProfileOf(ann);
    // Joins the unacknowledged rewards into a short text, the ladder's letter and then the place:
    // "d1w3" is first of the day and third of the week.
    auto ladders = [&](const Player& p) {
        std::string text;
        for (const Json& won : Won(p))
            text += won["ladder"].get<std::string>() + std::to_string(won["position"].get<int>());
        return text;
    };
    EXPECT_EQ(ladders(ann), "");

    // Tuesday night to Wednesday: only the day closes.
    now = kTuesdayNoon + 12 * 3600 - 1;
    EXPECT_EQ(ladders(ann), "");
    now += 1;
    EXPECT_EQ(ladders(ann), "d1");
    EXPECT_EQ(ladders(bob), "d2");
    EXPECT_EQ(ladders(cy), "") << "no experience, no place";
    // The first ladder is the daily one, and places[0] is its first place.
    const Ladder& day = kLadders[0];
    const Json after = ProfileOf(ann);
    // Ability points and reputation are credited when the ladder closes, before the reward is
    // acknowledged; the profile read at the start of the test gives the base.
    EXPECT_EQ(after["mp_ability_points"], before["mp_ability_points"].get<int>() + day.places[0].abilityPoints);
    EXPECT_EQ(after["reputation"], before["reputation"].get<int>() + day.places[0].reputation);

    // Told until acknowledged, and credited once however often the ladders are looked at.
    for (int i = 0; i < 3; ++i) Post(kBoardPath, As(cy, {{"mp_ladder", "d"}}));
    EXPECT_EQ(ProfileOf(ann)["mp_ability_points"], after["mp_ability_points"]);
    const Json won = Won(ann);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]["gold"], day.places[0].gold);
    Post(kOnlineWonRewardAckPath, As(bob, {{"reward_won_id", std::to_string(won[0]["reward_won_id"].get<int>())}}));
    EXPECT_EQ(Won(ann).size(), 1u) << "another account cannot acknowledge it";
    Post(kOnlineWonRewardAckPath, As(ann, {{"reward_won_id", std::to_string(won[0]["reward_won_id"].get<int>())}}));
    // From here on Ann's list starts empty again, while Bob acknowledges nothing and keeps his
    // "d2" to the end of the test.
    EXPECT_EQ(Won(ann).size(), 0u);

    // On to Sunday 00:00 (the week closes, with Wednesday's bout of Cy's counted only in the week), then the 1st.
    Win(cy, 0);
    // Back to Tuesday 00:00, then five days on less a second. Wednesday's ladder has closed by
    // now, with Cy alone on it; the days without bouts pay nobody.
    now = kTuesdayNoon - 12 * 3600 + 5 * kDay - 1;  // Saturday 23:59:59
    EXPECT_EQ(ladders(ann), "");
    EXPECT_EQ(ladders(cy), "d1");
    now += 1;
    EXPECT_EQ(ladders(ann), "w1");
    // Cy's 10 points put him behind the two with 25. His reward for Wednesday is still listed
    // because he has not acknowledged it.
    EXPECT_EQ(ladders(cy), "d1w3");
    now = 1'774'915'200;  // Tuesday 2026-03-31 00:00
    // The last day of March: the month is still open, and the weeks that passed without bouts
    // added nothing.
    EXPECT_EQ(ladders(ann), "w1");
    now = 1'775'001'600;  // Wednesday 2026-04-01 00:00
    EXPECT_EQ(ladders(ann), "w1m1");
    EXPECT_EQ(ladders(bob), "d2w2m2");
    // A clock that has moved across many periods pays nothing more.
    now += 40 * kDay;
    EXPECT_EQ(ladders(bob), "d2w2m2");
}

TEST_P(Clubs, BoardsAnswerTheRowsAndTheOwnRowInTheFormatsTheGameReads) {
    const Player ann = NewPlayer("Ann", "Norway"), bob = NewPlayer("Bob", "Norway"), cy = NewPlayer("Cy", "Chile");
    // An empty board answers with a single record holding a message, not with an empty list.
    EXPECT_EQ(engine::ParseJson(Post(kBoardPath, As(ann, {{"mp_ladder", "d"}}))).value()["error"],
              "No players on this board yet");
    // Bob wins at stage 3 for 25 points and Ann at stage 0 for 10, so the order on the board is
    // the reverse of the order in which they signed up.
    Win(bob, 3);
    Win(ann, 0);
    const std::string daily = Post(kBoardPath, As(ann, {{"mp_ladder", "d"}}));
    // The reply is two JSON lists written one after the other, which is not one valid document. It
    // is cut between "]" and "[", each half keeping its own bracket.
    const std::size_t split = daily.find("][");
    ASSERT_NE(split, std::string::npos);
    const Json rows = *engine::ParseJson(daily.substr(0, split + 1));
    const Json own = *engine::ParseJson(daily.substr(split + 1));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["username"], "Bob");
    EXPECT_EQ(rows[0]["sum_xp"], 25);
    EXPECT_EQ(rows[0]["win_rate"], 100.0);
    EXPECT_EQ(own[0]["rank_position"], 2);
    // Cy has no place on the daily board: the rows, then a message record.
    const std::string outside = Post(kBoardPath, As(cy, {{"mp_ladder", "d"}}));
    EXPECT_THAT(outside, HasSubstr("error"));
    EXPECT_THAT(outside, HasSubstr("mp_user_id"));
    const std::string allTime = Post(kBoardPath, As(cy, {{"mp_ladder", "a"}}));
    const Json allRows = engine::ParseJson(allTime.substr(0, allTime.find("][") + 1)).value_or(Json());
    // Unlike the daily board, the all-time board lists Cy too, although he has no experience, and
    // gives him the third rank.
    EXPECT_EQ(allRows.size(), 3u);
    EXPECT_EQ(engine::ParseJson(allTime.substr(allTime.find("][") + 1)).value_or(Json())[0]["rank_position"], 3);

    // With Cy gone from Chile, no player is left there, so the board shows Norway alone with 25 +
    // 10 + 0 = 35 points.
    Post(kChangeCountryPath, As(cy, {{kOnlineCountryField, "Norway"}}));
    const Json countries = *engine::ParseJson(Post(kCountryBoardPath, As(cy)));
    ASSERT_EQ(countries.size(), 1u);
    EXPECT_EQ(countries[0]["country_name"], "Norway");
    EXPECT_EQ(countries[0]["country_total_xp"], 35);
    EXPECT_EQ(ProfileOf(cy)["country"], "Norway");

    const Json table = *engine::ParseJson(Post(kLadderRewardsPath, As(cy)));
    EXPECT_EQ(table.size(), 30u);
    // Positions in the reward table are sent as text, whereas the rank on a board is compared as a
    // number above.
    EXPECT_TRUE(table[0]["position"].is_string());
}

}  // namespace
}  // namespace server
