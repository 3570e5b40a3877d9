#include "game/sound/sound_bank.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"

namespace game {

using namespace engine;

Asset<SoundBank> SoundBank::Load(Resources& resources, std::string_view folder) {
    SoundBank bank;
    for (const std::string& file : resources.ListFiles(folder, "")) {
        const std::string name = std::filesystem::path(file).stem();
        if (auto clip = resources.Load<AudioClip>(fmt::format("{}/{}", folder, name))) bank.clips.push_back(clip);
    }
    return bank.clips.empty() ? nullptr : std::make_shared<SoundBank>(std::move(bank));
}

Asset<AudioClip> SoundBank::Draw(Random& random) const {
    const int count = clips.Count();
    if (count < 2) return count == 1 ? clips[0] : nullptr;
    const bool repeatable = !clips.HasIndex(lastDrawn);
    int index = random.Int(0, repeatable ? count : count - 1);
    if (!repeatable && index >= lastDrawn) ++index;
    lastDrawn = index;
    return clips[index];
}

}  // namespace game
