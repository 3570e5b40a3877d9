#include "server/endpoints.h"
#include "server/protocol.h"

namespace server {

// No endpoint makes a developer: the server's operator adds the row by hand.
void AddDeveloperMode(Endpoints& endpoints, PlayerDatabase& database) {
    database.Declare("CREATE TABLE IF NOT EXISTS developers (player INTEGER PRIMARY KEY REFERENCES players)");
    endpoints[kDeveloperPath] = [&database](const Request& request) {
        PlayerDatabase::Transaction transaction(database);
        const std::optional<std::int64_t> player = transaction.FindPlayer(request.UserId());
        return player && transaction->Query("SELECT 1 FROM developers WHERE player = ?", *player).Step() ? "1" : "0";
    };
}

}  // namespace server
