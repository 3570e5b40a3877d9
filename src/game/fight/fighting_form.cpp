/*
 * Formulas that turn a fighter's attributes into the figures a bout runs on. Many are straight
 * lines through a base value, scaled so that the nominal attribute adds a round amount, with
 * limits where a figure must not run on. Life, speed, dodging and blocking each use one attribute,
 * while critical thresholds, aggression and weakness go by total strength.
 */
#include "game/fight/fighting_form.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

constexpr float kPerfectDefense = 4750.0f;

/// What an attribute adds to a figure that it raises by `atNominal` at its nominal value.
float Share(float attribute, float atNominal) {
    return attribute * atNominal / kNominalAttribute;
}

int ThresholdBonus(float totalStrength) {
    // One point for each full 1000, with the rest cut off: 2590 gives 2.
    return static_cast<int>(totalStrength * 10.0f / 10000.0f);
}

/// In the order of `Attribute`.
constexpr std::array kMembers{&AttributeSet::health, &AttributeSet::power, &AttributeSet::speed, &AttributeSet::stamina,
                              &AttributeSet::defense};

}  // namespace

float& AttributeSet::operator[](Attribute attribute) {
    // The enum's value is the index, so a new attribute needs its member at the same position in
    // the table.
    return this->*kMembers[static_cast<size_t>(attribute)];
}

float AttributeSet::operator[](Attribute attribute) const {
    return this->*kMembers[static_cast<size_t>(attribute)];
}

float FullLife(float health) {
    return 10.0f * health;
}

float FullEnergy(float stamina) {
    // From 100 with no stamina to 200 at the nominal value.
    return Share(stamina, 100.0f) + 100.0f;
}

float PlayerDefenceValue(float defense) {
    // Falls as defense rises: 2375 gives 0.5, and from 4750 on it stays at 0.
    return std::max(1.0f - defense / kPerfectDefense, 0.0f);
}

float OpponentDefenceValue(float defense) {
    // The same line as the player's, but it stops at 0.5, reached at 2375.
    return std::max(1.0f - defense / kPerfectDefense, 0.5f);
}

float StandingSpeed(float speed) {
    // From 1.0 with no speed to 1.6 at the nominal value.
    return (Share(speed, 0.3f) + 0.5f) * 2.0f;
}

float GroundSpeed(float speed) {
    return (Share(speed, 0.3f) + 0.711f) * 2.0f;
}

float PlayerDodgeChance(float speed) {
    return Share(speed, 20.0f) + 5.0f;
}

float OpponentDodgeChance(float speed) {
    return Share(speed, 30.0f) + 5.0f;
}

float OpponentBlockChance(float defense) {
    // Has no base value, unlike the dodge chances: no defense gives 0, nominal defense 55.
    return Share(defense, 55.0f);
}

int PlayerCriticalThreshold(float totalStrength, RuleSet rules) {
    // A total of 3500 gives 48 under street rules and 43 otherwise.
    return ThresholdBonus(totalStrength) + (rules == RuleSet::Street ? 45 : 40);
}

int OpponentCriticalThreshold(float totalStrength) {
    return ThresholdBonus(totalStrength) + 65;
}

float OpponentAggression(float totalStrength, bool sparring) {
    const float heat = totalStrength / 3000.0f;
    // Sparring turns the sign and caps early: from a total of 300 on it stays at -1. Otherwise
    // 6000 gives 10, and the cap of 50 is reached at 30000.
    return sparring ? std::min(heat, 0.1f) * -10.0f : std::min(heat, 10.0f) * 5.0f;
}

std::optional<int> WeaknessTier(float totalStrength) {
    // The bounds must rise, because the first match wins: 2000 gives -2, and exactly 3500 gives
    // none.
    for (auto [below, tier] : {std::pair{1500.0f, -3}, {2500.0f, -2}, {3500.0f, -1}})
        if (totalStrength < below) return tier;
    return std::nullopt;
}

RigScales MatchHeights(float height1, float height2) {
    constexpr float kScalePerCentimetre = 1.0f / 182.5f;
    constexpr float kPull = 1.75f;
    // Only the second rig is pulled towards the first, by 1 / 1.75 of the gap. Heights of 190 and
    // 175 give a shift of about 8.57, so the scales are about 1.041 and 1.006.
    const float shift = (height1 - height2) / kPull;
    return {height1 * kScalePerCentimetre, (height2 + shift) * kScalePerCentimetre};
}

}  // namespace game
