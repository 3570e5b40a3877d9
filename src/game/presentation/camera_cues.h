#pragma once

#include "game/core/game_component.h"

namespace game {

class CameraScript;

/// Steers the fight camera by what combat tells (combat_records.h): a shake or a zoom for a heavy blow, the drained
/// colours and the swing of a critical state, and the stare at a fighter who is down.
class CameraCues : public GameComponent {
public:
    Handle<CameraScript> camera;

private:
    void OnWake() override;
};

}  // namespace game
