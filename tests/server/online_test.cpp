/*
 * Drives the online endpoints through the forms a device posts, and checks both the replies and
 * the standing that a later profile shows. The fixture's helpers build on each other: a
 * registration yields an id and a key, those two lead the form of the posts made as that player,
 * and a profile read afterwards tells what the server kept. Much of the checking compares a
 * profile taken before refused posts with one taken after. The parameterised tests run on both
 * stores, while the last test talks to a running backend over HTTP and so covers status codes and
 * the cloud save as well.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <fstream>

#include "engine/json/json.h"
#include "engine/url/form.h"
#include "online_endpoints.h"
#include "server/endpoints.h"
#include "server/online_tables.h"
#include "server/protocol.h"
#include "support/live_backend.h"
#include "support/scratch_postgres.h"
#include "support/temp_dir.h"

namespace server {
namespace {

using engine::Form;
using engine::Json;
using testing::HasSubstr;

/// Accounts, fighters and bouts.
class Online : public OnlineEndpoints {
protected:
    // What a device holds once signed in. The tests copy it and change one member to forge a
    // caller, so the id and the key must stay independent of each other.
    struct Player {
        // The secret the account was registered with. Register sends it as both the user id and
        // the login id, and a sign-in where those two differ is refused.
        std::string proof;
        int id = 0;
        std::string key;
    };

    // Registers an account, or signs in to the one the proof already has, in which case the name
    // is ignored. The reply is parsed and dereferenced unchecked, so use this where the post is
    // expected to succeed, and Refused where it isn't.
    Json Register(const std::string& proof, const std::string& name) {
        return *engine::ParseJson(Post(kOnlineLoginPath, {{kUserIdField, proof},
                                                          {kOnlineLoginIdField, proof},
                                                          {"mp_login_type", "a"},
                                                          {kOnlineLoginNameField, name},
                                                          {kOnlineCountryField, "CORVANE"}}));
    }
    // Takes the id and the key from the sign-up's own reply, so no second request is needed before
    // acting as the player.
    Player NewPlayer(const std::string& proof, const std::string& name) {
        const Json profile = Register(proof, name);
        return {proof, profile["id"].get<int>(), profile["api_key"].get<std::string>()};
    }
    // Puts the player's id and key ahead of the given fields. Nothing is replaced: a field of the
    // same name in the extra form would be sent a second time, not override the first.
    static Form As(const Player& player, Form more = {}) {
        Form form{{kOnlineUserIdField, std::to_string(player.id)}, {kOnlineKeyField, player.key}};
        form.insert(form.end(), more.begin(), more.end());
        return form;
    }
    Json ProfileOf(const Player& player) { return *engine::ParseJson(Post(kOnlineProfilePath, As(player))); }

    // A well-formed post of a bout, which tests spoil one field at a time. The experience of 10
    // and the 2 ability points are what the post claims, not what a win pays, while the reputation
    // of 3 does reach the profile. The user id is sent empty, which is accepted; another player's
    // sign-in there is refused.
    Form Bout(const std::string& id, bool won, int stage = 0, int reputation = 3) {
        return {{kUserIdField, ""},          {"mp_fight_status", won ? "1" : "0"},
                {kGeneralValuesField, "{}"}, {"mp_user_xp", "10"},
                {"division_step", "0"},      {"mp_reputation", std::to_string(reputation)},
                {"mp_ability_points", "2"},  {kOnlineStageField, std::to_string(stage)},
                {kBoutIdField, id}};
    }
    // Posts a bout that should be accepted. The id decides whether it counts, so give a new one
    // for a new bout and repeat one to send the same bout again.
    void Fight(const Player& player, const std::string& id, bool won, int stage = 0) {
        Post(kOnlineFightPath, As(player, Bout(id, won, stage)));
    }
    // A claim of the division given, which is the one to be entered, not the one being left: after
    // filling division 0 the claim is Promotion(1).
    Form Promotion(int division) {
        return {{kUserIdField, ""},
                {"division_index", std::to_string(division)},
                {kGeneralValuesField, "{}"},
                {"equipment_values", "{}"},
                {"promote", "1"}};
    }

    // Sets the ban straight in the table, past the endpoints. The commit is needed, as a
    // transaction that is dropped without one loses its writes.
    void Ban(const Player& player) {
        const std::unique_ptr<OnlineTransaction> transaction = store->Begin(OnlineStore::Access::Write);
        transaction->Run("UPDATE online_accounts SET banned = 1 WHERE id = ?", {std::int64_t{player.id}});
        transaction->Commit();
    }
};

// Runs each parameterised test of this fixture once on each store, so an expectation here has to
// hold for both.
INSTANTIATE_TEST_SUITE_P(Stores, Online, testing::Values("sqlite", "postgresql"));

TEST_P(Online, ASignInWithItsProofGivesEveryDeviceTheSameKey) {
    const Json first = Register("ann-secret", "Ann Lee");
    // Spaces are dropped from a name, so the account is known by one word.
    EXPECT_EQ(first["username"], "AnnLee");
    EXPECT_EQ(first["id"], first["mp_user_login_id"]);
    const std::string key = first["api_key"];
    EXPECT_EQ(key.size(), 64u);

    // A second device signs in with the same proof and no name.
    const Json second =
        *engine::ParseJson(Post(kOnlineLoginPath, {{kUserIdField, "ann-secret"}, {kOnlineLoginIdField, "ann-secret"}}));
    // The key must not change on a second sign-in, or the first device would be locked out as soon
    // as another one joined.
    EXPECT_EQ(second["api_key"], key);
    const Player ann{"ann-secret", first["id"], key};
    EXPECT_EQ(ProfileOf(ann)["api_key"], key);
    EXPECT_NE(NewPlayer("bob-secret", "Bob").key, key);

    // Knowing the id alone, or an unknown proof, gets nothing.
    EXPECT_THAT(Refused(kOnlineLoginPath, {{kUserIdField, "mallory"}, {kOnlineLoginIdField, "ann-secret"}}),
                HasSubstr("does not prove"));
    EXPECT_EQ(Refused(kOnlineLoginPath, {{kUserIdField, "nobody"}, {kOnlineLoginIdField, "nobody"}}), kOnlineNoAccount);

    // The database keeps neither the key nor the proof.
    if (GetParam() == "sqlite") {
        // Searches the raw bytes of the database file, so that a secret would be found in whatever
        // table or column it was written. The PostgreSQL run has no such file in the folder, hence
        // the condition.
        std::ifstream file(folder.Path() / "online.db", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(key), std::string::npos);
        EXPECT_EQ(bytes.find("ann-secret"), std::string::npos);
    }
}

// Names are judged after their spaces are removed, which decides two of the cases: three spaces
// leave nothing and count as a missing name, and "Ta ken" becomes "Taken", which is in use.
TEST_P(Online, RegistrationTakesNamesByTheirRules) {
    NewPlayer("p0", "Taken");
    struct Case {
        std::string name;
        // The text expected from Refused, empty where the name is accepted.
        std::string refusal;
    };
    for (const Case& c : std::vector<Case>{{"a b c", ""},
                                           {"   ", std::string(kOnlineNameMissing)},
                                           {"fifteen_letters", std::string(kOnlineNameMissing)},
                                           {"Taken", std::string(kOnlineNameTaken)},
                                           {"Ta ken", std::string(kOnlineNameTaken)}}) {
        // A proof of its own for each case makes each post a registration. With a shared proof,
        // the posts after the first success would be sign-ins, and their names would go unchecked.
        const std::string proof = "proof-" + c.name;
        const std::string refusal = Refused(kOnlineLoginPath, {{kUserIdField, proof},
                                                               {kOnlineLoginIdField, proof},
                                                               {kOnlineLoginNameField, c.name},
                                                               {kOnlineCountryField, "CORVANE"}});
        EXPECT_EQ(refusal, c.refusal) << c.name;
    }
    // The proof of the accepted case signs in to that account again, so the reply carries "abc"
    // and not the new name.
    EXPECT_EQ(Register("proof-a b c", "ignored")["username"], "abc");
    // The name and the proof are fresh here, so the country is what gets refused: it has to be a
    // known value, not a piece of a path.
    EXPECT_THAT(Refused(kOnlineLoginPath, {{kUserIdField, "x"},
                                           {kOnlineLoginIdField, "x"},
                                           {kOnlineLoginNameField, "Xena"},
                                           {kOnlineCountryField, "../Flags"}}),
                HasSubstr("country"));
}

TEST_P(Online, NoAccountCanActForAnother) {
    const Player ann = NewPlayer("ann", "Ann");
    const Player bob = NewPlayer("bob", "Bob");
    // Taken before the refused posts and compared after them, which catches a write made before
    // its caller was turned away.
    const Json before = ProfileOf(ann);
    // Ann's id with Bob's key, which is a real key, but of another account. It shows that a key is
    // checked against the id it comes with.
    Player forged = bob;
    forged.id = ann.id;
    const std::string fighter = R"({"My_Multiplayer_Fighter":{"Health":900.0}})";
    // The posts to try under false credentials. Several would change Ann's account if they got
    // through, such as the 999 ability points or the new username. A path is covered here only if
    // it is listed.
    const std::vector<std::pair<std::string_view, Form>> posts{
        {kOnlineProfilePath, {}},
        {kOnlineFighterUploadPath,
         {{kOnlineFighterField, fighter}, {"mp_reputation", "999"}, {"mp_ability_points", "999"}}},
        {kOnlineCustomizePath, {{kOnlineFighterField, fighter}}},
        {kOnlineFightPath, Bout("b1", true)},
        {kOnlineDivisionChangePath, Promotion(0)},
        {kOnlineDivisionChangePath, {{"promote", "0"}, {"division_index", "0"}}},
        {kOnlineSlidersPath, {}},
        {kOnlineBeltCelebrationPath,
         {{kGeneralValuesField, "{}"}, {"mp_reputation", "1"}, {"belts_won_location", "Town Hall Belt"}}},
        {kOnlineUpdateUserPath, {{"boxing_device_id", "bob"}, {"username", "Stolen"}}},
        {kOnlineWonRewardsPath, {}},
    };
    // An id of no account is told apart from a wrong key, so that a device that holds one can sign in again.
    Player ghost = ann;
    // Bob's is the last account made, so an id 100 above his belongs to nobody. The ghost keeps
    // Ann's key, which must not help it.
    ghost.id = bob.id + 100;
    for (const auto& [path, form] : posts) {
        EXPECT_THAT(Refused(path, As(forged, form)), HasSubstr("wrong key")) << path;
        EXPECT_EQ(Refused(path, As(ghost, form)), kOnlineNoAccount) << path;
    }
    // A wrong key from a caller who names a sign-in that is not the account's is told as unknown too: the caller's
    // id has been issued again, to another player.
    EXPECT_EQ(Refused(kOnlineProfilePath, As(forged, {{kOnlineLoginIdField, "bob"}})), kOnlineNoAccount);
    // Here the sign-in named is the account's own, so the id still belongs to that player and the
    // key alone is wrong.
    EXPECT_THAT(Refused(kOnlineProfilePath, As(forged, {{kOnlineLoginIdField, "ann"}})), HasSubstr("wrong key"));
    // Bob's own key with Ann's sign-in in user_id, or Ann's name in a rename, is refused too.
    EXPECT_THAT(Refused(kOnlineProfilePath, As(bob, {{kUserIdField, "ann"}})), HasSubstr("not the account's own"));
    EXPECT_THAT(Refused(kOnlineUpdateUserPath, As(bob, {{"boxing_device_id", "ann"}, {"username", "Bobby"}})),
                HasSubstr("sign-in"));
    // Covers the loop and the single posts after it: none of them may have left a trace in Ann's
    // account.
    EXPECT_EQ(ProfileOf(ann), before);

    // Another player's profile shows everything but the key and the sign-in.
    const Json seen =
        *engine::ParseJson(Post(kOnlineOtherPlayerPath, As(bob, {{"mp_other_user_id", std::to_string(ann.id)}})));
    EXPECT_EQ(seen["username"], "Ann");
    EXPECT_FALSE(seen.contains("api_key"));
    EXPECT_FALSE(seen.contains("gpl_id"));
}

// The ban has to be met on a plain read, on posts that write and on a new sign-in, with exactly
// the same text, even though the credentials are right.
TEST_P(Online, ABannedAccountIsRefusedWithTheTextThatEjectsIt) {
    const Player ann = NewPlayer("ann", "Ann");
    Ban(ann);
    EXPECT_EQ(Refused(kOnlineProfilePath, As(ann)), kOnlineBanned);
    EXPECT_EQ(Refused(kOnlineFightPath, As(ann, Bout("b1", true))), kOnlineBanned);
    EXPECT_EQ(Refused(kOnlineDivisionChangePath, As(ann, {{"promote", "0"}, {"division_index", "0"}})), kOnlineBanned);
    EXPECT_EQ(Refused(kOnlineLoginPath, {{kUserIdField, "ann"}, {kOnlineLoginIdField, "ann"}}), kOnlineBanned);
}

// The bout's id is what makes a report count once, whichever path it arrives by. Two wins and a
// quit report with the id "bout-1" leave one win and no loss.
TEST_P(Online, ABoutCountsOnceByItsIdAndARefusedOneNotAtAll) {
    const Player ann = NewPlayer("ann", "Ann");
    Fight(ann, "bout-1", true, 3);
    Fight(ann, "bout-1", true, 3);
    // The quit report of the same bout is the same bout.
    Post(kBoutResultPath, {{kBoutUserIdField, std::to_string(ann.id)},
                           {kOnlineKeyField, ann.key},
                           {"fight_status", "0"},
                           {"mxp", "0"},
                           {kBoutIdField, "bout-1"}});
    Json profile = ProfileOf(ann);
    EXPECT_EQ(profile["total_wins"], 1);
    EXPECT_EQ(profile["total_lost"], 0);
    // A win pays its stage from the shared table, whatever the post says.
    EXPECT_EQ(profile["total_xp"], kOnlineStages[3].experience);
    // The post claimed 2 points; the value expected is the table's for stage 3.
    EXPECT_EQ(profile["mp_ability_points"], kOnlineStages[3].abilityPoints);
    EXPECT_EQ(profile["reputation"], 3);
    EXPECT_EQ(profile["division_step"], 1);

    const Json before = ProfileOf(ann);
    // One bad value for each run of the loop: reputation too high, negative points, a stage and a
    // status out of range, a number in exponent form, and an array where an object belongs.
    for (const auto& [field, value] : std::vector<std::pair<std::string, std::string>>{{"mp_reputation", "100000"},
                                                                                       {"mp_ability_points", "-5"},
                                                                                       {kOnlineStageField, "26"},
                                                                                       {"mp_fight_status", "2"},
                                                                                       {"mp_user_xp", "1e3"},
                                                                                       {kGeneralValuesField, "[1]"}}) {
        // Starts from a good form each time, so that one field is wrong at once. The id stays
        // "bout-2" throughout, which lets the post after the loop show that no refusal used it up.
        Form form = Bout("bout-2", true);
        // Finds the field by its name and writes through the result unchecked, so a name listed
        // above must be one that Bout puts in its form.
        std::ranges::find(form, field, &engine::FormField::name)->value = value;
        EXPECT_NE(Refused(kOnlineFightPath, As(ann, form)), "") << field;
    }
    EXPECT_EQ(ProfileOf(ann), before);
    // The refused bout was not recorded: it counts when it comes right.
    Fight(ann, "bout-2", false);
    EXPECT_EQ(ProfileOf(ann)["total_lost"], 1);
}

// The checks of a bout's post hold after the first as on it, and the standing moves by the division's rules.
TEST_P(Online, LaterBoutsAreCheckedAsTheFirstAndMoveTheStandingAlike) {
    // Both players post an accepted bout before the refusals start, so the bad posts meet accounts
    // that have fought already.
    const Player ann = NewPlayer("ann", "Ann");
    const Player bob = NewPlayer("bob", "Bob");
    // A loss at the bottom of the lowest division stays there.
    Fight(ann, "l0", false);
    Fight(bob, "b0", true);
    const Json before = ProfileOf(ann);
    EXPECT_EQ(before["division_step"], 0);
    // Refused posts of a bout leave it to count when it is posted rightly, as "l2" is below.
    Form namingBob = Bout("l2", false);
    std::ranges::find(namingBob, kUserIdField, &engine::FormField::name)->value = "bob";
    EXPECT_THAT(Refused(kOnlineFightPath, As(ann, namingBob)), HasSubstr("not the account's own"));
    Player forged = ann;
    // The reverse of swapping the id: Ann's account stays named, but the key is Bob's.
    forged.key = bob.key;
    EXPECT_THAT(Refused(kOnlineFightPath, As(forged, Bout("l2", false))), HasSubstr("wrong key"));
    EXPECT_EQ(ProfileOf(ann), before);

    // Until the promotion that filling the division earned is claimed, neither a loss nor a win moves the standing.
    for (int bout = 0; bout < kOnlineDivisions[0].stepsRequired; ++bout) Fight(ann, fmt::format("w{}", bout), true);
    Fight(ann, "l2", false);
    Fight(ann, "w-more", true);
    Json profile = ProfileOf(ann);
    // Filling the division set the step back to 0, and the loss and the win after it left it
    // there. Both still count in the totals: the losses are "l0" and "l2", and the wins are those
    // that filled the division plus "w-more".
    EXPECT_EQ(profile["division_step"], 0);
    EXPECT_EQ(profile["total_lost"], 2);
    EXPECT_EQ(profile["total_wins"], kOnlineDivisions[0].stepsRequired + 1);
    Post(kOnlineDivisionChangePath, As(ann, Promotion(1)));
    EXPECT_EQ(ProfileOf(ann)["division_index"], 1);

    // A ban refuses the next bout with the text that ejects, and the bout counts nothing.
    Ban(ann);
    EXPECT_EQ(Refused(kOnlineFightPath, As(ann, Bout("w-banned", true))), kOnlineBanned);
    // Reads the table itself, since the profile of a banned account is refused.
    const std::unique_ptr<OnlineTransaction> transaction = store->Begin(OnlineStore::Access::Read);
    EXPECT_EQ(
        transaction->First("SELECT total_wins FROM online_accounts WHERE id = ?", {std::int64_t{ann.id}})->Integer(0),
        kOnlineDivisions[0].stepsRequired + 1);
}

TEST_P(Online, APromotionIsClaimedOnlyWhenEarnedAndADivisionPaysItsPointsOnce) {
    const Player ann = NewPlayer("ann", "Ann");
    // The welcome, sent again by a second device, pays division 0's points once.
    Post(kOnlineDivisionChangePath, As(ann, Promotion(0)));
    Post(kOnlineDivisionChangePath, As(ann, Promotion(0)));
    EXPECT_EQ(ProfileOf(ann)["mp_ability_points"], kOnlineDivisions[0].abilityPoints);

    // No bout has been won yet, so the next division can't be claimed.
    EXPECT_THAT(Refused(kOnlineDivisionChangePath, As(ann, Promotion(1))), HasSubstr("earned"));
    for (int bout = 0; bout < kOnlineDivisions[0].stepsRequired; ++bout) Fight(ann, fmt::format("w{}", bout), true);
    Json profile = ProfileOf(ann);
    EXPECT_EQ(profile["division_index"], 0);
    EXPECT_EQ(profile["division_step"], 0);
    // Division 1 is owed by now, yet a claim may not skip over it to division 2.
    EXPECT_THAT(Refused(kOnlineDivisionChangePath, As(ann, Promotion(2))), HasSubstr("one division"));

    // Holds the welcome's points and those of the wins so far, so the sums below need to add only
    // what comes later.
    const int points = profile["mp_ability_points"];
    Post(kOnlineDivisionChangePath, As(ann, Promotion(1)));
    // The same claim again is accepted but pays nothing, as a device may send it twice.
    Post(kOnlineDivisionChangePath, As(ann, Promotion(1)));
    profile = ProfileOf(ann);
    EXPECT_EQ(profile["division_index"], 1);
    EXPECT_EQ(profile["mp_ability_points"], points + kOnlineDivisions[1].abilityPoints);

    // A loss at step 0 falls to the top step of the division below; the relegation's report changes nothing more,
    // and a promotion never demotes.
    Fight(ann, "l1", false);
    Post(kOnlineDivisionChangePath, As(ann, {{"promote", "0"}, {"division_index", "0"}}));
    Post(kOnlineDivisionChangePath, As(ann, Promotion(0)));
    profile = ProfileOf(ann);
    EXPECT_EQ(profile["division_index"], 0);
    // One step short of full, so that the single win below earns the promotion again.
    EXPECT_EQ(profile["division_step"], kOnlineDivisions[0].stepsRequired - 1);
    // Climbing back into division 1 pays its points no more; the bout pays its stage's.
    Fight(ann, "w-again", true);
    Post(kOnlineDivisionChangePath, As(ann, Promotion(1)));
    profile = ProfileOf(ann);
    EXPECT_EQ(profile["division_index"], 1);
    // The sum has one payment for division 1 and one for the win at stage 0. It leaves no room for
    // points from the loss, the relegation's report or the repeated claims.
    EXPECT_EQ(profile["mp_ability_points"],
              points + kOnlineDivisions[1].abilityPoints + kOnlineStages[0].abilityPoints);
}

TEST_P(Online, TheFighterKeepsWhatTheGameSendsAsZeroAndTakesRenames) {
    const Player ann = NewPlayer("ann", "Ann");
    Post(
        kOnlineFighterUploadPath,
        As(ann, {{kOnlineFighterField, R"({"My_Multiplayer_Fighter":{"Health":200.5,"Reputation":7,"ShownName":"A"}})"},
                 {"mp_reputation", "40"},
                 {"mp_ability_points", "12"}}));
    Post(kOnlineCustomizePath,
         As(ann,
            {{kOnlineFighterField, R"({"My_Multiplayer_Fighter":{"Health":210,"Reputation":0,"Hair_Name":"Bun"}})"}}));
    EXPECT_NE(
        Refused(kOnlineCustomizePath, As(ann, {{kOnlineFighterField, R"({"My_Multiplayer_Fighter":{"Health":"x"}})"}})),
        "");
    // The fighter has to come under its expected name; an object without it is refused rather than
    // taken as an empty change.
    EXPECT_NE(Refused(kOnlineCustomizePath, As(ann, {{kOnlineFighterField, R"({"Other":{}})"}})), "");

    // A fighter's name is split at the space into ShownName and Surname, while a username has its
    // space removed, so "An na" becomes "Anna".
    Post(kOnlineUpdateUserPath, As(ann, {{"boxing_device_id", "ann"}, {"fighter_name", "Iron Mike"}}));
    Post(kOnlineUpdateUserPath, As(ann, {{"boxing_device_id", "ann"}, {"username", "An na"}}));
    NewPlayer("bob", "Bob");
    EXPECT_EQ(Refused(kOnlineUpdateUserPath, As(ann, {{"boxing_device_id", "ann"}, {"username", "Bob"}})),
              kOnlineNameTaken);
    Post(kOnlineUpdateUserPath, As(ann, {{"boxing_device_id", "ann"}, {"email", "ann@example.org"}}));

    const Json profile = ProfileOf(ann);
    const Json& fighter = profile["fighter_data"][kOnlineFighterName];
    EXPECT_EQ(fighter["Health"], 210);
    EXPECT_EQ(fighter["Reputation"], 7);
    EXPECT_EQ(fighter["Hair_Name"], "Bun");
    EXPECT_EQ(fighter["ShownName"], "Iron");
    EXPECT_EQ(fighter["Surname"], "Mike");
    EXPECT_EQ(profile["username"], "Anna");
    // The account's reputation comes from the upload's own field and is kept apart from the 7
    // inside the fighter.
    EXPECT_EQ(profile["reputation"], 40);
    EXPECT_EQ(profile["mp_ability_points"], 12);
}

// The fighter's bought custom moves travel as a set of names, each its own value; anything else is refused whole.
TEST_P(Online, TheFighterCarriesItsBoughtMovesAsASetOfNames) {
    const Player ann = NewPlayer("ann", "Ann");
    Post(
        kOnlineCustomizePath,
        As(ann,
           {{kOnlineFighterField,
             R"({"My_Multiplayer_Fighter":{"Purchased_Moves":{"Whirlwind":"Whirlwind","Flying Knee":"Flying Knee"}}})"}}));
    std::string many;
    // Builds 65 entries such as "M0":"M0","M1":"M1", with a comma before all but the first. Each
    // is well formed by itself, so their number is what gets the set refused.
    for (int move = 0; move < 65; ++move) many += fmt::format(R"({}"M{}":"M{}")", move ? "," : "", move, move);
    for (const std::string& moves : std::vector<std::string>{R"(["Whirlwind"])", R"({"Whirlwind":"Jab"})",
                                                             R"({"Whirlwind":3})", "{" + many + "}"}) {
        SCOPED_TRACE(moves);
        EXPECT_NE(Refused(kOnlineCustomizePath,
                          As(ann, {{kOnlineFighterField,
                                    fmt::format(R"({{"My_Multiplayer_Fighter":{{"Purchased_Moves":{}}}}})", moves)}})),
                  "");
    }
    const Json moves = ProfileOf(ann)["fighter_data"][kOnlineFighterName]["Purchased_Moves"];
    // The two moves from the first post are still there, so none of the refused sets replaced or
    // added to them.
    EXPECT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves.value("Whirlwind", ""), "Whirlwind");
    EXPECT_EQ(moves.value("Flying Knee", ""), "Flying Knee");
}

TEST_P(Online, ABeltPaysFromTheSharedTableOnce) {
    const Player ann = NewPlayer("ann", "Ann");
    const OnlineBelt& belt = kOnlineBelts[0];
    // The reputation of 999 is a claim that the server must not believe: the first post is refused
    // although it names more than enough.
    const Form won{{kUserIdField, ""},
                   {kGeneralValuesField, "{}"},
                   {"mp_reputation", "999"},
                   {"belts_won_location", std::string(belt.name)}};
    EXPECT_THAT(Refused(kOnlineBeltCelebrationPath, As(ann, won)), HasSubstr("reputation"));
    // Gives the account exactly the reputation the belt asks for, which is therefore enough, and
    // no points, so that the final total is the belt's payment alone.
    Post(kOnlineFighterUploadPath, As(ann, {{kOnlineFighterField, R"({"My_Multiplayer_Fighter":{}})"},
                                            {"mp_reputation", std::to_string(belt.requiredReputation)},
                                            {"mp_ability_points", "0"}}));
    Post(kOnlineBeltCelebrationPath, As(ann, won));
    // The belt is won already, so this post is accepted but adds no second belt and no second
    // payment.
    Post(kOnlineBeltCelebrationPath, As(ann, won));
    const Json profile = ProfileOf(ann);
    EXPECT_EQ(profile["belts_won"], 1);
    EXPECT_EQ(profile["belts_won_location"][0], belt.name);
    EXPECT_EQ(profile["reputation"], belt.requiredReputation + belt.reputation);
    EXPECT_EQ(profile["mp_ability_points"], belt.abilityPoints);
    Form unknown = won;
    // Relies on the belt's name being the last field of the form above; a field added after it
    // would be changed instead.
    unknown.back().value = "../Belt";
    EXPECT_THAT(Refused(kOnlineBeltCelebrationPath, As(ann, unknown)), HasSubstr("no such belt"));
}

// Runs against a live backend instead of the fixture. The cloud save and the online account meet
// through the user id "ann": the download first has no records, then a save without an account,
// then a save with one.
TEST(OnlineServer, AnswersTheNameSearchToAGetAndTellsTheCloudSaveOfTheAccount) {
    LiveBackend backend;
    EXPECT_THAT(backend.Download(kCurrencies, "ann"), HasSubstr("No records"));
    backend.Post(kCurrencies.uploadPath, Form{{kUserIdField, "ann"}, {"user_values", "{}"}});
    EXPECT_THAT(backend.Download(kCurrencies, "ann"), HasSubstr(R"("mp_user_exists":false)"));
    const engine::HttpReply registered = backend.Post(kOnlineLoginPath, Form{{kUserIdField, "ann"},
                                                                             {kOnlineLoginIdField, "ann"},
                                                                             {kOnlineLoginNameField, "Ann"},
                                                                             {kOnlineCountryField, "CORVANE"}});
    EXPECT_EQ(registered.status, 200);
    EXPECT_THAT(backend.Download(kCurrencies, "ann"), HasSubstr(R"("mp_user_exists":true)"));

    const engine::HttpReply names = backend.Post(kOnlineRandomNamesPath, std::nullopt);
    EXPECT_EQ(names.status, 200);
    // Ann is the sole account on this backend, so the reply can be compared as a whole.
    EXPECT_EQ(names.body, R"([{"username":"Ann"}])");
    const engine::HttpReply refused =
        backend.Post(kOnlineProfilePath, Form{{kOnlineUserIdField, "1"}, {kOnlineKeyField, "x"}});
    // A refusal must reach the client as this status with a body that carries the error text, not
    // as a 200.
    EXPECT_EQ(refused.status, 403);
    EXPECT_THAT(refused.body, HasSubstr("Error: "));
}

}  // namespace
}  // namespace server
