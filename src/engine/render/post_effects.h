#pragma once

#include "engine/render/listed.h"
#include "engine/render/post_settings.h"

namespace engine {

class Camera;
class Resources;

/// Post settings kept in a file, under the names of their fields.
struct PostProfile : PostSettings {
    /// Reads NAME.post; empty when there is none.
    static Asset<PostProfile> Load(Resources& resources, std::string_view name);
};

/// Draws a picture towards a profile by `weight`. On a camera's object it treats that camera alone; on any other
/// object, every camera on the screen, before their own volumes do.
class PostVolume : public Listed<PostVolume> {
public:
    Asset<PostProfile> profile;
    float weight = 1.0f;

    static PostSettings SettingsFor(const Camera& camera);
};

}  // namespace engine
