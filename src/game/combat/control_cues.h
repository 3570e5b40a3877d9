#pragma once

#include "game/combat/combat_scene.h"

namespace game {

/// Shows on the human's controls what the fight tells of it (combat_records.h): the ring of a raised guard or an open
/// dodge running down, the picture of each landed blow of a combo, and the controls themselves, which go while a
/// fallen fighter is counted. It sits beside `FightControls`.
class ControlCues : public CombatComponent {
public:
    /// Hidden from the fall until the fight goes on.
    List<Handle<Object>> hiddenForTheCount;

private:
    void OnWake() override;
    void ShowControls(bool shown) const;
};

}  // namespace game
