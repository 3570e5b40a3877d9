#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http.h"

namespace game {

/// A backend that runs in the game's own process, for a game that was given no address. It serves from construction to
/// destruction.
class OwnServer {
public:
    virtual ~OwnServer() = default;
    /// "http://host:port", with the port actually taken.
    virtual const std::string& Address() const = 0;
};

/// Starts an `OwnServer` that keeps its data in the given folder; throws if it cannot.
using OwnServerStarter = std::function<std::unique_ptr<OwnServer>(const std::filesystem::path& data)>;

/// What the backend knows of a player.
struct AccountCheck {
    enum class Finding { Unreadable, NewPlayer, KnownPlayer };

    Finding finding = Finding::Unreadable;
    bool mp_user_exists = false;
};

/// The way to the game's backend; one per world. Every exchange is one form post to a path of server/protocol.h:
///
///     const auto call = Service<Backend>().PostAsPlayer(server::kDeveloperPath);
///     co_await UntilDone(call);
///
/// A post outlives the scene that made it, and ends in a failure if no reply comes in time.
class Backend {
public:
    /// Throws if the address is malformed, or would carry the player's id off this machine unencrypted.
    explicit Backend(engine::World& world);
    ~Backend();

    /// False when the game was told to play signed out.
    bool IsOn() const;
    /// Tells backends apart: the base address, or "" for the one in this process.
    const std::string& Name() const { return BackendBaseAddress; }
    /// How to start the backend in this process, which the program that links the server gives before the first post.
    /// Without it, a game given no address has no backend.
    void ServeInProcess(OwnServerStarter start) { startOwnServer = std::move(start); }

    std::shared_ptr<const engine::HttpCall> Post(std::string_view path, engine::Form form);
    /// A plain GET of a file, such as the downloaded content, of at most `mostBytes`.
    std::shared_ptr<const engine::HttpCall> Fetch(std::string_view path, std::size_t mostBytes);
    /// Puts the signed-in player's `user_id` before the other fields.
    std::shared_ptr<const engine::HttpCall> PostAsPlayer(std::string_view path, engine::Form form = {});

    /// Asks whether the signed-in player has a cloud save: `co_await backend.CheckAccount(check);`
    engine::Routine CheckAccount(AccountCheck& result);

    /// The reply or its failure with the player's secrets blanked out: the only form in which it may be logged or
    /// shown.
    std::string ForLog(const engine::HttpReply& reply) const;

private:
    std::optional<std::string> Address();

    engine::World& world;
    engine::Http& http;
    std::string BackendBaseAddress;
    OwnServerStarter startOwnServer;
    std::unique_ptr<OwnServer> ownServer;
};

}  // namespace game
