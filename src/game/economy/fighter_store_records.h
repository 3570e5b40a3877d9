#pragma once

#include <string>

#include "engine/storage/storage.h"

namespace game {

/// A free fighter bag that the season pass has granted and that waits, by rank name, to be opened in the store.
inline constexpr engine::ObscuredKey<std::string> kSeasonFighterBag{"_BattlePassFighterReward"};
/// A bag that the player has paid for and not yet claimed or sold, by rank name: opened again, for free, on the next
/// visit, so that a game closed between payment and claim keeps what was paid for.
inline constexpr engine::ObscuredKey<std::string> kPaidFighterBag{"_StoreFighterBag"};

}  // namespace game
