/*
 * Judges replies by status and body together, so that a failed request cannot pass for an empty
 * account or a stored upload.
 */
#include "game/backend/replies.h"

#include "engine/core/text.h"
#include "engine/json/json.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

bool SaysNoRecords(const HttpReply& reply) {
    return reply.Succeeded() && !Trim(reply.body).starts_with('[') && Contains(reply.body, server::kNoRecords);
}

bool Acknowledges(const HttpReply& reply) {
    return reply.Succeeded() && Trim(reply.body) == server::kSaved;
}

AccountCheck ReadAccountCheck(const HttpReply& reply) {
    if (SaysNoRecords(reply)) return {AccountCheck::Finding::NewPlayer};
    const Json rows = ParseJson(reply.body).value_or(nullptr);
    const Json& row = FirstElement(rows);
    const Json& hasOnlineAccount = Member(row, server::kOnlineAccountMember);
    const bool isUserRow = hasOnlineAccount.is_boolean() || Member(row, server::kCurrenciesFields[0]).is_object();
    if (!reply.Succeeded() || !isUserRow) return {};
    // A row recognised only by its currencies object still counts as a known player; its missing
    // flag compares unequal to true and gives false.
    return {AccountCheck::Finding::KnownPlayer, hasOnlineAccount == true};
}

}  // namespace game
