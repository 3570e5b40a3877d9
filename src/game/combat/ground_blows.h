#pragma once

/// The kinds of ground blow that clips and the struggle bar hand to `HealthScript::Get_LifeGround`.
namespace game::ground_blow {

/// The two plain punches, which can stop the fight.
inline constexpr int kFirstPunch = 1;
inline constexpr int kLastPunch = 2;
/// The hammer and the elbow, which cannot.
inline constexpr int kLastSpecial = 4;
inline constexpr int kSqueeze = 500;
inline constexpr int kClinchPunch = 700;

constexpr bool IsPunch(int kind) {
    return kind >= kFirstPunch && kind <= kLastPunch;
}
constexpr bool IsSpecial(int kind) {
    return kind > kLastPunch && kind <= kLastSpecial;
}

}  // namespace game::ground_blow
