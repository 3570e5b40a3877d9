#pragma once

namespace engine {
class World;
}

namespace testing_support {

/// The player's own lightweight as creating a player leaves it: a beginner written from the stock fighter, in the
/// roster. Nothing else of a new player, such as money or the career's choice, is set.
void CreateLightweight(engine::World& world);

}  // namespace testing_support

using testing_support::CreateLightweight;
