#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

#include "engine/core/world.h"

namespace devtools {

/// Runs console commands, one a line, until they end or the game quits. The first that fails ends it with a
/// `StepError` that begins "NAME:LINE: ".
void RunScript(engine::World& world, std::istream& lines, std::string_view name, const std::function<void()>& runFrame,
               const std::function<void(std::string_view)>& answer);

}  // namespace devtools
