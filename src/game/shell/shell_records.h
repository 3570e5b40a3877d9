#pragma once

#include "engine/storage/storage.h"

/// The scenes that the shell knows by name, and what it remembers between them.
namespace game {

inline constexpr const char* kMovieScene = "MovieScene";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kCareerScene = "Career";
inline constexpr const char* kTutorialScene = "Tutorial";
inline constexpr const char* kQuickFightScene = "CharacterScene";
inline constexpr const char* kOnlineHubScene = "Multiplayer";

/// Where back buttons lead: the main menu or the career.
inline constexpr engine::PlainKey<std::string> kMenuScene{"MenuScene", kMainMenuScene};

/// Requests to the next screen that has the panel. That screen clears them.
inline constexpr engine::ObscuredKey<int> kOpenFighterPanel{"Open_Fighter_Panel"};
inline constexpr engine::ObscuredKey<std::string> kLastStoreFighter{"Open_Last_Store_Fighter"};
inline constexpr engine::ObscuredKey<int> kOpenBeltPanel{"BeltFight_OpenUI"};

/// Visits since the season pass last opened by itself.
inline constexpr engine::ObscuredKey<int> kSeasonPassVisits{"BattlePassCounter"};

/// The index of the tip and of the fight hint that were shown last.
inline constexpr engine::ObscuredKey<int> kLastTip{"Tips"};
inline constexpr engine::ObscuredKey<int> kLastHint{"HintsText"};
inline constexpr engine::ObscuredKey<int> kSelectedLanguage{"_SelectedLanguage"};

}  // namespace game
