#pragma once

#include "engine/storage/storage.h"

/// What a fighter has learned. Each key takes the fighter's name and the move's.
namespace game {

/// Absent for a move that has no level, which differs from level 0.
inline constexpr engine::SaveKey<int> kMoveLevel{"ALL_MY_MOVES{}.txt?tag={}"};
/// A custom move is equipped while its tag exists.
inline constexpr engine::SaveKey<std::string> kEquippedMove{"{}_Equipped_Custom_Moves.txt?tag={}"};

}  // namespace game
