#pragma once

#include "engine/storage/storage.h"

namespace game {

/// The online account's id and key, which the backend issues at sign-up. The key is sent, and never logged or shown.
inline constexpr engine::ObscuredKey<int> kOnlineUserId{"!MP_USERID"};
inline constexpr engine::ObscuredKey<std::string> kOnlineKey{"!MP_KEY"};

inline constexpr engine::ObscuredKey<int> kOnlineReputation{"Multiplayer_Reputation"};
inline constexpr engine::ObscuredKey<int> kOnlineWins{"MultiplayerWins"};
inline constexpr engine::ObscuredKey<int> kOnlineLosses{"MultiplayerLooses"};
inline constexpr engine::ObscuredKey<int> kOnlineStageCounter{"StageCounterMultiplayer"};
/// 1 once the rewards that were won online have been looked for. The main menu clears it.
inline constexpr engine::ObscuredKey<int> kOnlineRewardsChecked{"!MP_CheckRewards"};
/// What the backend said at start-up: whether the player has an online account.
inline constexpr engine::ObscuredKey<int> kOnlineAccountOnBackend{"!MP_EXISTS"};
/// How many stages of online events were started, and the sum of their indices.
inline constexpr engine::ObscuredKey<int> kOnlineEventsStarted{"MultiplayerEvent_Started"};
inline constexpr engine::ObscuredKey<int> kOnlineEventDifficulty{"MultiplayerEvent_diffuculty"};

}  // namespace game
