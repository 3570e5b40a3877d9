/*
 * Holds the sums of the struggle bar and of clinch rest as functions without state, so callers
 * keep the fill, the strength and the life regained themselves.
 */
#include "game/combat/clinch_rules.h"

#include <algorithm>

namespace game {
namespace {

/// Rest and squeezes in a clinch are counted in this share of full life.
constexpr float kRestUnit = 1.0f / 150.0f;
constexpr float kUnopposedPower = 1.25f;

}  // namespace

float GroundDrainRate(float strength) {
    constexpr float kGroundDrain = 0.85f;
    return strength * kGroundDrain;
}

float StandingDrainRate(float strength) {
    constexpr float kStandingDrain = 0.75f;
    return strength * kStandingDrain;
}

float DrainedFill(float fill, float barTaps, float hardness, float rate) {
    return std::max(0.0f, fill - fill / barTaps * hardness * rate);
}

// Only exactly 4 wraps round, so the strength passed in must not be above 4.
int NextClinchStrength(int strength) {
    constexpr int kWeakestClinch = 2;
    constexpr int kStrongestClinch = 4;
    return strength == kStrongestClinch ? kWeakestClinch : strength + 1;
}

float BareSqueezeTick(float startLife) {
    return startLife * kRestUnit;
}

float SqueezeDamage(float groundMultiplier, float tick) {
    constexpr float kSqueezeFactor = 1.1f;
    return groundMultiplier * tick * kSqueezeFactor;
}

// Falls from 1.25 at an empty bar to 0.25 at a full one, so the computer still rests a little
// against a full bar.
float ComputerClinchPower(float fill) {
    return kUnopposedPower - fill;
}

float UnopposedClinchPower() {
    return kUnopposedPower;
}

float HumanClinchRest(float startLife, float perk, bool defensive) {
    constexpr float kOffensiveRest = 0.4f;
    constexpr float kDefensiveRest = 0.6f;
    return (perk + (defensive ? kDefensiveRest : kOffensiveRest)) * startLife * kRestUnit;
}

float ComputerClinchRest(float startLife, float perk, float power) {
    return (perk + 1) * power * startLife * kRestUnit;
}

// Strictly more than the limit: at a `startLife` of 300, exactly 45 regained is not yet enough.
bool ComputerRested(float regained, float startLife) {
    constexpr float kComputerRestLimit = 0.15f;
    return regained > startLife * kComputerRestLimit;
}

}  // namespace game
