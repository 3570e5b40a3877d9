#pragma once

#include "engine/storage/storage.h"

namespace game {

inline constexpr engine::ObscuredKey<int> kExperience{"Experience"};
/// One for each bout won.
inline constexpr engine::ObscuredKey<int> kSeasonPassPoints{"_BattlePassPoints"};

/// How many of a buff are in stock, by the buff's name.
inline constexpr engine::SaveKey<int> kBuffStock{"ALL_MY_BUFFS.txt?tag={}"};

/// 1 when the player sees no banner or interstitial ads.
inline constexpr engine::ObscuredKey<int> kNoCommercial{"NoCommercial"};
inline constexpr engine::ObscuredKey<int> kNoCommercialVip{"NoCommercial_VIP"};
inline constexpr engine::ObscuredKey<int> kVip{"VIP"};

/// The special reputation items of a fighter. An owned item has a tag of its name, and one with this suffix for the
/// reputation that it gives.
inline engine::SaveFile ReputationItemsFile(engine::Storage& stores, std::string_view fighter) {
    return stores.Saves().File(std::string(fighter) + "_SpecialReputationItems.txt");
}
inline constexpr std::string_view kItemReputationSuffix = "_Reputation";

}  // namespace game
