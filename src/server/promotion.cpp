#include <fmt/format.h>

#include "engine/cipher/cipher.h"
#include "server/endpoints.h"
#include "server/protocol.h"

namespace server {
namespace {

/// A promotion number of a game of the family.
int Game(const Request& request) {
    const int game = request.Integer(kPromotionGameField);
    if (game < 0) throw Refusal(Status::BadRequest, "the field This_Game_Version is not a promotion number");
    return game;
}

/// The device as stored: a digest of what it sent, itself a digest of the machine's id.
std::string Device(const Request& request) {
    return engine::Sha256(request.Word(kPromotionDeviceField));
}

/// Texts that the game splits at "@" must hold none.
std::string Field(std::string text) {
    std::erase(text, '@');
    return text;
}

}  // namespace

// The operator names the promoted game in the one row of promotion_campaign; without it, nothing is promoted. The
// offers are videos, and the picture comes with them.
void AddPromotion(Endpoints& endpoints, PlayerDatabase& database) {
    database.Declare(
        "CREATE TABLE IF NOT EXISTS promotion_devices (device TEXT PRIMARY KEY, launched INTEGER NOT NULL DEFAULT 0,"
        " rewarded INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS promotion_campaign (id INTEGER PRIMARY KEY CHECK (id = 1),"
        " promoted INTEGER NOT NULL, store_link TEXT NOT NULL DEFAULT '', repeat_interval INTEGER NOT NULL DEFAULT 3,"
        " first_showing INTEGER NOT NULL DEFAULT 1, picture_link TEXT NOT NULL DEFAULT '',"
        " most_showings INTEGER NOT NULL DEFAULT 3, video_link TEXT NOT NULL DEFAULT '')");

    endpoints[kPromotionCheckPath] = [&database](const Request& request) {
        const std::string device = Device(request);
        Game(request);
        PlayerDatabase::Transaction transaction(database);
        engine::Statement known =
            transaction->Query("SELECT launched, rewarded FROM promotion_devices WHERE device = ?", device);
        const bool stored = known.Step();
        const std::int64_t launched = stored ? known.Integer(0) : 0;
        const std::int64_t rewarded = stored ? known.Integer(1) : 0;
        engine::Statement campaign = transaction->Query(
            "SELECT promoted, store_link, repeat_interval, first_showing, picture_link, most_showings, video_link"
            " FROM promotion_campaign");
        if (!campaign.Step()) return fmt::format("{}@0@@true@0@0@{}@@0@@", launched, rewarded);
        return fmt::format("{}@{}@{}@true@{}@{}@{}@{}@{}@{}@", launched, campaign.Integer(0), Field(campaign.Text(1)),
                           campaign.Integer(2), campaign.Integer(3), rewarded, Field(campaign.Text(4)),
                           campaign.Integer(5), Field(campaign.Text(6)));
    };

    endpoints[kPromotionLaunchedPath] = [&database](const Request& request) {
        const std::string device = Device(request);
        const int game = Game(request);
        PlayerDatabase::Transaction transaction(database);
        transaction
            ->Query(
                "INSERT INTO promotion_devices (device, launched) VALUES (?, ?) ON CONFLICT (device)"
                " DO UPDATE SET launched = MAX(launched, excluded.launched)",
                device, game)
            .Step();
        transaction.Commit();
        return std::string(kSaved);
    };

    // A device is rewarded for a game only once it has launched it.
    endpoints[kPromotionRewardedPath] = [&database](const Request& request) {
        const std::string device = Device(request);
        const int game = Game(request);
        PlayerDatabase::Transaction transaction(database);
        engine::Statement known = transaction->Query("SELECT launched FROM promotion_devices WHERE device = ?", device);
        if (!known.Step() || known.Integer(0) < game)
            throw Refusal(Status::Forbidden, "the game has not been launched on this device");
        transaction->Query("UPDATE promotion_devices SET rewarded = MAX(rewarded, ?) WHERE device = ?", game, device)
            .Step();
        transaction.Commit();
        return std::string(kSaved);
    };
}

}  // namespace server
