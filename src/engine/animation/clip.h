#pragma once

#include <bitset>
#include <string_view>

#include "engine/assets/clip_data.h"
#include "engine/core/handle.h"

namespace engine {

class Resources;

using BoneMask = std::bitset<kMaxClipBones>;

/// A skeleton at one moment: the first bone's position and every bone's rotation, each in its parent's space.
struct Pose {
    Vec3 hips{0.0f};
    std::size_t boneCount = 0;
    std::array<Quat, kMaxClipBones> rotations;

    /// Moves the bones of `mask` a share of the way to `other`.
    void BlendTowards(const Pose& other, float share, BoneMask mask = ~BoneMask());
    /// Adds whatever changed between `from` and `to`.
    void AddChange(const Pose& from, const Pose& to);
};

/// The baked motion "Clips/NAME.clip". `blend` mixes the two takes on either side of it; `phase` runs from 0 to 1, and
/// further in the later laps of a loop.
class Clip : public ClipData {
public:
    explicit Clip(ClipData data) : ClipData(std::move(data)) {}
    static Asset<Clip> Load(Resources& resources, std::string_view name);

    float Seconds(float blend) const;
    Pose Sample(float blend, float phase) const;
    Vec3 Travel(float blend, float phase) const;

private:
    struct Mix {
        const ClipTake& low;
        const ClipTake& high;
        float share;
    };

    Mix TakesAt(float blend) const;
    Pose SampleTake(const ClipTake& take, float phase) const;
    float WithinLap(float phase) const;
};

}  // namespace engine
