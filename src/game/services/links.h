#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {

/// Opens a web address in the desktop's browser. A phone's store link ("market://details?id=...") opens the game's
/// web page instead; any address that is not http or https is refused. A headless world only remembers it. True when
/// the address was handed on.
bool OpenLink(engine::World& world, std::string_view address);

/// The address that the last `OpenLink` of this world handed on.
const std::string& LastOpenedLink(engine::World& world);

/// The game's own web page, which invitations quote.
std::string GamePageAddress(engine::World& world);

}  // namespace game
