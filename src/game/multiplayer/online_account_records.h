#pragma once

#include "engine/storage/storage.h"

namespace game {

/// The online account's id and key, which the backend issues at sign-up. The key is sent, and never logged or shown.
inline constexpr engine::ObscuredKey<int> kOnlineUserId{"!MP_USERID"};
inline constexpr engine::ObscuredKey<std::string> kOnlineKey{"!MP_KEY"};

inline constexpr engine::ObscuredKey<int> kOnlineReputation{"Multiplayer_Reputation"};
/// The account's country, which is also the name of its flag.
inline constexpr engine::ObscuredKey<std::string> kOnlineCountry{"!MP_COUNTRY"};
inline constexpr engine::ObscuredKey<int> kOnlineExperience{"Multiplayer_Experience"};
inline constexpr engine::ObscuredKey<int> kOnlineWonBelts{"Multiplayer_WonBelts"};
/// Online fight energy, 0 to 5; an opponent's generation spends one.
inline constexpr engine::ObscuredKey<int> kOnlineEnergy{"Multiplayer_FightEnergy"};
/// Presence: the account was signed in on this device.
inline constexpr engine::ObscuredKey<int> kOnlineLoggedIn{"!MP_LoggedIn"};
/// Presence: this device signed in to an account that was made elsewhere, whose welcome points the backend has paid.
inline constexpr engine::ObscuredKey<int> kOnlineAccountTakenOver{"!MP_TakenOver"};
inline constexpr engine::ObscuredKey<int> kOnlineFirstVisit{"!MP_FIRSTTIME"};
inline constexpr engine::ObscuredKey<int> kOnlineConnected{"!MP_Connected"};
/// The belts that an online fighter has won: a tag for each, named as the belt.
inline std::string OnlineBeltsFile(std::string_view fighter) {
    return std::string(fighter) + "_Multiplayer_Belts.txt";
}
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
