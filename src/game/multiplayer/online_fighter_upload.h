#pragma once

#include "engine/core/routine.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

/// Sends the online fighter with its reputation and online points to the backend, which keeps them for the next
/// sync. Tells whether the backend took them; with no account or no fighter file there is nothing to send, which
/// counts as taken.
engine::Routine UploadOnlineFighter(engine::World& world, bool& taken);

}  // namespace game
