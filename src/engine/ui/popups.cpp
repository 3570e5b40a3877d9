/*
 * Spawn projects the point once, anchors a copy of the item there, and leaves a tween to lift,
 * fade and destroy it.
 */
#include "engine/ui/popups.h"

#include "engine/core/declare.h"
#include "engine/render/camera.h"
#include "engine/ui/effects.h"
#include "engine/ui/text.h"

namespace engine {

void Popups::Spawn(std::string text, Vec3 position) {
    constexpr float kFadesFrom = 0.85f;
    const Handle<Camera> camera = Camera::Main(GetWorld());
    const Vec3 point = camera ? camera->WorldToViewport(position) : Vec3(0.0f);
    // Without a camera the zero vector also ends here.
    if (point.z <= 0.0f) return;

    const Handle<Object> popup = GetWorld().Instantiate(item, Owner());
    popup->Get<Text>()->SetText(std::move(text));
    popup->Get<Rect>()->anchor = {Clamp01(point.x), Clamp01(point.y)};
    popup->Show();
    Tween(0.0f, 1.0f, seconds, [this, popup](float progress) {
        // The copy may be destroyed before the tween ends.
        if (!popup) return;
        popup->Get<Rect>()->offset.y = rise * progress;
        // Alpha falls from 1 at progress 0.85 to 0 at 1, passing 0.4 at 0.94.
        popup->Get<Group>()->alpha = InverseLerp(1.0f, kFadesFrom, progress);
        if (progress >= 1.0f) popup->Destroy();
    });
}

RC_COMPONENT(Popups) {
    RC_FIELDS(item, seconds, rise);
    RC_OPERATIONS(Spawn);
}

}  // namespace engine
