#pragma once

#include <optional>

#include "game/core/game_mode.h"
#include "game/fighter/attributes.h"

/// What a fighter's attributes come to in the ring.
namespace game {

struct AttributeSet {
    float health = 0.0f;
    float power = 0.0f;
    float speed = 0.0f;
    float stamina = 0.0f;
    float defense = 0.0f;

    float& operator[](Attribute attribute);
    float operator[](Attribute attribute) const;
    float Total() const { return health + power + speed + stamina + defense; }
    AttributeSet operator*(float factor) const {
        return {health * factor, power * factor, speed * factor, stamina * factor, defense * factor};
    }
    /// The same proportions at another total.
    AttributeSet ScaledTo(float total) const { return Total() > 0.0f ? *this * (total / Total()) : *this; }
    bool operator==(const AttributeSet&) const = default;
};

/// The attribute at which the formulas of the bout are at their nominal values.
inline constexpr float kNominalAttribute = 2000.0f;

float FullLife(float health);
float FullEnergy(float stamina);

/// The share of a blow that gets through, from 0 to 1. The computer's never falls below a half.
float PlayerDefenceValue(float defense);
float OpponentDefenceValue(float defense);

/// The animator's "Speed" on the feet and on the ground. The clips are authored at half pace.
float StandingSpeed(float speed);
float GroundSpeed(float speed);

/// Chances in percent.
float PlayerDodgeChance(float speed);
float OpponentDodgeChance(float speed);
float OpponentBlockChance(float defense);

/// How far the critical meter must fill before the fighter is hurt.
int PlayerCriticalThreshold(float totalStrength, RuleSet rules);
int OpponentCriticalThreshold(float totalStrength);

/// The ground blows that earn a ground special.
constexpr int GroundButtonInterval(int groundSteps) {
    return 8 - groundSteps;
}

float OpponentAggression(float totalStrength, bool sparring);
/// How many blocks fewer a weak opponent's guard holds; empty for one who is not weak.
std::optional<int> WeaknessTier(float totalStrength);

struct RigScales {
    float player1 = 1.0f;
    float player2 = 1.0f;
};

/// The opponent's height is pulled towards player 1's, so that punches find their marks. Heights are centimetres.
RigScales MatchHeights(float height1, float height2);

}  // namespace game
