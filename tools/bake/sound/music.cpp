/*
 * Turns each written score into stereo sound through FluidSynth, when its job runs. `Score` first
 * flattens drums and tracks into one list of notes, timed in steps; `Perform` then walks the
 * steps, rendering the audio between them and switching notes on and off. A track's place in
 * `programs` is also its synth channel, which ties the two halves together.
 */
#include <fluidsynth.h>

#include <iterator>
#include <sstream>

#include "bake/sound/sound.h"
#include "engine/core/text.h"

namespace bake {
namespace {

using engine::Node;

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kStepsPerBar = 16;
constexpr int kStepsPerBeat = 4;
constexpr int kDrumChannel = 9;
constexpr float kRingOutSeconds = 2.0f;

struct Note {
    int step, steps, channel, key, velocity;
};

/// The MIDI key of a degree of the minor scale, counted from the bar's root: "1" is the root, "8" its octave, "0" the
/// note below.
int KeyOf(int degree, int root, int tonic) {
    constexpr std::array kMinor{0, 2, 3, 5, 7, 8, 10};
    constexpr int kDegrees = kMinor.size();
    // Degree and root both count from 1. The two added octaves keep the index from going negative,
    // and are taken off again below. Degree 0 over root 1 gives 13: an octave down plus 10
    // semitones, or tonic - 2.
    const int index = degree - 1 + root - 1 + 2 * kDegrees;
    return tonic + (index / kDegrees - 2) * 12 + kMinor[index % kDegrees];
}

class Score {
public:
    explicit Score(const Node& score) : score(score) {
        score.AllowOnly({"tempo", "tonic", "roots", "loop", "peak", "drums", "tracks"});
        // The roots come first, since the length of the drums and tracks depends on them.
        for (const Node& root : score.Required("roots").Items()) roots.push_back(root.As<int>());
        for (const auto& [key, pattern] : score["drums"].Entries()) AddDrum(key.As<int>(), pattern.Text());
        for (const Node& track : score["tracks"].Items()) AddTrack(track);
    }

    int Steps() const { return static_cast<int>(roots.size()) * kStepsPerBar; }

    std::vector<Note> notes;
    /// By channel.
    std::vector<int> programs;

private:
    void AddDrum(int key, std::string pattern) {
        std::erase(pattern, ' ');
        // The pattern wraps over the whole piece: 16 characters repeat every bar, 32 every two. A
        // dot rests, and X strikes harder than any other character.
        for (int step = 0; step < Steps(); ++step)
            if (const char hit = pattern[step % pattern.size()]; hit != '.')
                notes.push_back({step, 1, kDrumChannel, key, hit == 'X' ? 118 : 72});
    }

    void AddTrack(const Node& track) {
        track.AllowOnly({"program", "octave", "velocity", "step", "from", "notes"});
        std::istringstream text(track.Required("notes").Text());
        const std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
        const int tonic = score.Required("tonic").As<int>() + 12 * track.Get("octave", 0);
        const int length = track.Get("step", 2);
        const int channel = static_cast<int>(programs.size());
        programs.push_back(track.Required("program").As<int>());

        // Where the latest chord starts in `notes`; a "-" lengthens everything from there on. With
        // a step of 2, "1+3 -" gives two notes of 4 steps. A rest moves this to the end, so a "-"
        // after it extends nothing.
        std::size_t sounding = notes.size();
        for (int step = track.Get("from", 0) * kStepsPerBar, at = 0; step < Steps(); step += length, ++at) {
            const std::string& word = words[at % words.size()];
            if (word == "-") {
                for (std::size_t i = sounding; i < notes.size(); ++i) notes[i].steps += length;
                continue;
            }
            sounding = notes.size();
            for (const std::string& degree : word == "." ? std::vector<std::string>() : engine::Split(word, '+')) {
                const int key = KeyOf(Node::MakeText(degree, track).As<int>(), roots[step / kStepsPerBar], tonic);
                notes.push_back({step, length, channel, key, track.Get("velocity", 90)});
            }
        }
    }

    Node score;
    std::vector<int> roots;
};

Sound Perform(const Node& written) {
    const Score score(written);
    Sound sound{.channels = 2};

    // Declared before the synth so that it is destroyed after it, as FluidSynth demands.
    const std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(new_fluid_settings(),
                                                                                  delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sound.rate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()),
                                                                         delete_fluid_synth);
    const int font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
    if (font == FLUID_FAILED) engine::Fail("cannot load {}", kSoundFont);
    constexpr int kDrumBank = 128;
    constexpr int kPowerKit = 16;
    fluid_synth_program_select(synth.get(), kDrumChannel, font, kDrumBank, kPowerKit);
    for (int channel = 0; channel < std::ssize(score.programs); ++channel)
        fluid_synth_program_select(synth.get(), channel, font, 0, score.programs[channel]);

    // Renders up to an absolute time, so rounding to whole frames does not add up from step to
    // step. Left and right share one buffer, hence the offsets `done` and `done + 1` with a stride
    // of 2.
    const auto renderUntil = [&](float seconds) {
        const int done = static_cast<int>(sound.samples.size());
        sound.samples.resize(sound.Frames(seconds) * 2);
        float* out = sound.samples.data();
        fluid_synth_write_float(synth.get(), (static_cast<int>(sound.samples.size()) - done) / 2, out, done, 2, out,
                                done + 1, 2);
    };
    // At tempo 120 a step is 60 / 120 / 4 = 0.125 s, or 4000 frames at 32000 Hz.
    const float stepSeconds = 60.0f / written.Required("tempo").As<float>() / kStepsPerBeat;
    for (int step = 0; step <= score.Steps(); ++step) {
        renderUntil(step * stepSeconds);
        // Offs go before ons: a key struck again on the step where it ends would otherwise be
        // silenced at once. The loop runs one step past the last to release notes that end there.
        for (const Note& note : score.notes)
            if (note.step + note.steps == step) fluid_synth_noteoff(synth.get(), note.channel, note.key);
        for (const Note& note : score.notes)
            if (note.step == step) fluid_synth_noteon(synth.get(), note.channel, note.key, note.velocity);
    }
    renderUntil(score.Steps() * stepSeconds + kRingOutSeconds);

    // The ring-out is folded onto the start before the level is set, as the sum can be louder than
    // either part.
    if (written.Get("loop", true)) sound.Loop(score.Steps() * stepSeconds);
    sound.Saturate(1.2f);
    sound.Normalize(written.Get("peak", 0.4f));
    return sound;
}

}  // namespace

std::vector<Job> MusicJobs(const Node& file) {
    std::vector<Job> jobs;
    for (const Node::Entry& entry : file.Entries())
        jobs.push_back({"Music/" + entry.Name(), [score = entry.value] { return Perform(score); }});
    return jobs;
}

}  // namespace bake
