#pragma once

#include <optional>
#include <vector>

/// What each attack id does. The id is the one key of an attack in input, animation, damage tables and move records.
namespace game {

inline constexpr int kNoAttack = 0;
inline constexpr int kLastHeadBlow = 6;
inline constexpr int kLastBodyBlow = 12;
inline constexpr int kLastRegularStrike = 27;
inline constexpr int kFirstGroundBlow = 200;
inline constexpr int kPushOff = 301;
inline constexpr int kSubmission = 500;

/// Slots of a fighter's `MoveList`; slot 0 is unused.
inline constexpr int kMoveListSlots = 45;

/// Only head blows can be dodged.
constexpr bool IsHeadBlow(int attack) {
    return attack >= 1 && attack <= kLastHeadBlow;
}
constexpr bool IsBodyBlow(int attack) {
    return attack > kLastHeadBlow && attack <= kLastBodyBlow;
}
constexpr bool IsHardBlow(int attack) {
    return attack > kLastBodyBlow;
}

enum class Limb { LeftHand, RightHand, RightLeg };

/// Where a blow is aimed, for the cuts that it leaves.
enum class BodyMark { None, Nose, LeftEye, RightEye, LeftBody, RightBody };

struct AttackRecipe {
    BodyMark mark = BodyMark::None;
    /// The `MoveList` slot that gives the stamina cost and, unless `fixedKnockOut` is set, the knock-out value.
    int slot = 0;
    bool fixedKnockOut = false;
    Limb limb = Limb::LeftHand;
    /// The defender's "Passiv" value.
    int reaction = 0;
};

/// The knock-out value of recipes that take none from their slot.
inline constexpr float kFixedKnockOutValue = 1.5f;

/// Empty for an id that arms no limb and so can never land.
std::optional<AttackRecipe> FindAttack(int attack);

/// Every id that `FindAttack` knows, in rising order.
std::vector<int> ArmedAttacks();

/// The "KO" value for a fighter felled by `attack`.
int KnockOutPose(int attack);

/// Whether the state machine has a reaction for this "Passiv" value.
bool IsReaction(int passiv);

}  // namespace game
