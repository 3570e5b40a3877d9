/*
 * Settles the base address once, when the backend is constructed, and sends requests to it. Post
 * and Fetch ask Address() for the base each time, which may start the in-process server on the
 * way. Where there is no base they return a failed call, so a caller deals with one kind of
 * result. PostAsPlayer adds the player's id on top of Post, and CheckAccount builds on that.
 */
#include "game/backend/backend.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/url/origin.h"
#include "game/backend/replies.h"
#include "game/multiplayer/online_account_records.h"
#include "game/services/games_service.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kOff = "off";

std::string ChosenAddress(World& world) {
    std::string address = world.Config().backend;
    if (address.empty()) address = world.Service<Resources>().Yaml("backend.yaml")["BackendBaseAddress"].Text();
    if (address.empty() || address == kOff) return address;

    if (address.ends_with('/')) address.pop_back();
    const std::optional<Origin> origin = ParseOrigin(address);
    if (!origin) Fail("The backend must be \"off\" or an address without a path, such as https://host:port");
    if (!origin->secure && !IsLoopback(origin->server.host))
        Fail("Beyond loopback the backend must be reached by HTTPS");
    return address;
}

}  // namespace

Backend::Backend(World& world) : world(world), http(world.Service<Http>()), BackendBaseAddress(ChosenAddress(world)) {}

Backend::~Backend() = default;

// An empty address counts as on, so true does not promise that Address() finds one: the in-process
// server may be unset or fail to start.
bool Backend::IsOn() const {
    return BackendBaseAddress != kOff;
}

std::optional<std::string> Backend::Address() {
    if (!IsOn()) return std::nullopt;
    if (!BackendBaseAddress.empty()) return BackendBaseAddress;
    if (!startOwnServer) return std::nullopt;
    try {
        // The server is created at the first request and then kept. A start that throws leaves
        // ownServer empty, so the next request tries again.
        if (!ownServer) ownServer = startOwnServer(world.Config().profileDir);
        return ownServer->Address();
    } catch (const std::exception& error) {
        LogWarning("The built-in backend cannot start: {}", error.what());
        return std::nullopt;
    }
}

std::shared_ptr<const HttpCall> Backend::Post(std::string_view path, Form form) {
    std::optional<std::string> address = Address();
    if (!address) return HttpCall::Failed("There is no backend");
    // The path is appended to the local copy that Address() returned; the base address itself
    // stays as it was.
    return http.Send({.url = address->append(path), .form = std::move(form)});
}

std::shared_ptr<const HttpCall> Backend::Fetch(std::string_view path, std::size_t mostBytes) {
    std::optional<std::string> address = Address();
    if (!address) return HttpCall::Failed("There is no backend");
    return http.Send({.url = address->append(path), .timeout = std::chrono::seconds(120), .maxReplyBytes = mostBytes});
}

std::shared_ptr<const HttpCall> Backend::PostAsPlayer(std::string_view path, Form form) {
    const auto& games = world.Service<GamesService>();
    if (!games.SignedIn()) return HttpCall::Failed("The player is not signed in");
    form.insert(form.begin(), {server::kUserIdField, games.PlayerId()});
    return Post(path, std::move(form));
}

// The result is written only after the reply has come, so the caller must keep the object alive
// until the routine ends.
Routine Backend::CheckAccount(AccountCheck& result) {
    const auto call = PostAsPlayer(server::kCurrencies.downloadPath);
    co_await UntilDone(call);
    LogDebug("Established getvalue connection, data is {}", ForLog(call->Reply()));
    result = ReadAccountCheck(call->Reply());
}

std::string Backend::ForLog(const HttpReply& reply) const {
    // A failure's text takes the place of the body, and it goes through the same blanking, since
    // it may quote either secret.
    std::string text = reply.error.empty() ? reply.body : reply.error;
    for (const std::string& secret :
         {world.Service<GamesService>().PlayerId(), kOnlineKey(world.Service<Storage>()).Get()})
        if (!secret.empty()) text = ReplaceAll(text, secret, "<secret>");
    return text;
}

}  // namespace game
