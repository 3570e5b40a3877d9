/*
 * Gathers the clips of a resource folder into a bank, draws from it without an immediate repeat,
 * and finds the written words of a spoken line from its clip's name. A bank changes its memory of
 * the last draw even through a const reference, so all who share one bank share that memory.
 */
#include "game/sound/sound_bank.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"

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
    // Int leaves out its upper bound. With four clips and index 1 drawn last, it gives 0 to 2; 0
    // stays, while 1 and 2 move up to 2 and 3, stepping over the last one.
    int index = random.Int(0, repeatable ? count : count - 1);
    if (!repeatable && index >= lastDrawn) ++index;
    lastDrawn = index;
    return clips[index];
}

std::string SpokenWords(Resources& resources, const AudioClip& clip) {
    // A line is Voices/ROLE/OCCASION, or Voices/ROLE/OCCASION/NUMBER when the occasion has several, counted from 1.
    const std::vector<std::string> parts = Split(clip.Name(), '/');
    if (parts.size() < 3 || parts.size() > 4 || parts[0] != "Voices") return {};
    const Node lines = resources.Yaml("audio/voices.yaml")[parts[1]]["lines"][parts[2]];
    if (parts.size() == 3) return lines.IsScalar() ? lines.Text() : std::string();
    if (!lines.IsList()) return {};
    const std::span<const Node> items = lines.Items();
    // Text that is no number becomes 0, which the range test turns into an empty result.
    const int number = std::atoi(parts[3].c_str());
    return number >= 1 && number <= std::ssize(items) ? items[number - 1].Text() : std::string();
}

}  // namespace game
