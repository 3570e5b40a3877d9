// Damaged posts to every endpoint of a real server: each is either stored whole, so that the owner can download it
// again, or refused with a reason that changes nothing. The long run stays out of the suite.

#include <gmock/gmock.h>

#include "engine/json/json.h"
#include "server/protocol.h"
#include "server/request.h"
#include "support/live_backend.h"
#include "support/mutator.h"

namespace server {
namespace {

using engine::Form;
using engine::HttpReply;

constexpr const char* kOwner = "ann";

/// What an honest device sends on each channel.
const std::pair<const Channel*, Form> kUploads[] = {
    {&kCurrencies,
     {{"user_id", kOwner},
      {"user_values", R"({"accountName":"Ann","cash":2500,"gold":10,"buffs":{"rampage":1},"accountStatus":{"VIP":0}})"},
      {"reward_type", "gold"},
      {"reward_stage", "3"}}},
    {&kFighters,
     {{"user_id", kOwner},
      {"fighter_data",
       R"({"My_LW_Fighter":{"Name":"My_LW_Fighter","Power":12.5,"AbillityPoints":40,"CareerProgress":{"CareerStage":3}}})"}}},
    {&kEquipment,
     {{"user_id", kOwner},
      {"fighter_equipment",
       R"({"global_equipment":[{"gloves":{"Red":"Red"}}],"fighter_moves":{"My_LW_Fighter":{"moves":{"Jab":{"move_name":"Jab","level":2}}}}})"}}},
    {&kFacilities,
     {{"user_id", kOwner},
      {"buff_center", R"({"Level 0":"Built"})"},
      {"training_center", "{}"},
      {"medical_center", "{}"},
      {"training_levels", R"({"Gym":4})"}}},
};

class RequestFuzz : public testing::TestWithParam<int>, public LiveBackend {
protected:
    Mutator mutator{FuzzSeed(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(, RequestFuzz, testing::Range(0, 4));

TEST_P(RequestFuzz, DISABLED_EachPostIsStoredWholeOrRefusedWithAReason) {
    for (const auto& [channel, form] : kUploads) ASSERT_EQ(Post(channel->uploadPath, form).body, kSaved);
    const std::vector<std::string_view> others = {kDeveloperPath, kSeasonPassProgressPath, kOnlineFighterUploadPath};
    for (int round = 0; round < 1500; ++round) {
        const auto& [channel, good] = kUploads[round % std::size(kUploads)];
        const Form form = mutator.DamageForm(good);
        const std::string_view path = round % 7 == 6 ? others[round % others.size()] : channel->uploadPath;
        const std::string before = Download(*channel, kOwner);
        const HttpReply reply = Post(path, form);
        SCOPED_TRACE(engine::EncodeForm(form).substr(0, 2000) + "\n-> " + reply.body.substr(0, 500));

        ASSERT_THAT(reply.status, testing::AnyOf(200, 400, 403, 413));
        if (reply.status != 200) {
            EXPECT_THAT(reply.body, testing::StartsWith("Error: "));
            EXPECT_EQ(Download(*channel, kOwner), before);
            continue;
        }
        // What was acknowledged comes back as a reply that the game can read.
        const auto user = std::ranges::find(form, std::string(kUserIdField), &engine::FormField::name);
        if (path == channel->uploadPath && user != form.end()) {
            EXPECT_TRUE(engine::ParseJson(Download(*channel, user->value)).has_value());
        }
    }
}

TEST_P(RequestFuzz, DISABLED_ADamagedBodyIsRefusedAndNothingElseIsThrown) {
    for (int round = 0; round < 20000; ++round) {
        const std::string body = mutator.Mutate(engine::EncodeForm(kUploads[round % std::size(kUploads)].second));
        SCOPED_TRACE(body.substr(0, 2000));
        try {
            const Request request(body);
            for (const char* name : {"user_id", "user_values", "fighter_data", "training_levels", "reward_stage"}) {
                if (!request.Has(name)) continue;
                request.Word(name);
                request.Integer(name);
            }
        } catch (const Refusal&) {
        }
        try {
            Request(body).Record(kUploads[round % std::size(kUploads)].second[1].name);
        } catch (const Refusal&) {
        }
    }
}

}  // namespace
}  // namespace server
