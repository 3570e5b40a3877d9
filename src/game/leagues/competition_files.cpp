/*
 * Turns the current fighter, league or cup into save file names, and reads and writes the counts
 * kept there. LeagueFiles and CupFiles read those names once, in their constructors, so an object
 * made before a key changes goes on using the old files. League results go into a table by row and
 * cup results into a group file by slot, while the player's progress is a separate stage count.
 * Part of that progress is repeated in plain keys, which the methods that advance a season or the
 * play-offs update as well.
 */
#include "game/leagues/competition_files.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/math.h"
#include "game/core/mode_table.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"
#include "game/leagues/league_records.h"
#include "game/leagues/league_rules.h"

namespace game {
namespace {

using engine::ObscuredKey;

}  // namespace

std::optional<LeagueFiles> LeagueFiles::Of(engine::Storage& stores, GameMode mode) {
    const ModeTraits& traits = TraitsOf(mode);
    if (traits.kind == ModeKind::League) return LeagueFiles(stores, std::string(traits.league));
    if (traits.kind == ModeKind::EventLeague) return LeagueFiles(stores, "");
    return std::nullopt;
}

// Members are initialized in the order in which the class declares them, and the later names build
// on the earlier ones, so `league`, `fighter`, `rules`, `stem` and `run` must keep that order. The
// event league's run file says `_League_Event_` where the table and its neighbours say
// `_Event_League_`.
LeagueFiles::LeagueFiles(engine::Storage& stores, std::string name)
    : stores(&stores),
      league(std::move(name)),
      fighter((league.empty() ? kHiredFighter : kCareerFighter)(stores).Get()),
      rules(kLeagueMode(stores).Get()),
      stem(league.empty() ? fighter + "_Event_League_" + rules : fighter + "My_" + league + "_League"),
      run(stores.Saves(), (league.empty() ? fighter + "_League_Event_" + rules : stem) + ".txt") {}

engine::Slot<std::string> LeagueFiles::FighterName() const {
    return run.At<std::string>(league.empty() ? "fighterName" : "Name");
}

engine::Slot<int> LeagueFiles::RewardPaid() const {
    return run.At<int>("GotLeagueReward");
}

engine::Slot<int> LeagueFiles::Cell(std::string_view column, int row) const {
    return TableFile().At<int>(fmt::format("{}{}", column, row));
}

SeasonRow LeagueFiles::ReadRow(int row) const {
    const engine::SaveFile table = TableFile();
    return {.row = row,
            .name = table.Get<std::string>(fmt::format("Opponent{}", row)),
            .shownName = table.Get<std::string>(fmt::format("OpponentName{}", row)),
            .won = Cell("WonFights", row).Get(),
            .lost = Cell("LostFights", row).Get(),
            .points = Cell("Points", row).Get(),
            .played = Cell("MatchesPlayed", row).Get()};
}

// The four counts are written as 0, so a row left from an earlier season does not carry its
// results over.
void LeagueFiles::EnterRow(int row, const std::string& name, const std::string& shownName) const {
    const engine::SaveFile table = TableFile();
    table.Set(fmt::format("Opponent{}", row), name);
    table.Set(fmt::format("OpponentName{}", row), shownName);
    for (const char* column : {"WonFights", "LostFights", "Points", "MatchesPlayed"}) Cell(column, row).Set(0);
}

int LeagueFiles::BoutsOf(int row) const {
    return engine::SaturatingAdd(Cell("WonFights", row).Get(), Cell("LostFights", row).Get());
}

// A named league drops the underscore before `League` here, so the name cannot be built from
// `stem`: the Cyber bracket ends in `My_CyberLeague_PlayOffs_Finals.txt`, its table in
// `My_Cyber_League_Opponents.txt`.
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
    Cell("WonFights", winnerRow).Add(1);
    Cell("Points", winnerRow).Add(kPointsPerWin);
    Cell("LostFights", loserRow).Add(1);
    // Bouts played are derived from wins and losses once both have been raised; done before the
    // adds, this would leave each row one bout short.
    for (const int row : {winnerRow, loserRow}) Cell("MatchesPlayed", row).Set(BoutsOf(row));
}

void LeagueFiles::AdvanceSeason(bool createsStage) const {
    kLeagueNextMatch(*stores).Set(0);
    // The condition is the whole `||`. With no stage in the run file and `createsStage` false, the
    // key becomes 1 and the run file stays without a stage; otherwise the key takes the raised
    // count, such as 4 after 3.
    kLeagueStage(*stores).Set(createsStage || Stage().Exists() ? Stage().Add(1) : 1);
}

void LeagueFiles::Delete() const {
    engine::SaveFiles& saves = stores->Saves();
    run.DeleteFile();
    TableFile().DeleteFile();
    for (const std::string& file : {OpponentFile(false), OpponentFile(true)}) saves.Delete(file);
    FinalsFile().DeleteFile();
    if (!league.empty()) return;
    // A hired fighter may hold a season under each rule set, and both stand on the one fighter file.
    const std::string_view other = rules == "PARAGON" ? "BRAWLING" : "PARAGON";
    // The other season is recognized by its run file, so this name must match the one that the
    // constructor builds.
    if (!saves.Has(fighter + "_League_Event_" + std::string(other) + ".txt"))
        FighterFile::Hired(*stores, fighter).DeleteFile();
}

void LeagueFiles::ResetScreenState() const {
    for (const auto& key : {kLeagueStage, kLeagueNextMatch, kLeagueRewardTaken}) key(*stores).Set(0);
}

CupFiles::CupFiles(engine::Storage& stores)
    : stores(&stores),
      fighter(kCareerFighter(stores).Get()),
      cup(kCurrentCup(stores).Get()),
      stem(fighter + "-Cup" + cup) {}

// For example, `_Wins` of slot 2 in group B is `GroupB_Opponent_Wins2`.
std::string CupGroupTag(std::string_view column, std::string_view group, int slot) {
    return fmt::format("Group{}_Opponent{}{}", group, column, slot);
}

// A cup win is worth one point, so wins and points rise together, and a defeat adds no points.
void CupFiles::EnterGroupResult(std::string_view group, int winner, int loser) const {
    const engine::SaveFile file = GroupFile();
    file.At<int>(CupGroupTag(kCupWins, group, winner)).Add(1);
    file.At<int>(CupGroupTag(kCupPoints, group, winner)).Add(1);
    file.At<int>(CupGroupTag(kCupDefeats, group, loser)).Add(1);
}

engine::SaveFile CupFiles::GroupFile() const {
    return stores->Saves().File(stem + ".txt");
}

engine::Slot<int> CupFiles::GroupStage() const {
    return GroupFile().At<int>("CupStage");
}

engine::Slot<int> CupFiles::PlayOffStage() const {
    return KnockoutFile(0).At<int>("Stage");
}

int CupFiles::ReadGroupStage() const {
    return std::max(GroupStage().Get(), 0);
}

int CupFiles::ReadPlayOffStage() const {
    return std::max(PlayOffStage().Get(), 0);
}

engine::SaveFile CupFiles::KnockoutFile(int stage) const {
    constexpr std::array<std::string_view, 3> kEndings{"PlayOffs.txt", "PlayOffs-SemiFinals.txt",
                                                       "PlayOffs-Finals.txt"};
    // `at` throws for a stage outside 0 to 2; a negative one becomes a huge index and throws too.
    return stores->Saves().File(stem + std::string(kEndings.at(static_cast<std::size_t>(stage))));
}

std::string CupFiles::OpponentFile() const {
    return stem + "_CurrentOpponent.txt";
}

// The slots and the group come from keys that the cup screen sets when it loads the cup and
// announces the bout. The screen sets `kCupStageDone` again once the matchday's computer bouts are
// in.
void CupFiles::EnterGroupBout(bool won) const {
    const int player = kCupPlayerIndex(*stores).Get();
    const int opponent = kCupOpponentIndex(*stores).Get();
    EnterGroupResult(kCupGroup(*stores).Get(), won ? player : opponent, won ? opponent : player);
    GroupStage().Add(1);
    kCupStageDone(*stores).Set(0);
}

// The raised stage names the round reached: 1 is the semi-finals, 2 the final and 3 a won cup. The
// first two also set a flag of their own.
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
    GroupFile().DeleteFile();
    for (int stage = 0; stage < kPlayOffBouts; ++stage) KnockoutFile(stage).DeleteFile();
    ForgetOpponent();
    kCupGroup(*stores).Delete();
    for (const auto& key :
         {kCupPlayerIndex, kCupOpponentIndex, kCupPlayOffStage, kCupSemiFinals, kCupFinals, kCupStage, kCupStageDone})
        key(*stores).Delete();
}

}  // namespace game
