#pragma once

#include "engine/storage/storage.h"

/// What a fighter has bought. Each key takes the fighter's name and the move's or style's, which is also its value.
namespace game {

inline constexpr engine::SaveKey<std::string> kPurchasedMove{"{}_Purchased_Moves.txt?tag={}"};
inline constexpr engine::SaveKey<std::string> kOwnedStyle{"ALL_MY_COACHES{}.txt?tag={}"};
inline constexpr engine::SaveKey<std::string> kOwnedOnlineStyle{"ALL_MY_COACHES_Multiplayer{}.txt?tag={}"};

}  // namespace game
