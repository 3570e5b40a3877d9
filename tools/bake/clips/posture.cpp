/*
 * Treats a posture as a flat row of floats, so that blending needs no knowledge of its members.
 * Added and Mixed work on copies made by ToNumbers, while Channel hands out views into the posture
 * itself, for writing by name. Both ways rest on Posture holding nothing but floats; a member of
 * another type would have its bits taken for one.
 */
#include "bake/clips/posture.h"

#include <bit>
#include <map>

namespace bake {
namespace {

using NamedChannels = std::map<std::string_view, std::span<float>>;

template <class T>
std::span<float> NumbersOf(T& member) {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): a lone float is one number
    return {reinterpret_cast<float*>(&member), sizeof member / (sizeof(float))};
}

NamedChannels TrunkChannels(Posture& body) {
    return {{"hips", NumbersOf(body.hips)},   {"turn", NumbersOf(body.turn)}, {"tilt", NumbersOf(body.tilt)},
            {"twist", NumbersOf(body.twist)}, {"lean", NumbersOf(body.lean)}, {"curl", NumbersOf(body.curl)},
            {"head", NumbersOf(body.head)},   {"gaze", NumbersOf(body.gaze)}};
}

NamedChannels LimbChannels(Posture::Arm& arm, Posture::Leg& leg) {
    return {{"hand", NumbersOf(arm.hand)}, {"grip", NumbersOf(arm.grip)},   {"elbow", NumbersOf(arm.elbow)},
            {"fist", NumbersOf(arm.fist)}, {"wrist", NumbersOf(arm.wrist)}, {"shrug", NumbersOf(arm.shrug)},
            {"foot", NumbersOf(leg.foot)}, {"toe", NumbersOf(leg.toe)},     {"heel", NumbersOf(leg.heel)},
            {"knee", NumbersOf(leg.knee)}, {"limp", NumbersOf(leg.limp)}};
}

}  // namespace

Numbers ToNumbers(const Posture& posture) {
    return std::bit_cast<Numbers>(posture);
}

Posture ToPosture(const Numbers& numbers) {
    return std::bit_cast<Posture>(numbers);
}

Posture Added(const Posture& base, const Posture& change, float share) {
    Numbers sum = ToNumbers(base);
    for (std::size_t index = 0; const float number : ToNumbers(change)) sum[index++] += number * share;
    return ToPosture(sum);
}

Posture Mixed(const Posture& from, const Posture& to, float share) {
    // The share scales the difference: from 10 to 20, a share of 1.5 gives 25.
    return Added(from, Added(to, from, -1.0f), share);
}

Posture Mirrored(const Posture& posture) {
    Posture body = posture;
    std::swap(body.arms[kLeft], body.arms[kRight]);
    std::swap(body.legs[kLeft], body.legs[kRight]);
    // The other limb angles keep their sign, because they are either counted outward, with the
    // solver applying the side, or do not point sideways at all.
    for (float* sideways :
         {&body.hips.x, &body.turn, &body.tilt.y, &body.twist, &body.lean.y, &body.head.x, &body.head.z})
        *sideways *= -1.0f;
    for (const Side side : {kLeft, kRight})
        for (float* sideways :
             {&body.arms[side].hand.x, &body.arms[side].grip.x, &body.legs[side].foot.x, &body.legs[side].toe})
            *sideways *= -1.0f;
    return body;
}

std::span<float> Channel(Posture& posture, std::string_view name) {
    // The map is a temporary, but its spans point into `posture` and stay valid as long as that
    // does. Looking up an unknown name adds an empty span, which is what the caller gets.
    if (!name.ends_with('L') && !name.ends_with('R')) return TrunkChannels(posture)[name];
    const Side side = name.ends_with('L') ? kLeft : kRight;
    name.remove_suffix(1);
    return LimbChannels(posture.arms[side], posture.legs[side])[name];
}

}  // namespace bake
