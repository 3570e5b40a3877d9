/*
 * Turns height, muscle and fat into factors for damage, speed and stamina: height picks one base
 * set, then muscle and fat each add their own change.
 */
#include "game/fighter/body_structure.h"

#include "game/fighter/fighter_stats.h"

namespace game {
namespace {

constexpr int kTallFrom = 181;
constexpr int kGiantAbove = 190;
constexpr float kMuscularAbove = 50.0f;
constexpr float kHeavyAbove = 66.0f;
constexpr float kLeanBelow = 33.0f;

constexpr BodyFactors kShort{.damage = 0.95f, .speed = 1.05f};
constexpr BodyFactors kTall{.damage = 1.05f, .speed = 0.97f};
constexpr BodyFactors kGiant{.damage = 1.05f, .speed = 0.92f};

// These are differences, not factors. Each field has to be written out, even a zero, because one
// left out would default to 1 and add a whole 1.
constexpr BodyFactors kMuscularAdds{.damage = 0.09f, .speed = -0.07f, .stamina = -0.03f};
constexpr BodyFactors kHeavyAdds{.damage = 0.09f, .speed = -0.08f, .stamina = -0.05f};
constexpr BodyFactors kLeanAdds{.damage = 0.0f, .speed = 0.12f, .stamina = 0.10f};

void Add(BodyFactors& factors, const BodyFactors& change) {
    factors.damage += change.damage;
    factors.speed += change.speed;
    factors.stamina += change.stamina;
}

}  // namespace

BodyFactors BodyStructure(const FighterStats& fighter) {
    // Heights from 181 to 190 are tall, both ends included. With height 185, muscle 60 and fat 70,
    // damage is 1.05 + 0.09 + 0.09 = 1.23, speed 0.97 - 0.07 - 0.08 = 0.82 and stamina 1 - 0.03 -
    // 0.05 = 0.92.
    BodyFactors factors = fighter.Height < kTallFrom ? kShort : fighter.Height > kGiantAbove ? kGiant : kTall;
    if (fighter.Muscle > kMuscularAbove) Add(factors, kMuscularAdds);
    if (fighter.Fat > kHeavyAbove) Add(factors, kHeavyAdds);
    if (fighter.Fat < kLeanBelow) Add(factors, kLeanAdds);
    return factors;
}

}  // namespace game
