/*
 * Moves a real camera between virtual shots. Each late frame `CameraBrain` picks the live shot,
 * has it place itself by its path or followed object, and blends the camera's pose and field of
 * view towards it. The start of a blend is frozen when the shot changes, while its end keeps
 * moving with the shot.
 */
#include "engine/render/virtual_camera.h"

#include "engine/core/declare.h"
#include "engine/render/camera.h"

namespace engine {

Vec3 DollyPath::PointAt(float progress) const {
    const int count = points.Count();
    // An open path has one span fewer than points, a looped one has as many. With four open
    // points, progress 0.5 gives 1.5: halfway between points 1 and 2.
    const float along = (looped ? glm::fract(progress) : Clamp01(progress)) * static_cast<float>(count - !looped);
    const int span = FloorToInt(along);
    const auto point = [&](int offset) {
        return looped && count > 0 ? points[(span + offset + count) % count] : points.Clamped(span + offset);
    };
    const Vec3 before = point(-1), from = point(0), to = point(1), after = point(2);
    // A Catmull-Rom span.
    const float t = along - static_cast<float>(span);
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cube = 3.0f * (from - to) + after - before;
    return Owner().ToWorld(from + 0.5f * t * (to - before + t * (square + t * cube)));
}

void VirtualCamera::OnEnable() {
    Listed::OnEnable();
    enabledAt = Time().Now();
    Place();
}

void VirtualCamera::Place() {
    if (path) {
        const float progress = pathSeconds > 0.0f ? static_cast<float>(Time().Now() - enabledAt) / pathSeconds : 0.0f;
        // A looped path gets the raw progress, which runs past 1 for further laps; an open one is
        // clamped and eased.
        Owner().SetPosition(path->PointAt(path->looped ? progress : Eased(pathEase, Clamp01(progress))));
    } else if (follow) {
        Owner().SetPosition(follow->Position() + followOffset);
    }
    if (!lookAt && !lookOffset) return;
    const Vec3 aim = (lookAt ? lookAt->Position() : Vec3(0.0f)) + lookOffset.value_or(Vec3(0.0f));
    // The position must be set before this, as the aim is taken from it. The wobble is multiplied
    // on the right, so it turns about the camera's own axes.
    Owner().SetRotation(LookRotation(aim - Owner().Position()) * FromEuler(Wobble(Time().Now() * 1.5) * handheld));
}

Handle<VirtualCamera> CameraBrain::LiveShot() const {
    VirtualCamera* best = nullptr;
    // On equal priority the later shot in the list wins.
    for (VirtualCamera* shot : VirtualCamera::All(GetWorld()))
        if (!shot->Owner().Get<Camera>() && (!best || shot->priority >= best->priority)) best = shot;
    return best;
}

void CameraBrain::OnLateFrame() {
    const Handle<VirtualCamera> shot = LiveShot();
    if (!shot) return;
    Camera& camera = *Owner().Get<Camera>();
    if (shot != live) {
        // Starting from the camera's present pose lets a shot change in mid-blend without a jump.
        // The first shot has nothing live before it, so it starts fully blended.
        blendFrom = {Owner().Position(), Owner().Rotation(), camera.fieldOfView};
        blend = live && blendStyle != Style::Cut ? 0.0f : 1.0f;
        live = shot;
    }
    blend = blendSeconds > 0.0f ? Clamp01(blend + Time().Delta() / blendSeconds) : 1.0f;

    shot->Place();
    const float t = Eased(blendStyle == Style::EaseInOut ? Ease::InOutSine : Ease::Linear, blend);
    Owner().SetPosition(Lerp(blendFrom.position, shot->Owner().Position(), t));
    Owner().SetRotation(Slerp(blendFrom.rotation, shot->Owner().Rotation(), t));
    camera.fieldOfView = Lerp(blendFrom.fieldOfView, shot->fieldOfView, t);
}

RC_ENUM(CameraBrain::Style, Cut, Linear, EaseInOut);

RC_COMPONENT(DollyPath) {
    RC_FIELDS(points, looped);
}

RC_COMPONENT(VirtualCamera) {
    RC_FIELDS(priority, fieldOfView, followOffset, pathSeconds, pathEase, lookOffset, handheld);
    RC_OPTIONAL(follow, path, lookAt);
}

RC_COMPONENT(CameraBrain) {
    RC_FIELDS(blendStyle, blendSeconds);
}

}  // namespace engine
