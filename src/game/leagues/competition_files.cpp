#include "game/leagues/competition_files.h"

#include <fmt/format.h>

#include "game/core/mode_table.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"
#include "game/leagues/league_records.h"

namespace game {
namespace {

using engine::ObscuredKey;

constexpr int kPointsForALeagueWin = 2;

/// Mirrors the run file's stage.
constexpr ObscuredKey<int> kLeagueStage{"LeagueStage"};
constexpr ObscuredKey<int> kLeagueNextMatch{"League_NextMatch"};
constexpr ObscuredKey<int> kLeagueRewardTaken{"GotLeagueReward"};

constexpr ObscuredKey<std::string> kCupGroup{"Current_Cup_Group"};
constexpr ObscuredKey<int> kCupPlayerIndex{"Current_Cup_FighterID"};
constexpr ObscuredKey<int> kCupOpponentIndex{"Current_Cup_OpponentID"};
constexpr ObscuredKey<int> kCupStage{"Current_Cup_Stage"};
constexpr ObscuredKey<int> kCupStageDone{"Current_Cup_StageDone"};
constexpr ObscuredKey<int> kCupPlayOffStage{"Current_Cup_PO_Stage"};
constexpr ObscuredKey<int> kCupSemiFinals{"Current_Cup_SemiFinals"};
constexpr ObscuredKey<int> kCupFinals{"Current_Cup_Finals"};

}  // namespace

std::optional<LeagueFiles> LeagueFiles::Of(engine::Storage& stores, GameMode mode) {
    const ModeTraits& traits = TraitsOf(mode);
    if (traits.kind == ModeKind::League) return LeagueFiles(stores, std::string(traits.league));
    if (traits.kind == ModeKind::EventLeague) return LeagueFiles(stores, "");
    return std::nullopt;
}

LeagueFiles::LeagueFiles(engine::Storage& stores, std::string name)
    : stores(&stores),
      league(std::move(name)),
      fighter((league.empty() ? kHiredFighter : kCareerFighter)(stores).Get()),
      rules(kLeagueMode(stores).Get()),
      stem(league.empty() ? fighter + "_Event_League_" + rules : fighter + "My_" + league + "_League"),
      run(stores.Saves(), (league.empty() ? fighter + "_League_Event_" + rules : stem) + ".txt") {}

engine::SaveFile LeagueFiles::FinalsFile() const {
    return stores->Saves().File((league.empty() ? stem : fighter + "My_" + league + "League") + "_PlayOffs_Finals.txt");
}

engine::Slot<int> LeagueFiles::PlayOffStage() const {
    return league.empty() ? kEventLeaguePlayOffStage(*stores, fighter, rules)
                          : kLeaguePlayOffStage(*stores, fighter, league);
}

engine::SaveFile LeagueFiles::TableFile() const {
    return stores->Saves().File(stem + "_Opponents.txt");
}

std::string LeagueFiles::OpponentFile(bool playOffs) const {
    return stem + (playOffs ? "_PlayOffs_Current_Opponent.txt" : "_Current_Opponent.txt");
}

void LeagueFiles::EnterBout(int winnerRow, int loserRow) const {
    const engine::SaveFile table = TableFile();
    const auto cell = [&](std::string_view column, int row) { return table.At<int>(fmt::format("{}{}", column, row)); };
    cell("WonFights", winnerRow).Add(1);
    cell("Points", winnerRow).Add(kPointsForALeagueWin);
    cell("LostFights", loserRow).Add(1);
    for (const int row : {winnerRow, loserRow})
        cell("MatchesPlayed", row).Set(cell("WonFights", row).Get() + cell("LostFights", row).Get());
}

void LeagueFiles::AdvanceSeason(bool createsStage) const {
    kLeagueNextMatch(*stores).Set(0);
    kLeagueStage(*stores).Set(createsStage || Stage().Exists() ? Stage().Add(1) : 1);
}

void LeagueFiles::Delete() const {
    engine::SaveFiles& saves = stores->Saves();
    run.DeleteFile();
    for (const std::string& file : {stem + "_Opponents.txt", OpponentFile(false), OpponentFile(true)})
        saves.Delete(file);
    FinalsFile().DeleteFile();
    if (league.empty()) FighterFile::Hired(*stores, fighter).DeleteFile();
}

void LeagueFiles::ResetScreenState() const {
    for (const auto& key : {kLeagueStage, kLeagueNextMatch, kLeagueRewardTaken}) key(*stores).Set(0);
}

CupFiles::CupFiles(engine::Storage& stores)
    : stores(&stores),
      fighter(kCareerFighter(stores).Get()),
      cup(kCurrentCup(stores).Get()),
      stem(fighter + "-Cup" + cup) {}

engine::SaveFile CupFiles::GroupFile() const {
    return stores->Saves().File(stem + ".txt");
}

engine::Slot<int> CupFiles::PlayOffStage() const {
    return stores->Saves().File(stem + "PlayOffs.txt").At<int>("Stage");
}

std::string CupFiles::OpponentFile() const {
    return stem + "_CurrentOpponent.txt";
}

void CupFiles::EnterGroupBout(bool won) const {
    const auto cell = [&](std::string_view column, const ObscuredKey<int>& member) {
        const std::string group = kCupGroup(*stores).Get();
        return GroupFile().At<int>(fmt::format("Group{}_Opponent_{}{}", group, column, member(*stores).Get()));
    };
    const ObscuredKey<int>& winner = won ? kCupPlayerIndex : kCupOpponentIndex;
    cell("Wins", winner).Add(1);
    cell("Points", winner).Add(1);
    cell("Defeats", won ? kCupOpponentIndex : kCupPlayerIndex).Add(1);
    GroupFile().At<int>("CupStage").Add(1);
    kCupStageDone(*stores).Set(0);
}

int CupFiles::AdvancePlayOffs() const {
    const int stage = PlayOffStage().Add(1);
    if (stage == 1) kCupSemiFinals(*stores).Set(1);
    if (stage == 2) kCupFinals(*stores).Set(1);
    kCupPlayOffStage(*stores).Set(stage);
    return stage;
}

void CupFiles::ForgetOpponent() const {
    stores->Saves().Delete(OpponentFile());
}

void CupFiles::Delete() const {
    for (const char* ending : {".txt", "PlayOffs.txt", "PlayOffs-SemiFinals.txt", "PlayOffs-Finals.txt"})
        stores->Saves().Delete(stem + ending);
    ForgetOpponent();
    kCupGroup(*stores).Delete();
    for (const auto& key :
         {kCupPlayerIndex, kCupOpponentIndex, kCupPlayOffStage, kCupSemiFinals, kCupFinals, kCupStage, kCupStageDone})
        key(*stores).Delete();
}

}  // namespace game
