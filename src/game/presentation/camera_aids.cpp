// Small components for the cameras of shows and cinematics, which only content refers to.

#include "engine/core/declare.h"
#include "engine/render/virtual_camera.h"
#include "game/game_component.h"

namespace game {

/// Puts a camera on one of several paths, drawn anew for each scene.
class CameraDollyChooser : public GameComponent {
public:
    List<Handle<DollyPath>> dolliesBigArena;
    Handle<VirtualCamera> introCamera;

private:
    void OnWake() override { introCamera->path = Rng().Pick(dolliesBigArena); }
};

RC_COMPONENT(CameraDollyChooser) {
    RC_FIELDS(dolliesBigArena, introCamera);
}

/// Turns its object towards another.
class CameraLookAtTarget : public GameComponent {
public:
    Handle<Object> targetGO;

private:
    void OnLateFrame() override { Owner().LookAt(targetGO->Position()); }
};

RC_COMPONENT(CameraLookAtTarget) {
    RC_FIELDS(targetGO);
}

}  // namespace game
