#include "server/endpoints.h"
#include "server/protocol.h"

namespace server {

void AddOnline(Endpoints& endpoints) {
    endpoints[kOnlineFighterUploadPath] = [](const Request& request) -> std::string {
        request.Integer(kOnlineUserIdField);
        request.Word(kOnlineKeyField);
        // TODO: store the fighter once online sign-up issues accounts; until then no key is a valid one.
        throw Refusal(Status::Forbidden, "unknown online account or wrong key");
    };
}

}  // namespace server
