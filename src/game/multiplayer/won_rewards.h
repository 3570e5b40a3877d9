#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "game/multiplayer/club_replies.h"

namespace engine {
class World;
}

namespace game {

/// Pays the ladder rewards that the backend reports as won. The backend credits a reward's online points and
/// reputation itself, and reports it until the game says it has paid the Gold and Cash. Each id is paid once, by
/// whichever screen asks first: its mark is stored with the payment, and the acknowledgement leaves only once the
/// disk holds both, so that a kill at any moment neither loses nor repeats a payment. `reported` is what the backend
/// sent (empty when its reply could not be read, or told of nothing), `paidNow` what this call paid.
engine::Routine PayWonRewards(engine::World& world, std::vector<WonReward>& reported, std::vector<WonReward>& paidNow);

}  // namespace game
