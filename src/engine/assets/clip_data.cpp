/*
 * Passes clips to and from the binary file layer, with `Members` listing each type's fields as a
 * tuple of references and one `Validate` serving both directions, so a clip that fails it can be
 * neither read nor written.
 */
#include "engine/assets/clip_data.h"

#include <algorithm>

#include "engine/assets/binary_file.h"

namespace engine {

static auto Members(ClipMarker& marker) {
    return std::tie(marker.name, marker.phase, marker.value);
}
static auto Members(ClipTake& take) {
    return std::tie(take.blend, take.seconds, take.hips, take.travel, take.rotations);
}
static auto Members(ClipData& clip) {
    return std::tie(clip.bones, clip.lookBones, clip.loops, clip.markers, clip.takes);
}

namespace {

using binary::Require;

constexpr binary::Signature kSignature{{'R', 'C', 'C'}, '1'};

void Validate(const ClipData& clip) {
    const std::size_t bones = clip.bones.size();
    Require(bones > 0 && bones <= kMaxClipBones, "too many bones, or none");
    Require(std::ranges::all_of(clip.lookBones, [&](std::uint8_t bone) { return bone < bones; }), "bad look bone");
    // Takes with equal `blend` pass; only a falling value breaks the order.
    Require(!clip.takes.empty() && std::ranges::is_sorted(clip.takes, {}, &ClipTake::blend), "bad list of takes");
    for (const ClipTake& take : clip.takes) {
        const std::size_t frames = take.hips.size();
        Require(take.seconds > 0.0f && frames >= 2, "a take has no length");
        // Rotations lie in one flat array: 3 frames of 20 bones need 60 of them, but 3 entries
        // each in `hips` and `travel`.
        Require(take.travel.size() == frames && take.rotations.size() == frames * bones, "tracks differ in length");
    }
}

}  // namespace

PackedRotation PackedRotation::From(Quat rotation) {
    const auto pack = [](float part) { return static_cast<std::int16_t>(RoundToInt(part * INT16_MAX)); };
    // Normalising keeps each part within -1 to 1, so that the product fits 16 bits: 1 becomes
    // 32767, which `Unpacked` turns back into 1.
    const Quat unit = glm::normalize(rotation);
    return {{pack(unit.w), pack(unit.x), pack(unit.y), pack(unit.z)}};
}

ClipData ReadClip(const std::filesystem::path& file) {
    return binary::Read<ClipData>(file, kSignature, Validate);
}

void WriteClip(const std::filesystem::path& file, const ClipData& clip) {
    // Checked before the file is touched, so a bad clip leaves an existing file as it was.
    Validate(clip);
    binary::Write(file, kSignature, clip);
}

}  // namespace engine
