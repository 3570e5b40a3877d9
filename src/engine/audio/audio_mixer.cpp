/*
 * Reads groups and parameters from the mixer file, then answers tones by group name and lets
 * parameters change them. A parameter has no value of its own but points into a group's Tone, so
 * setting it alters what GroupTone returns next.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <array>

#include "engine/core/error.h"
#include "engine/core/node.h"

namespace engine {
namespace {

struct ToneProperty {
    std::string_view name;
    float Tone::*member;
};

constexpr std::array kProperties{ToneProperty{"volume", &Tone::volume}, ToneProperty{"pitch", &Tone::pitch},
                                 ToneProperty{"treble", &Tone::treble}};

float& PropertyOf(Tone& tone, const Node& name) {
    const auto property = std::ranges::find(kProperties, name.Text(), &ToneProperty::name);
    if (property == kProperties.end()) name.Fail("expected volume, pitch or treble");
    return tone.*property->member;
}

}  // namespace

AudioMixer::AudioMixer(const Node& file) {
    // Groups come first, since each parameter below must find its group. A setting left out stays
    // 1.
    for (const auto& [name, settings] : file["groups"].Entries()) {
        Tone& tone = groups[name.Text()];
        for (const auto& [property, value] : settings.Entries()) PropertyOf(tone, property) = value.As<float>();
    }
    for (const auto& [name, target] : file["parameters"].Entries()) {
        const auto group = groups.find(target["group"].Text());
        if (group == groups.end()) target.Fail("no such mixer group");
        // The pointer stays valid because std::map never moves its elements. A copied mixer would
        // still point into the old groups, hence the deleted copy constructor.
        parameters[name.Text()] = &PropertyOf(group->second, target["controls"]);
    }
}

Tone AudioMixer::GroupTone(std::string_view name) const {
    const auto group = groups.find(name);
    return group == groups.end() ? Tone{} : group->second;
}

float& AudioMixer::Exposed(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    if (found == parameters.end()) Fail("the mixer exposes no parameter \"{}\"", parameter);
    return *found->second;
}

}  // namespace engine
