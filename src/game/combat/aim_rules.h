#pragma once

/// Where blows meet an opponent of another height. Blows are made for two fighters of the same height; lengths here are
/// metres of a figure of the standard height.
namespace game {

/// The heights, from the feet, of the points that blows to the head and to the body are made for.
inline constexpr float kHeadAim = 1.56f;
inline constexpr float kBodyAim = 1.11f;

/// How the attacker bends at the waist so that the glove lands on the same point of a shorter or taller opponent.
struct HeightBend {
    /// Forward; negative leans back.
    float degrees = 0;
    /// How much further forward the glove then lands, which the blow's lunge must give back; negative when it falls
    /// short.
    float reachGained = 0;
};

/// `drop` is how far the opponent's point lies below the one that the blow was made for; negative when it is higher.
HeightBend BendToMeet(float drop, float aimHeight);

}  // namespace game
