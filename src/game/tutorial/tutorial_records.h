#pragma once

#include "engine/storage/storage.h"
#include "game/core/game_mode.h"

/// What the tutorial remembers, and how it hands over to its two bouts.
namespace game {

/// Exists once the language has been asked for.
inline constexpr engine::ObscuredKey<int> kLanguageAsked{"_FirstTimeLanguage"};
inline constexpr engine::ObscuredKey<int> kTutorialVisited{"TutorialVisited"};
inline constexpr engine::ObscuredKey<int> kTutorialChosen{"TutorialChoosen"};
/// 1 once the reward has been paid.
inline constexpr engine::ObscuredKey<int> kCompletedTutorial{"CompletedTutorial"};
/// Not 0 when the course is taken again, which leads back to the main menu instead of on to the career.
inline constexpr engine::ObscuredKey<int> kFirstTimeTutorialEnded{"FirstTimeTutorialEnded"};
/// The rule set of the tutorial bout that is on.
inline constexpr engine::ObscuredKey<std::string> kTutorialFightType{"_TutorialFightType"};

/// In Cash.
inline constexpr int kTutorialReward = 2500;

/// Pays the reward unless it has been paid before, and tells whether it did.
bool PayTutorialReward(engine::Storage& stores);

/// Writes all that the fight scene needs for the tutorial bout of these rules.
void BookTutorialBout(engine::Storage& stores, RuleSet rules);
/// Empty when the bout is an ordinary one.
std::optional<RuleSet> BookedTutorialBout(engine::Storage& stores);
/// Makes the next bout an ordinary one.
void EndTutorialBouts(engine::Storage& stores);

}  // namespace game
