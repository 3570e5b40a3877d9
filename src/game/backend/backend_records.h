#pragma once

#include "engine/storage/storage.h"

namespace game {

/// The version of the game that last started a scene with a cloud save.
inline constexpr engine::ObscuredKey<std::string> kCurrentGameVersion{"CurrentGameVersion"};
/// Whether the backend knew of an online account at the last start-up check.
inline constexpr engine::ObscuredKey<bool> kOnlineAccountExists{"MultiplayerFirstTime"};
inline constexpr engine::ObscuredKey<bool> kSyncPanelDisabled{"!SyncPanel"};
inline constexpr engine::ObscuredKey<bool> kDeveloperPanelPop{"_DEV_PANEL_POP"};

/// CloudSave's note of what the backend holds, by account and channel.
inline constexpr engine::ObscuredKey<std::string> kAcknowledgedRecord{"_CloudAcknowledged_{}_{}"};
/// The count of restored backups that CloudSave last took into account.
inline constexpr engine::ObscuredKey<int> kBackupsSeenByCloud{"_CloudBackupsSeen"};

}  // namespace game
