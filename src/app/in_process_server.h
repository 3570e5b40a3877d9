#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/backend/backend.h"
#include "server/server.h"

namespace app {

/// The backend's own code, serving a game that was given no address from its process, with its data in the profile.
class InProcessServer final : public game::OwnServer {
public:
    InProcessServer(const std::filesystem::path& data, const std::filesystem::path& downloads)
        : server({.data = data, .downloads = downloads}) {}
    const std::string& Address() const override { return server.Address(); }

    /// Lets the world's backend start one when it first needs it.
    static void ServeIn(engine::World& world) {
        // The bake lays out the content that the game downloads.
        world.Service<game::Backend>().ServeInProcess(
            [downloads = world.Config().dataDir / "baked" / "Downloads"](const std::filesystem::path& data) {
                return std::make_unique<InProcessServer>(data, downloads);
            });
    }

private:
    server::Server server;
};

}  // namespace app
