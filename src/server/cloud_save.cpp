/*
 * Stores each player's saved records, one row per player and channel, and serves them back.
 * AddCloudSave declares the table and registers an upload and a download path for each of four
 * channels; Upload and Download are shared, and are handed the channel to work on. The stored text
 * is a run of JSON members, each with a leading comma, so that Download can set it straight after
 * the id and user id and close the object.
 */
#include <fmt/format.h>

#include "engine/json/json.h"
#include "server/endpoints.h"
#include "server/protocol.h"
#include "server/season_pass.h"

namespace server {
namespace {

std::string Upload(const Channel& channel, const Request& request, PlayerDatabase& database) {
    const std::string& userId = request.UserId();
    // The records are kept as the very text that came, in the form in which a download's row holds them.
    std::string members;
    for (const std::string_view field : channel.fields)
        fmt::format_to(std::back_inserter(members), R"(,"{}":{})", field, request.Record(field));

    PlayerDatabase::Transaction transaction(database);
    const std::int64_t player = transaction.FindOrAddPlayer(userId);
    // The row's key is player and channel, so an upload replaces that channel's whole record and
    // merges nothing.
    transaction->Query("REPLACE INTO cloud_saves VALUES (?, ?, ?)", player, channel.name, members).Step();
    // An upload may also report a won bout or a season-pass claim, which count only if the record is stored.
    CreditSeasonPass(transaction, player, request,
                     std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()));
    transaction.Commit();
    return std::string(kSaved);
}

std::string Download(const Channel& channel, const Request& request, PlayerDatabase& database,
                     const OnlineContext& online) {
    const std::string& userId = request.UserId();
    PlayerDatabase::Transaction transaction(database);
    const std::optional<std::int64_t> player = transaction.FindPlayer(userId);
    // A download adds no player: an unknown one gets the same reply as one without a row for this
    // channel.
    if (!player) return std::string(kNoRecords);
    engine::Statement saved =
        transaction->Query("SELECT members FROM cloud_saves WHERE player = ? AND channel = ?", *player, channel.name);
    if (!saved.Step()) return std::string(kNoRecords);

    std::string members = saved.Text(0);
    // Compares addresses, so the channel must be the object kCurrencies itself, not a copy.
    if (&channel == &kCurrencies)
        members += fmt::format(R"(,"{}":{})", kOnlineAccountMember, HasOnlineAccount(online, userId));
    return fmt::format(R"([{{"id":{},"{}":{}{}}}])", *player, kUserIdField, engine::JsonText(userId), members);
}

}  // namespace

void AddCloudSave(Endpoints& endpoints, PlayerDatabase& database, const OnlineContext& online) {
    database.Declare(
        "CREATE TABLE IF NOT EXISTS cloud_saves (player INTEGER NOT NULL REFERENCES players, channel TEXT NOT NULL,"
        " members TEXT NOT NULL, PRIMARY KEY (player, channel))");
    DeclareSeasonPass(database);
    for (const Channel* channel : {&kCurrencies, &kFighters, &kEquipment, &kFacilities}) {
        // The channel pointer is copied, as the loop's variable ends with each turn; the database
        // is referred to and must outlive the endpoints.
        endpoints[channel->uploadPath] = [channel, &database](const Request& request) {
            return Upload(*channel, request, database);
        };
        endpoints[channel->downloadPath] = [channel, &database, &online](const Request& request) {
            return Download(*channel, request, database, online);
        };
    }
}

}  // namespace server
