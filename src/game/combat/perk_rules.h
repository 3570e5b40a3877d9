#pragma once

/// The figures of the perks that pay in stamina or in moves, which the perks' texts name as well.
namespace game {

/// Hits in a row on the opponent after which a streak perk pays: stamina back, or a special or a combo.
inline constexpr int kStaminaStreak = 25;
inline constexpr int kSuperStreak = 26;
/// The stamina that the stamina streak gives back.
inline constexpr float kStreakStamina = 50.0f;

}  // namespace game
