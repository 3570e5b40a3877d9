#pragma once

#include "engine/core/component.h"
#include "engine/storage/storage.h"

namespace game {

using namespace engine;

/// The base of the game's components.
class GameComponent : public Component {
public:
    Storage& Stores() const { return Service<Storage>(); }
};

}  // namespace game
