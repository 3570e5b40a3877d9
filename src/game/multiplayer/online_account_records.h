#pragma once

#include "engine/storage/storage.h"

namespace game {

/// The online account's id and key, which the backend issues at sign-up. The key is sent, and never logged or shown.
inline constexpr engine::ObscuredKey<int> kOnlineUserId{"!MP_USERID"};
inline constexpr engine::ObscuredKey<std::string> kOnlineKey{"!MP_KEY"};

inline constexpr engine::ObscuredKey<int> kOnlineReputation{"Multiplayer_Reputation"};
inline constexpr engine::ObscuredKey<int> kOnlineWins{"MultiplayerWins"};
inline constexpr engine::ObscuredKey<int> kOnlineLosses{"MultiplayerLooses"};
/// How many stages of online events were started, and the sum of their indices.
inline constexpr engine::ObscuredKey<int> kOnlineEventsStarted{"MultiplayerEvent_Started"};
inline constexpr engine::ObscuredKey<int> kOnlineEventDifficulty{"MultiplayerEvent_diffuculty"};

}  // namespace game
