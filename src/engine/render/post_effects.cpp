/*
 * Works out how a camera's picture is treated: it starts from neutral settings and draws them
 * towards the profile of each volume that applies, in turn.
 */
#include "engine/render/post_effects.h"

#include "engine/core/declare.h"
#include "engine/render/camera.h"

namespace engine {

RC_RECORD(PostProfile) {
    RC_FIELDS(tint, contrast, saturation, vignette, vignetteColor, aberration, glitch);
}

PostSettings Lerp(const PostSettings& from, const PostSettings& to, float t) {
    // The values are given by position, so they must follow the order of the fields in
    // `PostSettings`; a field left out at the end would take its default in every blend.
    return {Lerp(from.tint, to.tint, t),
            Lerp(from.contrast, to.contrast, t),
            Lerp(from.saturation, to.saturation, t),
            Lerp(from.vignette, to.vignette, t),
            Lerp(from.vignetteColor, to.vignetteColor, t),
            Lerp(from.aberration, to.aberration, t),
            Lerp(from.glitch, to.glitch, t)};
}

Asset<PostProfile> PostProfile::Load(Resources& resources, std::string_view name) {
    const Node file = resources.Yaml(std::string(name) + ".post");
    return file ? std::make_shared<PostProfile>(Decode<PostProfile>(file, Wiring{resources.GetWorld()})) : nullptr;
}

PostSettings PostVolume::SettingsFor(const Camera& camera) {
    PostSettings settings;
    if (!camera.postEffects) return settings;
    const auto blendIn = [&](const auto& applies) {
        // Each volume blends over the result so far. From a contrast of 1, profiles of 2 and then
        // 3, both at weight 0.5, give 1.5 and then 2.25.
        for (const PostVolume* volume : All(camera.GetWorld()))
            if (volume->profile && applies(volume->Owner()))
                settings = Lerp(settings, *volume->profile, volume->weight);
    };
    // A camera with a target skips these shared volumes and gets only those on its own object.
    blendIn([&](const Object& holder) { return !camera.target && !holder.Get<Camera>(); });
    blendIn([&](const Object& holder) { return &holder == &camera.Owner(); });
    return settings;
}

RC_COMPONENT(PostVolume) {
    RC_FIELDS(profile, weight);
}

}  // namespace engine
