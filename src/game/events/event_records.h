#pragma once

#include "engine/storage/storage.h"

/// The stored state of challenges, tournaments, title bouts, rivals and weekly events.
namespace game {

/// 1 while a rivals or weekly bout is on.
inline constexpr engine::ObscuredKey<int> kCustomEvent{"Custom_Event"};
inline constexpr engine::ObscuredKey<std::string> kCurrentCustomEventName{"Current_Custom_Event_Name"};
inline constexpr engine::ObscuredKey<int> kCurrentCustomEventId{"Current_CustomEventID"};

inline constexpr engine::ObscuredKey<float> kRivalsPlayer1Multiplier{"_Rivals_Player1Mult", 1.0f};
inline constexpr engine::ObscuredKey<float> kRivalsPlayer2Multiplier{"_Rivals_Player2Mult", 1.0f};
inline constexpr engine::ObscuredKey<std::string> kRivalsDifficulty{"_Rivals_Difficulty"};

/// A ladder opponent's strength against player 1's, by weight class: a multiplier on the "LW", "MW" and "Rumble"
/// ladders, and on the "Prison" and "HW" ladders the share by which the opponent is stronger, which is 0 while absent.
/// `RunFiles::Strength` finds it by mode.
inline constexpr engine::ObscuredKey<float> kChallengeStrength{"ChallangeStrength_{}", 1.0f};
inline constexpr engine::ObscuredKey<int> kSelectedChallengeStage{"My_Slected_Opponent_Stage"};
inline constexpr engine::ObscuredKey<int> kSelectedTournamentStage{"My_Slected_Opponent_Stage_Tournament"};
/// 1 while a bout of a menu run was started from the runs board: the run leads back there rather than to its tree.
inline constexpr engine::ObscuredKey<int> kBoardBout{"Board_Bout"};
/// How far a run has come, by fighter and class ("LW", "MW", "HW"). The heavyweight runs belong to no fighter: pass "".
inline constexpr engine::SaveKey<int> kChallengeStage{"{}Challenge_Stage_{}.txt?tag=Stage"};
inline constexpr engine::SaveKey<int> kTournamentStage{"{}Tournament_Stage_{}.txt?tag=Stage"};

/// 1 once a run of that class ("LW", "MW", "Rumble") has been won to its end.
inline constexpr engine::ObscuredKey<int> kChallengeCompleted{"Complete_{}_Challenge"};
inline constexpr engine::ObscuredKey<int> kTournamentCompleted{"Complete_Tournamnet_{}"};

/// The stage last fought in a ladder ("LW") or a bracket ("LW_Tournament"); -1 before the first.
inline constexpr engine::ObscuredKey<int> kLastOpponentStage{"My_Last_Opponent_Stage_{}"};

/// 1 makes the quick fight a title bout.
inline constexpr engine::ObscuredKey<int> kTitleBout{"_MODE_BeltFight"};
inline constexpr engine::ObscuredKey<std::string> kTitleCategory{"BeltFight_Category"};
inline constexpr engine::ObscuredKey<float> kTitleStrengthMultiplier{"_MODE_BeltFight_MultP2", 1.0f};
inline constexpr engine::ObscuredKey<float> kTitleDamageMultiplier{"_MODE_BeltFight_MultP2_HiddenValue", 1.0f};
inline constexpr engine::ObscuredKey<int> kTitleBoutBegun{"BeltFight_Exit"};
/// 1 while a competition's belt waits to be shown.
inline constexpr engine::ObscuredKey<int> kBeltPending{"BeltFight"};

}  // namespace game
