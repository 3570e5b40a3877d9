#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/storage/storage.h"
#include "game/economy/buffs.h"

/// Online boosters: a timed advantage in online bouts, bought with Gold on the online hub. While one lasts, every
/// online bout applies its record to the damage tables, and the versus screen shows its icon.
namespace game {

/// Present while a booster lasts; its value is always 1.
inline constexpr engine::ObscuredKey<int> kOnlineBoosterActive{"Multiplayer_BoosterActive"};
/// The booster that lasts: "RAGING BULL", "STEEL WALL" or "GOD MODE".
inline constexpr engine::ObscuredKey<std::string> kOnlineBoosterType{"Multiplayer_BoosterType"};
/// Its length as bought, "30:0" for thirty minutes.
inline constexpr engine::ObscuredKey<std::string> kOnlineBoosterTimer{"Multiplayer_BoosterTimer"};
/// Its length in seconds as bought. Never counted down: the time left is reckoned from the moment of purchase.
inline constexpr engine::ObscuredKey<int> kOnlineBoosterRemaining{"Multiplayer_BoosterRemaining"};
/// The moment of purchase, an encoded date.
inline constexpr engine::ObscuredKey<std::string> kOnlineBoosterStarted{"Multiplayer_BoosterStarted"};

/// The three boosters, named as their types.
std::span<const Buff> OnlineBoosters();
/// None for a name that is no booster.
const Buff* FindOnlineBooster(std::string_view type);
/// The icon of a booster type, or empty for a name that is none.
std::string_view OnlineBoosterIcon(std::string_view type);

/// Writes every key of a booster of `type` bought now, lasting `seconds`.
void StartOnlineBooster(engine::Storage& stores, std::string_view type, int seconds, std::string_view startedAt);
/// Deletes every key of the booster.
void ClearOnlineBooster(engine::Storage& stores);

/// The booster's time shown on the hub: "0h:29m".
std::string BoosterClockText(int seconds);

}  // namespace game
