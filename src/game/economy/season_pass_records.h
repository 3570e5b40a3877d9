#pragma once

#include "engine/storage/storage.h"

namespace game {

/// The season pass as the last reply of the backend left it; `kSeasonPassPoints` holds the wins towards this stage.
inline constexpr engine::ObscuredKey<int> kSeasonPassStage{"_BattlePassStage"};
inline constexpr engine::ObscuredKey<int> kSeasonPassPremium{"_BattlePassPremium"};
/// A stage's reward in each row: 0 claimable, 1 claimed, absent not reached.
inline constexpr engine::ObscuredKey<int> kSeasonFreeClaim{"_BattlePassRewardStage{}"};
inline constexpr engine::ObscuredKey<int> kSeasonPremiumClaim{"_BattlePassRewardStagePremium{}"};
/// The claims paid on this device that the backend has not listed yet, which are sent again until it does.
inline constexpr engine::ObscuredKey<std::string> kSeasonUnsentClaims{"_BattlePassUnsentClaims"};

/// The bouts won on this install that count for the season, and the install's name, which the server counts them under.
/// Neither travels with a cloud channel: a copy from another device would count its bouts again, or hide new ones.
inline constexpr engine::ObscuredKey<int> kSeasonWonBouts{"_SeasonWonBouts"};
inline constexpr engine::ObscuredKey<std::string> kSeasonInstall{"_SeasonInstall"};

inline constexpr int kSeasonPassMaxStages = 28;

/// Told by the season pass when what it knows of the season changes: a reply of the backend, or a claim.
struct SeasonPassChanged {};

}  // namespace game
