#include "engine/core/declare.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "game/core/game_component.h"

namespace game {

/// Keeps a camera's picture exactly behind the widget that it is on, whatever the shape of the screen.
class CameraWindow : public GameComponent {
public:
    Handle<Camera> camera;

private:
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }

    void Fit() {
        const Screen& screen = Service<Screen>();
        const Vec2 pixels(screen.width, screen.height);
        const Box box = ScreenBoxOf(Owner()).Overlap({Vec2(0.0f), pixels});
        if (!box.IsEmpty()) camera->viewport = {box.min / pixels, box.Size() / pixels};
    }
};

RC_COMPONENT(CameraWindow) {
    RC_FIELDS(camera);
}

}  // namespace game
