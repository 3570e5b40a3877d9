#pragma once

#include "game/combat/combat_scene.h"

namespace game {

/// The middle of the ring, clear of the ropes. Clinches start only while both fighters are in it.
class MidPosition : public CombatComponent {
public:
    /// Half the side of the square, in metres.
    float reach = 3.0f;

    /// From 0 to 2.
    int PlayersInTheRing = 0;
    bool Player1InsideBool = false;

private:
    void OnPhysicsStep() override;
};

}  // namespace game
