#pragma once

#include "game/core/game_component.h"

namespace game {

class CameraScript;
class Director;
class GettingUpCam;
class LogoWipe;

/// Steers the fight camera by what combat tells (combat_records.h): a shake or a zoom for a heavy blow, the drained
/// colours and the swing of a critical state, the stare at a fighter who is down, and the cut to the count and back.
class CameraCues : public GameComponent {
public:
    Handle<CameraScript> camera;
    Handle<Director> director;
    Handle<LogoWipe> logoWipe;
    /// Looks at the fallen fighter during the count.
    Handle<GettingUpCam> countCamera;
    Handle<Object> fightCamera;

private:
    void OnWake() override;
};

}  // namespace game
