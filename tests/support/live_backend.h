#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/temp_dir.h"

namespace testing_support {

/// Posts a form, or nothing, to a backend at `address` and waits for the reply. One that takes longer than 20 s comes
/// back as an error.
engine::HttpReply PostTo(engine::HttpClient& client, const std::string& address, std::string_view path,
                         std::optional<engine::Form> form);
engine::HttpReply PostTo(const std::string& address, std::string_view path, std::optional<engine::Form> form);
/// Reports an online bout that the account won with `experience`, which counts on every ladder; `bout` names it once.
void PostWonBout(const std::string& address, const std::string& userId, const std::string& key, int experience,
                 const std::string& bout);

/// A real backend on loopback, with a data folder of its own, and a client that posts to it.
class LiveBackend {
public:
    LiveBackend() : server({.data = data.Path()}) {}

    engine::HttpReply Post(std::string_view path, std::optional<engine::Form> form) {
        return PostTo(client, server.Address(), path, std::move(form));
    }
    /// The reply body to `user`'s download of that channel.
    std::string Download(const server::Channel& channel, const std::string& user) {
        return Post(channel.downloadPath, engine::Form{{server::kUserIdField, user}}).body;
    }

    const std::string& Address() const { return server.Address(); }

private:
    TempDir data;
    server::Server server;
    engine::HttpClient client;
};

}  // namespace testing_support

using testing_support::LiveBackend;
using testing_support::PostTo;
using testing_support::PostWonBout;
