#include <fmt/format.h>

#include "engine/json/json.h"
#include "server/endpoints.h"
#include "server/protocol.h"

namespace server {

// The version is the operator's to name, so that a release can shut older games out of online play.
void AddVersion(Endpoints& endpoints, std::string gameVersion) {
    endpoints[kMiscPath] = [gameVersion = std::move(gameVersion)](const Request& request) {
        // A player who is not signed in asks as "NoID"; the answer is the same for everyone.
        request.UserId();
        if (request.Word(kMiscTypeField) != kGameVersionType)
            throw Refusal(Status::NotFound, "the backend keeps no value of that type");
        return fmt::format(R"([{{"type":"{}","value":{}}}])", kGameVersionType, engine::JsonText(gameVersion));
    };
}

}  // namespace server
