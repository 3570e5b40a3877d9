#include "engine/core/declare.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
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

/// Draws a camera's picture into a texture that the image on its object shows, so that it lies among the widgets like
/// any picture: a fighter in a window over other windows.
class CameraPicture : public GameComponent {
public:
    Handle<Camera> camera;
    /// Pixels of the texture.
    int width = 256;
    int height = 256;

private:
    void OnStart() override {
        const Asset<Texture> picture = Texture::RenderTarget(width, height);
        camera->target = picture;
        Owner().Get<Image>()->picture = picture;
    }
};

RC_COMPONENT(CameraPicture) {
    RC_FIELDS(camera, width, height);
}

}  // namespace game
