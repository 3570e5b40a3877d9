/*
 * Samples baked motion at any blend and phase. The public methods pick the two takes on either
 * side of the blend value, read each take between its two nearest frames, and mix the results by
 * the same share. Pose carries the outcome and offers the operations for laying one pose over
 * another.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/resources.h"

namespace engine {
namespace {

/// Cheaper than a spherical blend, and as good over the small angles between frames and neighbouring poses.
Quat QuickBlend(Quat from, Quat to, float share) {
    // A quaternion and its negative are the same rotation. Flipping one when the dot product is
    // negative makes the blend take the shorter way round.
    return glm::normalize(from * (1.0f - share) + to * (glm::dot(from, to) < 0.0f ? -share : share));
}

struct FramePair {
    std::size_t first;
    float share;

    FramePair(const ClipTake& take, float phase) {
        // With 5 frames and phase 0.6 the position is 2.4: frame 2, and 0.4 of the way to frame 3.
        const float position = phase * static_cast<float>(take.hips.size() - 1);
        // At phase 1 this holds the pair at the last two frames with a share of 1, instead of
        // reading past the end. A take needs at least two frames.
        first = std::min(static_cast<std::size_t>(position), take.hips.size() - 2);
        share = position - static_cast<float>(first);
    }
    Vec3 Of(const std::vector<Vec3>& track) const { return glm::mix(track[first], track[first + 1], share); }
};

}  // namespace

void Pose::BlendTowards(const Pose& other, float share, BoneMask mask) {
    if (share >= 1.0f && mask.all()) {
        *this = other;
        return;
    }
    // The hips' position follows the bit of bone 0, like that bone's rotation.
    if (mask[0]) hips = glm::mix(hips, other.hips, share);
    for (std::size_t bone = 0; bone < boneCount; ++bone)
        if (mask[bone]) rotations[bone] = QuickBlend(rotations[bone], other.rotations[bone], share);
}

void Pose::AddChange(const Pose& from, const Pose& to) {
    // Each bone gets the rotation that leads from one pose to the other, applied in its own space.
    // Where the two poses agree, nothing changes.
    hips += to.hips - from.hips;
    for (std::size_t bone = 0; bone < boneCount; ++bone)
        rotations[bone] *= glm::conjugate(from.rotations[bone]) * to.rotations[bone];
}

Asset<Clip> Clip::Load(Resources& resources, std::string_view name) {
    const auto file = resources.Find(fmt::format("Clips/{}.clip", name));
    return file ? std::make_shared<Clip>(ReadClip(*file)) : nullptr;
}

float Clip::Seconds(float blend) const {
    const Mix mix = TakesAt(blend);
    return Lerp(mix.low.seconds, mix.high.seconds, mix.share);
}

Pose Clip::Sample(float blend, float phase) const {
    const Mix mix = TakesAt(blend);
    Pose pose = SampleTake(mix.low, WithinLap(phase));
    // A share of 0 means that the low take alone counts, which saves sampling the second one.
    if (mix.share > 0.0f) pose.BlendTowards(SampleTake(mix.high, WithinLap(phase)), mix.share);
    return pose;
}

Vec3 Clip::Travel(float blend, float phase) const {
    const auto travelOf = [&](const ClipTake& take) {
        // At phase 2.25 a loop has covered two whole laps plus the travel at 0.25. Without
        // looping, travel stops at the end of the take.
        const float laps = loops ? std::floor(phase) : 0.0f;
        return take.travel.back() * laps + FramePair(take, WithinLap(phase)).Of(take.travel);
    };
    const Mix mix = TakesAt(blend);
    return glm::mix(travelOf(mix.low), travelOf(mix.high), mix.share);
}

Clip::Mix Clip::TakesAt(float blend) const {
    // Relies on at least one take, sorted by blend. For takes at 0, 2 and 4, a blend of 3 gives
    // the takes at 2 and 4 with a share of 0.5. Values outside the range use the nearest take
    // alone.
    const auto high = std::ranges::upper_bound(takes, blend, {}, &ClipTake::blend);
    if (high == takes.begin()) return {*high, *high, 0.0f};
    const ClipTake& low = *std::prev(high);
    if (high == takes.end()) return {low, low, 0.0f};
    return {low, *high, InverseLerp(low.blend, high->blend, blend)};
}

Pose Clip::SampleTake(const ClipTake& take, float phase) const {
    const FramePair frames(take, phase);
    Pose pose;
    pose.hips = frames.Of(take.hips);
    pose.boneCount = bones.size();
    // Rotations lie frame after frame, one per bone, so the same bone in the next frame is
    // bones.size() further on.
    const PackedRotation* first = &take.rotations[frames.first * bones.size()];
    const PackedRotation* second = first + bones.size();
    for (std::size_t bone = 0; bone < bones.size(); ++bone)
        pose.rotations[bone] = QuickBlend(first[bone].Unpacked(), second[bone].Unpacked(), frames.share);
    return pose;
}

float Clip::WithinLap(float phase) const {
    // In a loop phase 1 wraps to 0, the start of the next lap; otherwise it stays at 1, the last
    // frame.
    return loops ? phase - std::floor(phase) : Clamp01(phase);
}

}  // namespace engine
