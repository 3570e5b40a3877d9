#pragma once

#include "engine/storage/storage.h"

/// What the screens before a bout hand to the fight scene, and what the fight scene remembers between bouts.
/// Every feature may include this: the keys here are the words that features share.
namespace game {

inline constexpr std::string_view kFightScene = "MMA_GameScene";

/// The template or save names of the two fighters.
inline constexpr engine::ObscuredKey<std::string> kPlayer1{"Player1"};
inline constexpr engine::ObscuredKey<std::string> kPlayer2{"Player2"};
/// The venue's name.
inline constexpr engine::ObscuredKey<std::string> kMap{"Map"};

/// The save name of the fighter whose career, bags and ability points are in use.
inline constexpr engine::ObscuredKey<std::string> kCareerFighter{"Current_Career_Fighter"};
/// The same for online bouts.
inline constexpr engine::ObscuredKey<std::string> kMultiplayerFighter{"Current_Multiplayer_Fighter"};

/// What the career's stage multiplies the opponent's damage by.
inline constexpr engine::ObscuredKey<float> kCareerStageMultiplier{"_Career_StatsStageMultAI", 1.0f};
/// 1 gives player 1 a large boost in the next bout, which uses it up.
inline constexpr engine::ObscuredKey<int> kSuperiorBoost{"SuperiorBoost"};
/// What it adds to the permanent boost, in percent.
inline constexpr int kSuperiorBoostPercent = 50;
/// Not 0 while a tutorial bout is on.
inline constexpr engine::ObscuredKey<int> kTutorialFight{"_TutorialFight"};
/// 1 sends the bridge scene on to the online selection instead of the fight.
inline constexpr engine::ObscuredKey<int> kSendMultiplayer{"Send_Multiplayer"};

/// 1 once the panel has been shown.
inline constexpr engine::ObscuredKey<int> kStreetRulesExplained{"FirstTimeBrawlInfo"};
inline constexpr engine::ObscuredKey<int> kOptionsOffered{"OptionsFirstTime"};
inline constexpr engine::PlainKey<int> kPowerUps{"PowerUps"};

/// Written by the ending for the win board and the career screens.
inline constexpr engine::ObscuredKey<int> kFinalStageMatch{"FinalStageMatch"};
inline constexpr engine::ObscuredKey<int> kCareerIsBelt{"Career_IsBelt"};

}  // namespace game
