#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/storage/storage.h"
#include "game/core/game_mode.h"
#include "game/events/tree_rules.h"
#include "game/leagues/league_records.h"
#include "game/leagues/league_rules.h"

/// The save files that carry a league or a cup while it runs.
namespace game {

/// A league's or a cup's play-offs are a bracket.
inline constexpr int kPlayOffBouts = kBracketRounds;

/// The run file and the table of the standard league, the Cyber league or the hired fighter's event league.
class LeagueFiles {
public:
    static constexpr int kPlayerRow = 15;

    /// The league of a regular-season or play-off mode; nothing for any other.
    static std::optional<LeagueFiles> Of(engine::Storage& stores, GameMode mode);

    const engine::SaveFile& RunFile() const { return run; }
    /// Whose season it is, as the run file keeps it.
    engine::Slot<std::string> FighterName() const;
    /// 1 once this season has paid its reward.
    engine::Slot<int> RewardPaid() const;
    /// The career fighter's or the hired fighter's name.
    const std::string& Owner() const { return fighter; }
    /// "PARAGON" or "BRAWLING", of the event league.
    const std::string& Rules() const { return rules; }

    SeasonRow ReadRow(int row) const;
    /// A row of a new season, with no bouts yet.
    void EnterRow(int row, const std::string& name, const std::string& shownName) const;
    /// The bouts that a row has fought, as its wins and losses count them.
    int BoutsOf(int row) const;
    /// The bracket; it exists once the play-offs are drawn.
    engine::SaveFile FinalsFile() const;
    /// The regular-season bouts that the player has fought.
    engine::Slot<int> Stage() const { return run.At<int>("Stage"); }
    /// The play-off bouts won; absent before the first.
    engine::Slot<int> PlayOffStage() const;
    /// "Standard" or "Cyber", or "" for the event league.
    const std::string& League() const { return league; }
    /// The season's table, one row of columns per fighter; the player's row is `kPlayerRow`.
    engine::SaveFile TableFile() const;
    /// The file that holds the next opponent's five attributes, in the season or in the play-offs.
    std::string OpponentFile(bool playOffs) const;

    /// Enters a bout between two rows into the table.
    void EnterBout(int winnerRow, int loserRow) const;
    /// Counts a bout of the player's. A run file without a stage gets one only if `createsStage`.
    void AdvanceSeason(bool createsStage) const;
    /// Deletes the season's files, and the hired fighter's unless a season under the other rule set still needs them.
    void Delete() const;
    /// Clears what the league screen keeps about the season.
    void ResetScreenState() const;

private:
    LeagueFiles(engine::Storage& stores, std::string league);
    engine::Slot<int> Cell(std::string_view column, int row) const;

    engine::Storage* stores;
    std::string league;
    std::string fighter;
    std::string rules;
    /// What the names of the table and of the files beside it begin with.
    std::string stem;
    engine::SaveFile run;
};

/// The columns of the cup's group file: the contestant's name, and his counts.
inline constexpr std::string_view kCupName = "";
inline constexpr std::string_view kCupWins = "_Wins";
inline constexpr std::string_view kCupDefeats = "_Defeats";
inline constexpr std::string_view kCupPoints = "_Points";
inline constexpr std::array kCupCounts{kCupWins, kCupDefeats, kCupPoints};

/// A cell of the cup's group file: `column` of slot `slot` in group `group`, "A" to "D".
std::string CupGroupTag(std::string_view column, std::string_view group, int slot);

/// The career fighter's files of the current cup.
class CupFiles {
public:
    explicit CupFiles(engine::Storage& stores);

    /// The groups; it exists while the cup runs.
    engine::SaveFile GroupFile() const;
    /// The group matchdays played, as the group file counts them.
    engine::Slot<int> GroupStage() const;
    /// The play-off bouts won; absent until the play-offs are drawn.
    engine::Slot<int> PlayOffStage() const;
    /// The two stages as the cup's screen reads them: a count below zero, as a damaged or edited save may hold, reads
    /// as 0, so that no matchday or knockout round is looked up before the first.
    int ReadGroupStage() const;
    int ReadPlayOffStage() const;
    /// The entrants of the quarter-finals (0), the semi-finals (1) or the final (2), as "Contestant0" and on.
    engine::SaveFile KnockoutFile(int stage) const;
    /// The file that holds the next opponent's five attributes.
    std::string OpponentFile() const;

    /// Enters the player's group bout and counts the round.
    void EnterGroupBout(bool won) const;
    /// Enters a group bout between the slots `winner` and `loser` of `group`.
    void EnterGroupResult(std::string_view group, int winner, int loser) const;
    /// Counts a won play-off bout and returns the new stage.
    int AdvancePlayOffs() const;
    void ForgetOpponent() const;
    void Delete() const;

private:
    engine::Storage* stores;
    std::string fighter;
    std::string cup;
    std::string stem;
};

}  // namespace game
