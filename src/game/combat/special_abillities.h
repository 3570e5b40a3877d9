#pragma once

#include "game/combat/combat_scene.h"
#include "game/fighter/perk_flags.h"

namespace game {

/// Turns a fighter's perks into settings of the combat components, once, when the scene starts.
class SpecialAbillities : public CombatComponent, public PerkFlags {
public:
    bool AIBool = false;

private:
    void OnStart() override;
};

}  // namespace game
