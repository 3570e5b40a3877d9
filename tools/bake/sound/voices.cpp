/*
 * Speaks each written line with a Flite voice and shapes it into a finished sound. `VoiceJobs`
 * starts Flite and checks the lines of every role before one is spoken; each job then runs `Speak`
 * on the raw speech from `Recite`. The voices are shared between jobs and `Recite` sets a feature
 * on them for each line, so these jobs have to run one at a time.
 */
#include <flite/flite.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "bake/sound/sound.h"

extern "C" {
cst_voice* register_cmu_us_awb(const char*);
cst_voice* register_cmu_us_rms(const char*);
cst_voice* register_cmu_us_slt(const char*);
}

namespace bake {
namespace {

using engine::Node;

Sound Recite(const Node& role, const std::string& line) {
    static const std::map<std::string, cst_voice*> kVoices{{"awb", register_cmu_us_awb(nullptr)},
                                                           {"rms", register_cmu_us_rms(nullptr)},
                                                           {"slt", register_cmu_us_slt(nullptr)}};
    const auto voice = kVoices.find(role.Required("voice").Text());
    if (voice == kVoices.end()) role.Fail("unknown voice");

    // Playing the recording faster raises the whole voice, so the words are spoken that much more slowly.
    const float pitch = role.Get("pitch", 1.0f);
    // With pitch 1.25 and tempo 1, two seconds of words are spoken over 2.5 s, then played 1.25
    // times as fast, which brings them back to two.
    flite_feat_set_float(voice->second->features, "duration_stretch", pitch / role.Get("tempo", 1.0f));
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(line.c_str(), voice->second),
                                                              delete_wave);
    Sound sound{.rate = engine::RoundToInt(wave->sample_rate * pitch)};
    // These are still raw 16-bit values; the `Normalize` within `Saturate` scales them before
    // anything depends on their size.
    sound.samples.assign(wave->samples, wave->samples + wave->num_samples);
    return sound;
}

Sound Speak(const Node& role, const std::string& line) {
    constexpr float kBreath = 0.02f;
    Sound sound = Recite(role, line);
    sound.Saturate(role.Get("drive", 1.5f));
    // Cut only after `Saturate`, when the level no longer depends on the recording and a fixed
    // threshold makes sense.
    sound.samples.erase(sound.samples.begin(),
                        std::ranges::find_if(sound.samples, [](float s) { return s > kBreath; }));
    if (const Node room = role["room"]) sound.Reverberate(room.As<engine::Vec2>().x, room.As<engine::Vec2>().y);
    sound.Normalize(role.Required("peak").As<float>());
    sound.Trim();
    return sound;
}

}  // namespace

std::vector<Job> VoiceJobs(const Node& file) {
    flite_init();
    std::vector<Job> jobs;
    for (const Node::Entry& speaker : file.Entries()) {
        const Node role = speaker.value;
        role.AllowOnly({"voice", "pitch", "tempo", "drive", "room", "peak", "lines"});
        for (const auto& [occasion, lines] : role.Required("lines").Entries()) {
            const std::string name = fmt::format("Voices/{}/{}", speaker.Name(), occasion.Text());
            for (int number = 1; const Node& line : lines.Items()) {
                // In a list written [a, b], a comma within a line starts a new one: such a line must be quoted.
                const std::string text = line.Text();
                if (!text.empty() && std::islower(static_cast<unsigned char>(text.front())))
                    line.Fail("a line that starts in lower case is the end of the one before, cut at its comma");
                // A list numbers its lines from 1, as in Voices/Guard/hit/2; a lone line takes the
                // name as it is. Role and text are captured by value, as the job outlives this
                // loop.
                jobs.push_back({lines.IsList() ? fmt::format("{}/{}", name, number++) : name,
                                [role, text] { return Speak(role, text); }});
            }
        }
    }
    return jobs;
}

}  // namespace bake
