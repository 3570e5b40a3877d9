#include "game/services/links.h"

#include <chrono>
#include <future>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/program.h"

namespace game {
namespace {

constexpr std::string_view kStoreLink = "market://";

struct OpenedLinks {
    std::string last;
    /// Kept until the opener is done: dropping one would wait for it on the main loop.
    std::vector<std::future<int>> openers;
};

}  // namespace

std::string GamePageAddress(engine::World& world) {
    return world.Service<engine::Resources>().Yaml("links.yaml")["GamePageAddress"].Text();
}

bool OpenLink(engine::World& world, std::string_view address) {
    const std::string target = address.starts_with(kStoreLink) ? GamePageAddress(world) : std::string(address);
    if (!target.starts_with("https://") && !target.starts_with("http://")) {
        engine::LogWarning("Only web addresses are opened.");
        return false;
    }
    OpenedLinks& opened = world.Service<OpenedLinks>();
    opened.last = target;
    std::erase_if(opened.openers, [](const std::future<int>& opener) {
        return opener.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The opener runs no shell, and the address goes as one argument of its own.
    if (!world.Config().headless) opened.openers.push_back(engine::RunProgram({"xdg-open", target}));
    return true;
}

const std::string& LastOpenedLink(engine::World& world) {
    return world.Service<OpenedLinks>().last;
}

}  // namespace game
