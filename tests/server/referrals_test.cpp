#include <gmock/gmock.h>

#include "engine/json/json.h"
#include "engine/url/form.h"
#include "server/endpoints.h"
#include "server/protocol.h"
#include "support/live_backend.h"
#include "support/temp_dir.h"

namespace server {
namespace {

using engine::Form;
using testing::HasSubstr;

class Referrals : public testing::Test {
protected:
    Referrals() : database(folder.Path()) {
        AddReferrals(endpoints, database);
        PlayerDatabase::Transaction transaction(database);
        for (const char* player : {"ann", "bob", "cid"}) transaction.FindOrAddPlayer(player);
        transaction.Commit();
    }

    std::string Post(std::string_view path, Form form) { return endpoints.at(path)(Request(engine::EncodeForm(form))); }
    engine::Json Init(const std::string& player) {
        return *engine::ParseJson(Post(kReferralInitPath, {{kUserIdField, player}}));
    }
    engine::Json Redeem(const std::string& player, const std::string& code) {
        return *engine::ParseJson(Post(
            kReferralClaimPath, {{kUserIdField, player}, {kReferralCodeField, code}, {kGeneralValuesField, "{}"}}));
    }
    engine::Json PayOut(const std::string& player) {
        return *engine::ParseJson(Post(kReferralClaimPath, {{kUserIdField, player}, {kGeneralValuesField, "{}"}}));
    }
    std::string Code(const std::string& player) { return Init(player)["referral_code"]; }

    TempDir folder;
    PlayerDatabase database;
    Endpoints endpoints;
};

TEST_F(Referrals, EachPlayerKeepsOneCodeOfHisOwn) {
    const std::string ann = Code("ann");
    EXPECT_EQ(ann.size(), 8u);
    EXPECT_EQ(Code("ann"), ann);
    EXPECT_NE(Code("bob"), ann);
    EXPECT_EQ(Post(kReferralCheckPath, {{kReferralCodeField, ann}}), kReferralValid);
    for (const std::string& other : {std::string("nope"), ann + " ", std::string("x' OR '1'='1")})
        EXPECT_NE(Post(kReferralCheckPath, {{kReferralCodeField, other}}), kReferralValid) << other;
}

TEST_F(Referrals, ARedeemPaysTheRedeemerOnceAndTheOwnerOnceAtHisPayout) {
    const std::string ann = Code("ann");
    const engine::Json bob = Redeem("bob", ann);
    EXPECT_EQ(bob["paid"], 100);
    EXPECT_EQ(bob["redeem_available"], false);
    EXPECT_THROW(Redeem("bob", ann), Refusal);
    EXPECT_THROW(Redeem("bob", Code("cid")), Refusal);
    Redeem("cid", ann);

    const engine::Json owner = Init("ann");
    EXPECT_EQ(owner["reward_to_claim"], 200);
    EXPECT_EQ(owner["total_referrals"], 2);
    EXPECT_EQ(PayOut("ann")["paid"], 200);
    const engine::Json again = PayOut("ann");
    EXPECT_EQ(again["paid"], 0);
    EXPECT_EQ(again["total_earned"], 200);
    EXPECT_EQ(again["redeem_available"], true);
}

TEST_F(Referrals, AClaimAskedAgainWithItsTokenIsAnsweredWithTheSamePayoutOnce) {
    const std::string ann = Code("ann");
    const auto claim = [&](const std::string& player, const std::string& token, std::optional<std::string> code) {
        Form form{{kUserIdField, player}, {kGeneralValuesField, "{}"}, {kClaimTokenField, token}};
        if (code) form.push_back({kReferralCodeField, *code});
        return (*engine::ParseJson(Post(kReferralClaimPath, form)))["paid"].get<int>();
    };
    EXPECT_EQ(claim("bob", "t1", ann), 100);
    // The answer was lost: asked again, with or without the code, the redeem is the one already made.
    EXPECT_EQ(claim("bob", "t1", ann), 100);
    EXPECT_EQ(claim("bob", "t1", std::nullopt), 100);
    EXPECT_THROW(Redeem("bob", ann), Refusal);
    EXPECT_EQ(Init("ann")["reward_to_claim"], 100);

    EXPECT_EQ(claim("ann", "t1", std::nullopt), 100) << "a token is the player's own";
    EXPECT_EQ(claim("ann", "t1", std::nullopt), 100);
    EXPECT_EQ(claim("ann", "t2", std::nullopt), 0);
    Redeem("cid", ann);
    EXPECT_EQ(claim("ann", "t1", std::nullopt), 100);
    EXPECT_EQ(claim("ann", "t3", std::nullopt), 100);
    EXPECT_EQ(Init("ann")["total_earned"], 200);
    EXPECT_THROW(claim("ann", std::string(kMaxWordBytes + 1, 't'), std::nullopt), Refusal);
}

TEST_F(Referrals, RefusesWhatWouldPayWronglyAndChangesNothing) {
    const std::string ann = Code("ann");
    EXPECT_THROW(Redeem("ann", ann), Refusal);
    EXPECT_THROW(Redeem("bob", "NOSUCHCD"), Refusal);
    EXPECT_THROW(Redeem("bob", ann + "'; DROP TABLE referral_codes; --"), Refusal);
    EXPECT_THROW(Post(kReferralClaimPath, {{kUserIdField, "bob"}, {kReferralCodeField, ann}}), Refusal);
    EXPECT_THROW(Redeem("dan", ann), Refusal);
    EXPECT_EQ(Init("ann")["reward_to_claim"], 0);
    EXPECT_EQ(Init("bob")["redeem_available"], true);
}

TEST(ReferralBackend, SendsAPlayerWithoutACloudSaveToPlayFirst) {
    LiveBackend backend;
    const engine::HttpReply reply = backend.Post(kReferralInitPath, Form{{kUserIdField, "someone new"}});
    EXPECT_EQ(reply.status, 404);
    EXPECT_THAT(reply.body, HasSubstr(kNoSuchPlayer));
}

TEST(VersionBackend, AnswersTheVersionItWasGiven) {
    TempDir data;
    const Server backend({.data = data.Path(), .gameVersion = "2.10"});
    EXPECT_EQ(PostTo(backend.Address(), kMiscPath, Form{{kUserIdField, "NoID"}, {kMiscTypeField, "game_version"}}).body,
              R"([{"type":"game_version","value":"2.10"}])");
    EXPECT_EQ(PostTo(backend.Address(), kMiscPath, Form{{kUserIdField, "NoID"}, {kMiscTypeField, "other"}}).status,
              404);
}

}  // namespace
}  // namespace server
