#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/list.h"

namespace engine {
class AudioClip;
class Random;
class Resources;
}  // namespace engine

namespace game {

/// The variants of one sound, or the lines for one occasion: every clip of a resource folder.
struct SoundBank {
    /// Null when the folder holds no clip.
    static engine::Asset<SoundBank> Load(engine::Resources& resources, std::string_view folder);

    /// Any clip but the one drawn last, since a line heard twice running sounds like a stuck record.
    engine::Asset<engine::AudioClip> Draw(engine::Random& random) const;

    engine::List<engine::Asset<engine::AudioClip>> clips;

private:
    mutable int lastDrawn = -1;
};

/// The words of a spoken line as content/audio/voices.yaml writes them, for the screen to show while it is heard;
/// empty for a clip that is no line of it.
std::string SpokenWords(engine::Resources& resources, const engine::AudioClip& clip);

}  // namespace game
