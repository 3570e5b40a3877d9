/*
 * Turns a world into a frame plan, one view for each camera that draws. PlanFrame settles body
 * contacts, paints or hands over the flat layers, then plans the cameras with targets before those
 * on the screen. PlanView filters lights, fog, ambience and renderables through the same
 * visibility test, works out the lighting, and lets each renderable submit itself to a collector.
 * The collector is finished only after the last of them.
 */
#include "engine/render/frame_planner.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/post_effects.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/solid_body.h"
#include "engine/render/texture.h"
#include "engine/render/view_collector.h"

namespace engine {
namespace {

// Towards the light, as the camera sees it.
constexpr Vec3 kStudioKeyDirection{-0.5f, 0.62f, -0.6f};
// In the camera's space, where Z points ahead: the negative Z puts this light on the viewer's
// side. Its length is not 1, so it is normalised where it is used.
constexpr Vec3 kFillDirection{0.55f, 0.2f, -0.8f};
constexpr Vec3 kStudioKeyColor{1.25f, 1.16f, 1.05f};
/// How far ahead of the camera lamps are compared.
constexpr float kFocusDistance = 4.0f;
/// Below this scale the stretching blurs edges enough.
constexpr float kSmallestSmoothedScale = 0.6f;

// Squaring approximates the step from display colour to linear light, so 0.5 becomes 0.25. Alpha
// is dropped.
Vec3 Linear(Color color) {
    const Vec3 rgb(color.r, color.g, color.b);
    return rgb * rgb;
}

template <class T>
List<T*> VisibleTo(const Camera& camera) {
    List<T*> visible = T::All(camera.GetWorld());
    std::erase_if(visible, [&](const T* thing) {
        const Object& object = thing->Owner();
        // The shift binds tighter than the mask, so this reads the bit of the object's layer:
        // layers = 5 sees layers 0 and 2, and -1 has every bit set.
        return !(camera.layers >> object.layer & 1) || (camera.subject && !object.IsWithin(*camera.subject));
    });
    return visible;
}

// The strongest directional light; among equals the later in the list wins. Null when there is
// none.
const Light* KeyLight(const List<Light*>& lights) {
    const Light* key = nullptr;
    for (const Light* light : lights)
        if (light->kind == Light::Kind::Directional && (!key || light->intensity >= key->intensity)) key = light;
    return key;
}

// Takes the list by value, because it removes and reorders lights that the caller still needs.
void PlanLamps(Lighting& lighting, List<Light*> lamps, Vec3 focus) {
    std::erase_if(lamps, [](const Light* light) { return light->kind == Light::Kind::Directional; });
    // Distance is measured in ranges, so reach counts as well as nearness: a lamp 6 m away with a
    // range of 12 scores 0.5 and goes before one 3 m away with a range of 4, at 0.75. Lamps beyond
    // the first kLamps are left out, and unfilled slots keep their black colour.
    std::ranges::stable_sort(
        lamps, {}, [&](const Light* lamp) { return glm::distance(lamp->Owner().Position(), focus) / lamp->range; });
    for (int i = 0; i < std::min(lamps.Count(), Lighting::kLamps); ++i) {
        const Light& lamp = *lamps[i];
        // The spot angle spans the whole cone, so 60° gives cos 30° = 0.87. Other lamps get -2,
        // which is below any real cosine, so that no direction falls outside their cone.
        const float cosine = lamp.kind == Light::Kind::Spot ? std::cos(glm::radians(lamp.spotAngle) / 2) : -2.0f;
        lighting.lampPlaces[i] = Vec4(lamp.Owner().Position(), 1.0f / lamp.range);
        lighting.lampCones[i] = Vec4(lamp.Owner().Forward(), cosine);
        lighting.lampColors[i] = Linear(lamp.color) * lamp.intensity;
    }
}

Lighting PlanLighting(const Camera& camera, const List<Light*>& lights) {
    const List<Ambience*> ambiences = VisibleTo<Ambience>(camera);
    // The last visible ambience wins outright; they are not blended.
    const Ambience::Colors ambience = ambiences.empty() ? Ambience::Colors{} : ambiences.back()->colors;
    const Object& eye = camera.Owner();
    const Light* key = KeyLight(lights);
    // Without a key light, a studio light fixed to the camera takes its place. Directions use the
    // object's rotation rather than CameraToWorld, so a shake does not swing the lights.
    Lighting lighting{.keyDirection = key ? -key->Owner().Forward() : eye.Rotation() * Normalized(kStudioKeyDirection),
                      .keyColor = key ? Linear(key->color) * std::max(key->intensity, 0.0f) : kStudioKeyColor,
                      .fillDirection = eye.Rotation() * Normalized(kFillDirection),
                      .fillColor = Linear(ambience.fill),
                      .rimColor = Linear(ambience.rim),
                      .skyColor = Linear(ambience.sky),
                      .groundColor = Linear(ambience.ground)};
    PlanLamps(lighting, lights, eye.Position() + eye.Forward() * kFocusDistance);
    return lighting;
}

}  // namespace

ViewPlan PlanView(const Camera& camera) {
    World& world = camera.GetWorld();
    const glm::ivec4 rect = camera.PixelRect();
    // Only views on the screen are scaled by quality; a target is drawn at its own size. At 0.5, a
    // 1920 by 1080 view is drawn at 960 by 540 and, being below the smoothing limit, without edge
    // smoothing.
    const float scale = camera.target ? 1.0f : world.Service<Quality>().Scale(world.Service<Screen>().height);
    const List<Light*> lights = VisibleTo<Light>(camera);
    ViewPlan plan{.target = camera.target,
                  .viewport = rect,
                  .resolution = glm::max(glm::ivec2(Vec2(rect.z, rect.w) * scale), 1),
                  .smoothEdges = scale >= kSmallestSmoothedScale,
                  .background = camera.background,
                  .time = static_cast<float>(std::fmod(world.Time().Now(), 60.0)),
                  .cameraToWorld = camera.CameraToWorld(),
                  .viewProjection = camera.ViewProjection(),
                  .lighting = PlanLighting(camera, lights),
                  .post = PostVolume::SettingsFor(camera)};
    // As with ambience, the last one wins. With none, the plan keeps its default fog, whose alpha
    // of 0 covers nothing.
    if (const List<Fog*> fogs = VisibleTo<Fog>(camera); !fogs.empty())
        plan.fog = {fogs.back()->color, fogs.back()->start, fogs.back()->end};

    const Light* key = KeyLight(lights);
    // The studio light that stands in for a missing key never asks for shadows.
    ViewCollector collector(plan, world.Service<StockShapes>(), key && key->shadows);
    for (Renderable* thing : VisibleTo<Renderable>(camera)) world.Guard(*thing, [&] { thing->Submit(collector); });
    collector.Finish();
    return plan;
}

FramePlan PlanFrame(World& world) {
    // Comes before any view is planned, so that renderables are submitted after the contacts have
    // settled.
    if (BodyContacts* contacts = world.FindService<BodyContacts>()) contacts->Settle();
    const Screen& screen = world.Service<Screen>();
    FramePlan frame{.size = {screen.width, screen.height}, .mipmapLimit = world.Service<Quality>().mipmapLimit};
    // Painting lays widgets out, which may still resize a camera's target. Without such cameras the overlay can wait
    // for the device, which paints it while the driver draws the scene.
    if (screen.paintUnderlay) screen.paintUnderlay(frame.underlay);
    const List<Camera*> cameras = Camera::All(world);
    const bool intoPictures =
        std::ranges::any_of(cameras, [](const Camera* camera) { return static_cast<bool>(camera->target); });
    if (screen.paintOverlay && intoPictures) screen.paintOverlay(frame.overlay);
    // With a painter set, exactly one of these two branches runs: the overlay is painted now, or
    // the painter is passed on and the list stays empty until the device calls it.
    if (screen.paintOverlay && !intoPictures) frame.paintOverlay = screen.paintOverlay;
    // Views with targets come first in the list, ahead of the screen views that may show their
    // pictures. OnScreen leaves such cameras out, so none is planned twice.
    for (const Camera* camera : cameras)
        if (camera->target) frame.views.push_back(PlanView(*camera));
    for (const Camera* camera : Camera::OnScreen(world)) frame.views.push_back(PlanView(*camera));
    for (std::shared_ptr<Texture>& texture : world.Service<Resources>().AllLoaded<Texture>())
        frame.loaded.push_back(std::move(texture));
    return frame;
}

}  // namespace engine
