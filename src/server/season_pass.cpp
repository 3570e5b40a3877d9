#include "server/endpoints.h"
#include "server/protocol.h"

namespace server {

void AddSeasonPass(Endpoints& endpoints) {
    endpoints[kSeasonPassProgressPath] = [](const Request& request) {
        request.UserId();
        // TODO: answer the player's progress once there is a season.
        return std::string(kNoRecords);
    };
}

}  // namespace server
