/*
 * Counts, on each physics step, the fighters who stand inside a square centred on the owner, and
 * keeps player 1's answer on its own.
 */
#include "game/fight/mid_position.h"

#include "engine/core/declare.h"

namespace game {

RC_COMPONENT(MidPosition) {
    RC_FIELDS(bout, reach, PlayersInTheRing);
    RC_FIELDS(Player1InsideBool);
}

void MidPosition::OnPhysicsStep() {
    const auto isInside = [this](const Object& fighter) {
        // Height is ignored, and a fighter exactly on the edge counts as inside.
        const Vec3 offset = glm::abs(fighter.Position() - Owner().Position());
        return fighter.Active() && offset.x <= reach && offset.z <= reach;
    };
    Player1InsideBool = isInside(*bout->Player1);
    PlayersInTheRing = Player1InsideBool + isInside(*bout->Player2);
}

}  // namespace game
