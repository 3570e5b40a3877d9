#pragma once

#include "engine/storage/storage.h"
#include "game/fighter/attributes.h"
#include "server/online_tables.h"

/// What the online screens store about the next bout, and the player's place in the divisions.
namespace game {

/// One tag for each attack id that the opponent has equipped. The bout uses the file up.
inline constexpr std::string_view kOnlineOpponentMovesFile = "MultiplayerOpponent_CustomMoves.txt";

inline constexpr engine::ObscuredKey<std::string> kOnlineUserName{"!MP_USERNAME"};
/// The name of a rule set.
inline constexpr engine::ObscuredKey<std::string> kOnlineRules{"Multiplayer_GameMode"};
inline constexpr engine::ObscuredKey<int> kOnlineStage{"MultiplayerEvent"};
/// The chosen stage's share in the opponent's difficulty.
inline constexpr engine::ObscuredKey<float> kOnlineStageStrength{"MultiplayerEvent_MapSlider"};
/// Takes the place of the difficulty option.
inline constexpr engine::ObscuredKey<float> kOnlineDifficulty{"MultiplayerEvent_DiffSlider"};
inline constexpr engine::ObscuredKey<float> kOnlineStrengthMultiplier{"Multiplayer_FighterBaseSlider"};
/// An attribute of the opponent as the versus screen showed it.
inline engine::Slot<float> OnlineShownAttribute(engine::Storage& stores, Attribute attribute) {
    constexpr engine::ObscuredKey<float> kShown{"Fake_{}"};
    // The one place where the attribute is spelled the British way.
    return kShown(stores, attribute == Attribute::Defense ? "Defence" : AttributeName(attribute));
}

inline constexpr engine::ObscuredKey<int> kOnlineBeltFight{"_Multiplayer_BeltFight"};
/// Won online bouts towards the win-streak bag: one a street bout, the markers taken in a ring bout.
inline constexpr engine::ObscuredKey<int> kOnlineWinStreak{"MultiplayerRoundBagStreak"};
inline constexpr int kOnlineWinStreakBag = 10;

/// What the last online bout paid, which the hub shows once: set by a won bout, whose panel it opens.
inline constexpr engine::ObscuredKey<int> kOnlineRewardPanel{"Multiplayer_OpenPanel"};
inline constexpr engine::ObscuredKey<int> kOnlineRewardExperience{"Multiplayer_ExperienceReward"};
inline constexpr engine::ObscuredKey<int> kOnlineRewardPoints{"Multiplayer_MAPReward"};
inline constexpr engine::ObscuredKey<int> kOnlineRewardGold{"Multiplayer_GoldReward"};
inline constexpr engine::ObscuredKey<int> kOnlineRewardReputation{"Multiplayer_ReputationReward"};
inline constexpr engine::ObscuredKey<int> kOnlineRewardCash{"Multiplayer_SilverReward"};
inline constexpr engine::ObscuredKey<std::string> kOnlineBeltName{"_Multiplayer_BeltName"};

inline constexpr engine::ObscuredKey<int> kDivision{"Multiplayer_Division_Current"};
inline constexpr engine::ObscuredKey<int> kDivisionStep{"Multiplayer_Division_CurrentStep"};
/// "PROMOTION" or "RELEGATION", until the hub applies it.
inline constexpr engine::ObscuredKey<std::string> kDivisionChange{"Multiplayer_Division_Change"};

/// The search has written the opponent's file; the versus screen builds both sides from it, sized up by the tuning.
struct OnlineOpponentGenerated {
    server::OnlineSliders tuning;
};

}  // namespace game
