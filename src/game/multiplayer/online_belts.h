#pragma once

#include <string_view>

#include "server/online_tables.h"

namespace engine {
class Object;
}

/// The online belts as a fighter wears them.
namespace game {

/// The belt of that name in the shared belt table; null for any other name.
const server::OnlineBelt* OnlineBeltNamed(std::string_view name);

/// The texture that the belt is made of.
std::string_view OnlineBeltTexture(const server::OnlineBelt& belt);

/// Shows the online belt on a fighter's model, in the texture of the belt named; an unknown name keeps the model's.
void WearOnlineBelt(engine::Object& model, std::string_view beltName);

}  // namespace game
