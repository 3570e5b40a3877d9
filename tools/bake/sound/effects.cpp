/*
 * Builds sound effects from descriptions made of layers. EffectJobs only lists the work, one job
 * for each variant, and the synthesis happens when a job is run: the notes of all layers are added
 * into one buffer, which is then shaped as a whole. Each job has a random generator with its own
 * fixed seed, so a description gives the same sound again. An extra random draw anywhere changes
 * everything drawn after it in that job.
 */
#include <cmath>
#include <numbers>

#include "bake/sound/sound.h"
#include "engine/core/random.h"

namespace bake {
namespace {

using engine::Node;
using engine::Random;
using engine::Vec2;

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

/// One oscillator with its filters and its envelope.
struct Layer {
    explicit Layer(const Node& node)
        : wave(node.Required("wave").Text()),
          hertz(node.Get("hertz", Vec2(1000.0f))),
          sharpness(node.Get("sharpness", 1.0f)),
          formants(node.Get("formants", Vec2(700.0f, 1150.0f))),
          at(node.Get("at", 0.0f)),
          seconds(node.Required("seconds").As<float>()),
          attack(node.Get("attack", 0.002f)),
          decay(node.Get("decay", 3.0f)),
          gain(node.Get("gain", 1.0f)),
          count(node.Get("count", 1)),
          every(node.Get("every", 0.0f)),
          scatter(node.Get("scatter", 0.0f)),
          spread(node.Get("spread", 0.0f)) {
        // Refuses unknown keys, as a misspelt one would otherwise quietly leave its default in
        // place.
        node.AllowOnly({"wave", "hertz", "sharpness", "formants", "at", "seconds", "attack", "decay", "gain", "count",
                        "every", "scatter", "spread"});
        if (wave != "sine" && wave != "noise" && wave != "voice") node.Fail("unknown wave \"{}\"", wave);
    }

    std::string wave;
    // The pitch at the start and at the end of a note.
    Vec2 hertz;
    float sharpness;
    Vec2 formants;
    // `at`, `seconds` and `attack` are times in seconds, while `decay` is the exponent of the
    // fade.
    float at, seconds, attack, decay, gain;
    int count;
    // `every` is the time between notes, `scatter` the longest random delay of one, and `spread`
    // the random detuning in octaves, up or down.
    float every, scatter, spread;
};

void AddNote(Sound& sound, const Layer& layer, float start, float pitch, Random& random) {
    const std::size_t first = sound.Frames(start);
    const std::size_t length = sound.Frames(layer.seconds);
    // Only ever grows the buffer, so a short note does not cut off a longer one; the new samples
    // start as silence.
    sound.samples.resize(std::max(sound.samples.size(), first + length));
    // Formants follow the square root of the pitch, so a voice raised by 1.21 moves them by only
    // 1.1.
    const Vec2 formants = layer.formants * std::sqrt(pitch) * random.Real(0.92f, 1.08f);
    const bool isSine = layer.wave == "sine";
    const bool isNoise = layer.wave == "noise";

    std::array<BandPass, 2> filters;
    float phase = 0.0f;
    for (std::size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / length;
        // Glides by equal ratios: from 400 to 100 hertz, the middle of the note is at 200. Both
        // ends must be above zero.
        const float hertz = pitch * layer.hertz.x * std::pow(layer.hertz.y / layer.hertz.x, t);
        // Drawn for a sine as well, which keeps the later draws the same whatever the wave.
        const float noise = random.Real(-1.0f, 1.0f);
        // Adding up the phase keeps the wave continuous while the pitch glides, and wrapping it
        // keeps the number small and precise.
        phase = std::fmod(phase + hertz / sound.rate, 1.0f);

        float value = 0.0f;
        if (isSine) {
            value = std::sin(kTurn * phase);
        } else if (isNoise) {
            value = 3.0f * filters[0](noise, hertz, layer.sharpness, sound.rate);
        } else {
            const float breathyBuzz = 2.0f * phase - 1.0f + 0.8f * noise;
            value = 2.0f * filters[0](breathyBuzz, formants.x, 5.0f, sound.rate) +
                    1.5f * filters[1](breathyBuzz, formants.y, 7.0f, sound.rate);
        }
        // A linear rise multiplied by a fade that reaches zero at the end. With a decay of 3, the
        // fade is down to 0.125 halfway through.
        const float envelope = std::min(1.0f, t * layer.seconds / layer.attack) * std::pow(1.0f - t, layer.decay);
        sound.samples[first + i] += value * envelope * layer.gain;
    }
}

Sound Synthesise(const Node& effect, std::uint64_t seed, float pitch) {
    Random random(seed);
    Sound sound;
    for (const Node& node : effect.Required("layers").Items()) {
        const Layer layer(node);
        // A pitch of exactly 1 is not detuned and draws no random number. That covers effects
        // without variants, and also the middle one of three.
        const float detune = pitch * (pitch == 1.0f ? 1.0f : random.Real(0.94f, 1.06f));
        for (int note = 0; note < layer.count; ++note) {
            // With `at` 0.1 and `every` 0.05, the third note starts at 0.2 plus its scatter.
            const float start = layer.at + note * layer.every + random.Real(0.0f, layer.scatter);
            AddNote(sound, layer, start, detune * std::exp2(random.Real(-layer.spread, layer.spread)), random);
        }
    }
    if (effect.Has("drive")) sound.Saturate(effect["drive"].As<float>());
    if (const Node room = effect["room"]) sound.Reverberate(room.As<Vec2>().x, room.As<Vec2>().y);
    if (effect.Has("loop")) sound.Loop(effect["loop"].As<float>());
    // Comes after the steps above because they change the level, so that the peak holds for the
    // result. Only sounds that do not loop are trimmed.
    sound.Normalize(effect.Required("peak").As<float>());
    if (!effect.Has("loop")) sound.Trim();
    return sound;
}

}  // namespace

std::vector<Job> EffectJobs(const Node& file) {
    constexpr float kVariantRange = 0.22f;
    std::vector<Job> jobs;
    for (const Node::Entry& entry : file.Entries()) {
        const Node effect = entry.value;
        effect.AllowOnly({"variants", "peak", "drive", "room", "loop", "layers"});
        const int variants = effect.Get("variants", 1);
        for (int i = 0; i < variants; ++i) {
            const std::string name = variants == 1 ? entry.Name() : fmt::format("{}/{}", entry.Name(), i + 1);
            // Spreads the variants evenly around 1: three of them get 0.89, 1 and 1.11. A single
            // one is handled apart, as it would divide by zero.
            const float pitch = variants == 1 ? 1.0f : 1.0f + kVariantRange * (i / (variants - 1.0f) - 0.5f);
            // The seed is the job's place in the list, so inserting an effect or a variant changes
            // the random details of all that follow.
            jobs.push_back({name, [effect, pitch, seed = jobs.size()] { return Synthesise(effect, seed, pitch); }});
        }
    }
    return jobs;
}

}  // namespace bake
