/*
 * Keeps posts in a save file as numbered entries of path and encoded form, and sends them one
 * after another. `KeepOnlinePost` writes an entry, and `SendOnlinePosts` waits for the disk, adds
 * the account's identity and deletes each entry once its reply settles it. A failure ends the run
 * with that entry and the later ones still kept, so their order holds.
 */
#include "game/multiplayer/online_outbox.h"

#include <fmt/format.h>

#include "engine/cipher/cipher.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/http.h"
#include "engine/storage/storage.h"
#include "game/backend/backend.h"
#include "game/multiplayer/online_account_records.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

constexpr ObscuredKey<int> kNextPost{"_OnlineOutboxNext"};
constexpr std::size_t kMostFields = 32;
constexpr ObscuredKey<std::string> kBoutId{"_OnlineBoutId"};

/// Tags sort in the order the posts were kept.
std::string TagOf(int number) {
    // Padded with zeros because tags are compared as text: 000000009 comes before 000000010, where
    // a bare 9 would come after 10.
    return fmt::format("{:09}", number);
}

}  // namespace

std::string NewPostId() {
    // Twelve random bytes give 24 hex digits.
    return ToHex(SecureRandomBytes(12));
}

// Draws an id only when none is stored; later calls return the same one until `StartOnlineBoutId`
// replaces it.
std::string OnlineBoutId(Storage& stores) {
    if (!kBoutId(stores).Exists()) StartOnlineBoutId(stores);
    return kBoutId(stores).Get();
}

void StartOnlineBoutId(Storage& stores) {
    kBoutId(stores).Set(NewPostId());
}

void KeepOnlinePost(Storage& stores, std::string_view path, const Form& form) {
    const int number = kNextPost(stores).Get();
    // The counter only goes up here, so a new post does not take the tag of one already sent and
    // deleted.
    kNextPost(stores).Set(number + 1);
    // The first line break parts the path from the form when the entry is read, so a path must not
    // hold one.
    stores.Saves()
        .File(kOnlineOutboxFile)
        .Set<std::string>(TagOf(number), fmt::format("{}\n{}", path, EncodeForm(form)));
}

std::size_t OnlinePostsKept(Storage& stores) {
    return stores.Saves().File(kOnlineOutboxFile).Tags().size();
}

std::vector<std::string> KeptPostsTo(Storage& stores, std::string_view path) {
    const SaveFile outbox = stores.Saves().File(kOnlineOutboxFile);
    std::vector<std::string> tags;
    for (const std::string& tag : outbox.Tags()) {
        const std::string text = outbox.Get<std::string>(tag);
        // The line break must follow at once, so that a path which merely begins with `path` does
        // not match.
        if (text.starts_with(path) && text.size() > path.size() && text[path.size()] == '\n') tags.push_back(tag);
    }
    return tags;
}

void ForgetKeptPosts(Storage& stores, const std::vector<std::string>& tags) {
    const SaveFile outbox = stores.Saves().File(kOnlineOutboxFile);
    for (const std::string& tag : tags) outbox.Delete(tag);
}

Routine SendOnlinePosts(World& world, bool& allSent) {
    Storage& stores = world.Service<Storage>();
    allSent = false;
    // A post leaves only once a kill could no longer take it back: what this frame wrote is committed at its end.
    co_await NextFrame();
    const std::uint64_t kept = stores.CommitNumber() - 1;
    while (!stores.IsStored(kept)) {
        // A disk that has refused writes may do so for good. One attempt, waited for, tells: at another refusal the
        // posts wait for a later try, as at a failed connection.
        if (stores.Trouble() == SaveTrouble::CannotWrite && !stores.Flush()) {
            LogWarning("The online posts wait: the disk does not store what they report.");
            co_return;
        }
        // Asks for the write and gives the frame back, so the game runs on while the disk catches
        // up.
        stores.StoreSoon();
        co_await NextFrame();
    }

    const SaveFile outbox = stores.Saves().File(kOnlineOutboxFile);
    std::vector<std::string> tags = outbox.Tags();
    std::ranges::sort(tags);
    for (const std::string& tag : tags) {
        const std::string text = outbox.Get<std::string>(tag);
        const std::size_t end = text.find('\n');
        std::optional<Form> form =
            end == std::string::npos ? std::nullopt : DecodeForm(text.substr(end + 1), kMostFields);
        if (!form) {
            LogWarning("A kept online post is unreadable and is dropped.");
            // Left in place, it would turn up again at each send and never decode.
            outbox.Delete(tag);
            continue;
        }
        const std::string path = text.substr(0, end);
        const bool quitReport = path == server::kBoutResultPath;
        // Both fields go in at the front, so the user id ends up first, the key second and the
        // kept fields after them. The bout result's path takes the user id under a field name of
        // its own.
        form->insert(form->begin(), {server::kOnlineKeyField, kOnlineKey(stores).Get()});
        form->insert(form->begin(), {quitReport ? server::kBoutUserIdField : server::kOnlineUserIdField,
                                     std::to_string(kOnlineUserId(stores).Get())});
        const auto call = world.Service<Backend>().Post(path, std::move(*form));
        co_await UntilDone(call);
        const HttpReply& reply = call->Reply();
        // A 503 or a lost connection leaves this post and the later ones kept. A 404 is logged and
        // deleted like a delivered post, because sending it again would hold up those behind it.
        if (!reply.error.empty() || reply.status / 100 == 5) {
            LogWarning("An online post waits for the next try: {}", world.Service<Backend>().ForLog(reply));
            co_return;
        }
        if (reply.status / 100 != 2)
            LogWarning("The backend refused an online post: {}", world.Service<Backend>().ForLog(reply));
        outbox.Delete(tag);
    }
    allSent = true;
}

}  // namespace game
