#pragma once

#include "engine/net/http_client.h"
#include "game/backend/backend.h"

// How the backend's replies are judged. An error status, a cut-off body and junk all count as no answer.
namespace game {

/// The backend holds nothing for this player. The same words inside real data, such as a display name, do not count.
bool SaysNoRecords(const engine::HttpReply& reply);

/// The backend has stored the upload.
bool Acknowledges(const engine::HttpReply& reply);

AccountCheck ReadAccountCheck(const engine::HttpReply& reply);

}  // namespace game
