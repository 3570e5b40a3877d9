#pragma once

#include "engine/storage/storage.h"

/// The stored state of leagues and cups.
namespace game {

/// The running career event, by its `Name` and by its place in the career's event list.
inline constexpr engine::ObscuredKey<std::string> kCurrentEventName{"Current_Event_Name"};
inline constexpr engine::ObscuredKey<int> kCurrentEventId{"Current_EventID"};
inline constexpr engine::ObscuredKey<std::string> kCurrentCup{"Current_Cup"};

/// The fighter who is hired for the event league.
inline constexpr engine::ObscuredKey<std::string> kHiredFighter{"Current_Hired_Fighter"};
/// The table row of the next opponent, and the play-off stage of the bout that was launched last.
inline constexpr engine::ObscuredKey<int> kLeagueOpponentRow{"League_OpponnentID"};
inline constexpr engine::ObscuredKey<int> kSelectedPlayOffStage{"My_Slected_Opponent_Stage_League"};
inline constexpr engine::ObscuredKey<int> kLeaguePlayerStrength{"LeaguePlayerStrength"};
/// The round whose computer bouts are due; it follows the run file's stage.
inline constexpr engine::ObscuredKey<int> kLeagueStage{"LeagueStage"};
/// 1 once the computer bouts of `kLeagueStage` are played. Every league and fighter share it, so a season decides by
/// its own table instead, and only keeps the key up to date.
inline constexpr engine::ObscuredKey<int> kLeagueNextMatch{"League_NextMatch"};
/// 1 once a season's reward is paid; shared like `kLeagueNextMatch`, so each season keeps its own mark in its run file.
inline constexpr engine::ObscuredKey<int> kLeagueRewardTaken{"GotLeagueReward"};
/// 1 while the player's skipped bout waits to be simulated.
inline constexpr engine::ObscuredKey<int> kLeagueSkippedBout{"League_DEBUG_Self"};
/// Gold set aside during a season; nothing adds to it yet.
inline constexpr engine::ObscuredKey<int> kLeagueCollectedGold{"LeagueCollectedGold"};
/// 1 once the career has opened a league at one of its gates: such seasons draw the gate's own fighters.
inline constexpr engine::ObscuredKey<int> kLeagueFromCareer{"Event_League"};
/// The entrant of the Cyber league's play-offs, as the selection screen shows them.
inline constexpr engine::SaveKey<std::string> kPlayOffEntrant{"MY_Cyber_League.txt?tag=Name"};
/// By league: "Standard" or "Cyber". The league screen's count of the fighters chosen so far.
inline constexpr engine::SaveKey<int> kLeagueSelectionStage{"{}_League_Stage.txt?tag=Stage"};

/// The career fighter's place in the current cup: the group, "A" to "D", and the slot in it; the coming opponent's
/// slot, or in the play-offs the place in the round's list.
inline constexpr engine::ObscuredKey<std::string> kCupGroup{"Current_Cup_Group"};
inline constexpr engine::ObscuredKey<int> kCupPlayerIndex{"Current_Cup_FighterID"};
inline constexpr engine::ObscuredKey<int> kCupOpponentIndex{"Current_Cup_OpponentID"};
/// Mirrors the group stage of the cup file.
inline constexpr engine::ObscuredKey<int> kCupStage{"Current_Cup_Stage"};
/// 1 once a matchday's computer bouts are played; every fighter's cup shares it, so the table decides instead.
inline constexpr engine::ObscuredKey<int> kCupStageDone{"Current_Cup_StageDone"};
inline constexpr engine::ObscuredKey<int> kCupPlayOffStage{"Current_Cup_PO_Stage"};
inline constexpr engine::ObscuredKey<int> kCupSemiFinals{"Current_Cup_SemiFinals"};
inline constexpr engine::ObscuredKey<int> kCupFinals{"Current_Cup_Finals"};

/// The tags of a competition's current-opponent file, which holds the coming opponent as the bout will make them
/// beside their five attributes: the player's total they were scaled for, the random factor and the scaled total.
/// Only a bracket's file keeps the stage too.
inline constexpr engine::SaveTag<float> kOpponentOurTotal{"OurTotal"};
inline constexpr engine::SaveTag<float> kOpponentFactor{"RNG"};
inline constexpr engine::SaveTag<float> kOpponentTotal{"Total"};
inline constexpr engine::SaveTag<int> kOpponentStage{"Stage"};

/// The name of the rule set under which the hired fighter's event league is fought.
inline constexpr engine::ObscuredKey<std::string> kLeagueMode{"_LeagueMode"};
/// By hired fighter and league mode.
inline constexpr engine::SaveKey<std::string> kEventLeagueDifficulty{"{}_League_Event_{}.txt?tag=Difficulty", "NORMAL"};
inline constexpr engine::SaveKey<int> kEventLeaguePlayOffStage{"{}_League_Event_{}.txt?tag=PlayOffStage"};
/// By career fighter and league: "Standard" or "Cyber".
inline constexpr engine::SaveKey<int> kLeaguePlayOffStage{"{}My_{}_League.txt?tag=PlayOffStage"};

}  // namespace game
