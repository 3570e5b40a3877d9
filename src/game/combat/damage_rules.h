#pragma once

/// The arithmetic of blows. Changes of life are signed: a blow is negative.
namespace game {

/// How a fighter stands at the moment a blow arrives.
struct Condition {
    float life = 1;
    float startLife = 1;
    float energy = 0;
    /// The ceiling of `energy`, which shrinks over a bout.
    float pool = 1;
    /// The pool at the first bell.
    float fullPool = 1;
    bool computer = false;
};

/// A stand-up blow's table value after the defender's defence; even a value of 0 stings.
float DefendedHit(float hitValue, float defenceValue);

/// The change of life from a landed stand-up blow. A tired fighter takes up to a third more.
/// `multiplier` is the product of the attacker's build and any timed bonus.
float StandUpDamage(float defendedHit, float multiplier, const Condition& defender);

/// The part of recent damage that may grow back, after one more stand-up blow.
float RecoverableAfterHit(float recoverable, float defendedHit, float startLife);

/// The change of stamina from blocking a blow of a fighter with this Power.
float BlockStaminaChange(float attackerPower);

/// Blocked blows at which the guard gives way.
int GuardLimit(int extraBlocks);
/// The same for the computer while it is hurt; `weakness` is from -3 to 0.
int HurtGuardLimit(int weakness);

/// No single blow weighs more than this toward the critical meter or a knock-down.
inline constexpr float kMaxKnockOutValue = 6.0f;
/// The knock-out value that fells a hurt fighter.
inline constexpr float kKnockDownValue = 7.51f;

/// What a fighter takes off its own meter by hurting the other, or by winning a clinch.
inline constexpr float kMeterReward = 4.0f;

/// What a landed blow adds to the critical meter.
float CriticalGain(float knockOutValue, const Condition& defender);
/// The meter after one step of recovery.
float CriticalAfterRest(float meter, const Condition& fighter);

inline constexpr int kCutLevels = 5;
/// The share of life below which nobody falls in the tutorial, where a knock-out would leave a lesson without an end.
inline constexpr float kTutorialLifeFloor = 0.1f;
/// Whether life has fallen far enough for cut `level`, from 1 to `kCutLevels`.
bool EarnsCut(int level, float life, float startLife);

/// A ground blow's value after the defender's defence.
float DefendedGroundHit(float hitValue, float defenceValue);
/// The change of life from a ground blow; `comboHits` is 0 outside a combo.
float GroundDamage(float defendedHit, float multiplier, int comboHits);
float RecoverableAfterGroundHit(float recoverable, float defendedHit, float startLife);

}  // namespace game
