#pragma once

#include "game/combat/combat_scene.h"

namespace game {

struct BoutSettled;

/// Carries the injury of a lost career or title bout into the career: the cut on player 1's face and its swelling are
/// written into the career fighter's save file with the settlement, and the career hub shows them until they heal.
class MedicalStatus : public CombatComponent {
private:
    void OnWake() override;
    void SaveInjuryStatus(const BoutSettled& settled);
};

}  // namespace game
