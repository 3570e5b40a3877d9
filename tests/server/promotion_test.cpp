#include <gmock/gmock.h>

#include "engine/url/form.h"
#include "server/endpoints.h"
#include "server/protocol.h"
#include "support/temp_dir.h"

namespace server {
namespace {

using engine::Form;

class Promotion : public testing::Test {
protected:
    Promotion() : database(folder.Path()) { AddPromotion(endpoints, database); }

    std::string Post(std::string_view path, const std::string& device, const std::string& game) {
        return endpoints.at(path)(
            Request(engine::EncodeForm(Form{{kPromotionDeviceField, device}, {kPromotionGameField, game}})));
    }
    void Promote(int game) {
        PlayerDatabase::Transaction transaction(database);
        transaction
            ->Query("INSERT INTO promotion_campaign (id, promoted, store_link, video_link) VALUES (1, ?, ?, ?)", game,
                    "https://store.example/g@me", "https://media.example/offer.mp4")
            .Step();
        transaction.Commit();
    }

    TempDir folder;
    PlayerDatabase database;
    Endpoints endpoints;
};

TEST_F(Promotion, TellsEachDeviceWhatItLaunchedAndWasRewardedFor) {
    EXPECT_EQ(Post(kPromotionCheckPath, "d1", "1"), "0@0@@true@0@0@0@@0@@");
    Promote(2);
    EXPECT_EQ(Post(kPromotionCheckPath, "d1", "1"),
              "0@2@https://store.example/gme@true@3@1@0@@3@https://media.example/offer.mp4@");

    EXPECT_THROW(Post(kPromotionRewardedPath, "d1", "2"), Refusal);
    EXPECT_EQ(Post(kPromotionLaunchedPath, "d1", "2"), kSaved);
    Post(kPromotionLaunchedPath, "d1", "1");
    EXPECT_EQ(Post(kPromotionRewardedPath, "d1", "2"), kSaved);
    EXPECT_THAT(Post(kPromotionCheckPath, "d1", "1"), testing::StartsWith("2@2@"));
    EXPECT_THAT(Post(kPromotionCheckPath, "d1", "1"), testing::HasSubstr("@2@@3@"));
    EXPECT_THAT(Post(kPromotionCheckPath, "d2", "1"), testing::StartsWith("0@2@"));

    for (const char* game : {"-1", "x", ""}) EXPECT_THROW(Post(kPromotionLaunchedPath, "d1", game), Refusal) << game;
}

}  // namespace
}  // namespace server
