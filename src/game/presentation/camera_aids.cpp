// Small components for the cameras of shows and cinematics, which only content refers to.

#include "engine/core/declare.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "game/core/game_component.h"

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

/// A trigger inside which a camera tagged "Cam" sees what is close to its lens. Outside, it looks through the ropes.
class CamInside : public GameComponent {
    void OnTriggerEnter(Object& other) override { SetNearPlane(other, 0.01f); }
    void OnTriggerExit(Object& other) override { SetNearPlane(other, 0.8f); }

    static void SetNearPlane(Object& other, float metres) {
        if (other.tag == "Cam") other.Get<Camera>()->nearPlane = metres;
    }
};

RC_COMPONENT(CamInside) {}

}  // namespace game
