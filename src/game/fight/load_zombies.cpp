/*
 * Registers the component's two monster lists as its declared fields.
 */
#include "game/fight/load_zombies.h"

#include "engine/core/declare.h"
#include "game/fighter/fighter_stats.h"

namespace game {

RC_COMPONENT(Load_Zombies) {
    RC_FIELDS(allInfected, allMutants);
}

}  // namespace game
