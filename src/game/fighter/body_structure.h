#pragma once

namespace game {

struct FighterStats;

/// What a fighter's build does in the ring. Each is a factor around 1.
struct BodyFactors {
    /// On the damage that the *opponent* takes.
    float damage = 1.0f;
    float speed = 1.0f;
    float stamina = 1.0f;
};

/// Height, muscle and fat trade speed and stamina for damage.
BodyFactors BodyStructure(const FighterStats& fighter);

}  // namespace game
