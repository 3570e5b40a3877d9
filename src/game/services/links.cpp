#include "game/services/links.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/program.h"

namespace game {
namespace {

constexpr std::string_view kStoreLink = "market://";

struct OpenedLinks {
    std::string last;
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
    world.Service<OpenedLinks>().last = target;
    // The opener runs no shell, and the address goes as one argument of its own.
    if (!world.Config().headless) (void)engine::RunProgram({"xdg-open", target});
    return true;
}

const std::string& LastOpenedLink(engine::World& world) {
    return world.Service<OpenedLinks>().last;
}

}  // namespace game
