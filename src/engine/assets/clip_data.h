#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"

/// What a ".clip" file holds: a skeleton's motion in evenly spaced frames. The game reads it as a `Clip`.
namespace engine {

inline constexpr std::size_t kMaxClipBones = 32;

struct PackedRotation {
    std::array<std::int16_t, 4> wxyz;

    static PackedRotation From(Quat rotation);
    Quat Unpacked() const {
        constexpr float kUnit = 1.0f / INT16_MAX;
        return {wxyz[0] * kUnit, wxyz[1] * kUnit, wxyz[2] * kUnit, wxyz[3] * kUnit};
    }
};

/// A named moment, to which a state machine ties its events and transitions. A name may occur several times.
struct ClipMarker {
    std::string name;
    /// From 0 at the clip's start to 1 at its end.
    float phase = 0.0f;
    /// The argument of operations that are called here without one of their own.
    std::string value;
};

/// One performance of a clip. The last frame lies at its very end.
struct ClipTake {
    /// The value of the state's blend parameter at which this take plays alone.
    float blend = 0.0f;
    float seconds = 0.0f;
    /// For each frame, the first bone's local position; no other bone leaves its joint.
    std::vector<Vec3> hips;
    /// For each frame, how far the figure has moved since the start.
    std::vector<Vec3> travel;
    /// For each frame, the local rotation of each bone.
    std::vector<PackedRotation> rotations;
};

struct ClipData {
    std::vector<std::string> bones;
    /// The bones that share a turn of the head, from the chest up.
    std::vector<std::uint8_t> lookBones;
    bool loops = false;
    std::vector<ClipMarker> markers;
    /// At least one, in rising order of `blend`.
    std::vector<ClipTake> takes;
};

/// Both throw when the file cannot be used or the clip contradicts itself.
ClipData ReadClip(const std::filesystem::path& file);
void WriteClip(const std::filesystem::path& file, const ClipData& clip);

}  // namespace engine
