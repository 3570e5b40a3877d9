/*
 * Turns the won bouts that games report into progress through seasons, and answers a game that
 * asks how far a player has come. CreditSeasonPass adds new wins to the running season and records
 * a claim, inside its caller's transaction; Progress opens a transaction of its own, reads the
 * same tables and replies in JSON. Both find the season with SeasonAt and work out the stage from
 * the stored win total with ProgressAfter, so a player's stage is itself never stored.
 * AddSeasonPass declares the tables before it registers the endpoint, because the queries take
 * them for granted.
 */
#include "server/season_pass.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/json/json.h"
#include "server/endpoints.h"
#include "server/protocol.h"

namespace server {
namespace {

using namespace std::chrono;

/// The first day of the first season, a Monday.
constexpr sys_days kFirstSeasonDay = year_month_day{year{2026}, January, day{5}};

/// Free rows pay currencies and fighter packs; the premium row also pays unique gear. The gear files are crossed:
/// "EQ_Gloves" adds to the owned shorts, and "EQ_Shorts" to the owned gloves, so each names an item of that other kind.
constexpr std::array<SeasonStage, kSeasonStageCount> kStages{{
    {1, "Gold", "10", "Gold", "30"},
    {1, "Cash", "1000", "Cash", "3000"},
    {1, "Boost", "1", "Blueprints", "10"},
    {1, "Blueprints", "5", "EQ_Gloves", "Shorts Tiger"},
    {2, "Medical", "2", "Gold", "40"},
    {2, "Gold", "15", "Boost", "3"},
    {2, "FighterPackBRONZE", "0", "Medical", "5"},
    {2, "Cash", "1500", "EQ_Shorts", "Gloves Camo"},
    {3, "Boost", "1", "Gold", "50"},
    {3, "Gold", "20", "Cash", "5000"},
    {3, "Blueprints", "8", "FighterPack", "FighterPackSILVER"},
    {3, "Medical", "3", "Blueprints", "15"},
    {4, "Cash", "2000", "EQ_Gloves", "Shorts Checker"},
    {4, "FighterPackSILVER", "0", "Gold", "60"},
    {4, "Gold", "25", "Boost", "4"},
    {4, "Boost", "2", "EQ_Shorts", "Gloves Flame"},
    {5, "Blueprints", "10", "Cash", "7500"},
    {5, "Medical", "4", "Gold", "75"},
    {5, "Cash", "2500", "Medical", "8"},
    {5, "Gold", "30", "EQ_Gloves", "Shorts Lightning"},
    {6, "Boost", "2", "FighterPack", "FighterPackSILVER"},
    {6, "FighterPackBRONZE", "0", "Blueprints", "25"},
    {6, "Blueprints", "12", "EQ_Shorts", "Gloves Silver"},
    {6, "Cash", "3000", "Gold", "100"},
    {7, "Gold", "40", "Cash", "10000"},
    {7, "Medical", "5", "EQ_Gloves", "Shorts Gold"},
    {7, "Boost", "3", "EQ_Shorts", "Gloves Champion"},
    {7, "FighterPackGOLD", "0", "FighterPack", "FighterPackGOLD"},
}};

/// The claimed stages of one row, as the game reads them: "[0,1,4]", or "[]".
std::string ClaimedList(PlayerDatabase::Transaction& transaction, std::int64_t player, int season,
                        std::string_view row) {
    // The order makes the text ascending whatever order the stages were claimed in.
    engine::Statement claims =
        transaction->Query("SELECT stage FROM season_claims WHERE player = ? AND season = ? AND row = ? ORDER BY stage",
                           player, season, std::string(row));
    std::string list = "[";
    // The list holds just the bracket before the first stage, so its size of 1 means that no comma
    // is due: "[", "[0", "[0,1", "[0,1,4".
    while (claims.Step())
        fmt::format_to(std::back_inserter(list), "{}{}", list.size() > 1 ? "," : "", claims.Integer(0));
    return list + "]";
}

int WinsOf(PlayerDatabase::Transaction& transaction, std::int64_t player, int season) {
    engine::Statement wins =
        transaction->Query("SELECT wins FROM season_wins WHERE player = ? AND season = ?", player, season);
    // A player has no row until a first win is credited in the season, which reads as 0 wins.
    return wins.Step() ? static_cast<int>(wins.Integer(0)) : 0;
}

bool PremiumOpen(PlayerDatabase::Transaction& transaction, std::int64_t player, int season) {
    // The row's existence is the whole answer: a step that finds one means that the premium row is
    // open.
    return transaction->Query("SELECT 1 FROM season_premium WHERE player = ? AND season = ?", player, season).Step();
}

engine::Json StageList() {
    engine::Json stages = engine::Json::array();
    for (std::size_t index = 0; index < kStages.size(); ++index) {
        const SeasonStage& stage = kStages[index];
        // Stage numbers start at 1 here, while claims and current_stage count from 0. The reward
        // values stay text, even those that are amounts.
        stages.push_back({{"stage_number", index + 1},
                          {"required_wins", stage.requiredWins},
                          {"free_reward_type", stage.freeType},
                          {"free_reward_value", stage.freeValue},
                          {"premium_reward_type", stage.premiumType},
                          {"premium_reward_value", stage.premiumValue}});
    }
    return stages;
}

// A user id without a player is no error: the reply then has id 0, no wins, two claim lists of
// "[]" and a shut premium row, beside the usual season and stages.
std::string Progress(PlayerDatabase& database, const Request& request) {
    // Read before the transaction opens, so a request with a bad user id is refused without one.
    const std::string& userId = request.UserId();
    const Season season = SeasonAt(time_point_cast<seconds>(system_clock::now()));
    PlayerDatabase::Transaction transaction(database);
    const std::optional<std::int64_t> player = transaction.FindPlayer(userId);
    const int wins = player ? WinsOf(transaction, *player, season.number) : 0;
    const StageProgress progress = ProgressAfter(wins);
    // total_wins carries only the wins made towards the stage under way: after 7 wins in the
    // season, current_stage is 5 and total_wins is 1. The claim lists go out as strings that
    // contain a list, and premium_unlocked as 1 or 0.
    const engine::Json reply = {
        {"user_progress",
         {{"id", player.value_or(0)},
          {kUserIdField, userId},
          {"battle_pass_id", season.number},
          {"current_stage", progress.stage},
          {"total_wins", progress.winsInStage},
          {"claimed_free", player ? ClaimedList(transaction, *player, season.number, kSeasonFreeRow) : "[]"},
          {"claimed_premium", player ? ClaimedList(transaction, *player, season.number, kSeasonPremiumRow) : "[]"},
          {"premium_unlocked", player && PremiumOpen(transaction, *player, season.number) ? 1 : 0}}},
        {"battle_pass_info",
         {{{"id", season.number},
           {"bp_name", fmt::format("Season {}", season.number)},
           {"bp_start_date", DateText(season.start)},
           {"bp_end_date", DateText(season.end)},
           {"battle_pass_id", season.number}}}},
        {"stage_info", StageList()},
    };
    return engine::JsonText(reply);
}

/// The bouts of an install's running count that no earlier upload has reported, and remembers the count. A count at or
/// below the one remembered reports nothing new: it is a repeat, or comes from an older copy of the save.
int NewlyReportedWins(PlayerDatabase::Transaction& transaction, std::int64_t player, const Request& request) {
    // With 12 remembered, a report of 15 yields 3 and stores 15; the same report again yields 0.
    // Each install has its own count, so wins from two devices add up, and an install's first
    // report counts in full.
    const int reported = request.Integer(kWonBoutsField);
    const std::string& install = request.Word(kInstallField);
    engine::Statement known =
        transaction->Query("SELECT won_bouts FROM season_win_counts WHERE player = ? AND install = ?", player, install);
    const int counted = known.Step() ? static_cast<int>(known.Integer(0)) : 0;
    // The higher count stays remembered, so an older save adds nothing until it has passed that
    // count.
    if (reported <= counted) return 0;
    transaction
        ->Query(
            "INSERT INTO season_win_counts VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET won_bouts = excluded.won_bouts",
            player, install, reported)
        .Step();
    return reported - counted;
}

}  // namespace

const std::array<SeasonStage, kSeasonStageCount>& SeasonStages() {
    return kStages;
}

Season SeasonAt(sys_seconds now) {
    const auto length = days{kSeasonDays};
    const sys_seconds first = kFirstSeasonDay;
    // The division drops the part of a season that has begun: 2026-02-02T00:00:00 is exactly 28
    // days in, which gives 1 and so season 2. A season's end is thus already the first moment of
    // the next. Without the test for an earlier time, a moment long before the first day would get
    // a number below 1.
    const auto passed = now < first ? 0 : (now - first) / length;
    const sys_seconds start = first + passed * length;
    return {static_cast<int>(passed) + 1, start, start + length};
}

std::string DateText(sys_seconds moment) {
    // The offset is plain text, which holds because sys_seconds counts in UTC.
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}+00:00", moment);
}

// Pays for stages in order until the wins left no longer cover the next. 7 wins pass the four
// stages that need 1 and one that needs 2, leaving stage 5 with 1 win. All 28 take 112 wins; any
// beyond stay in winsInStage. A change to a stage's requirement moves the standing of players
// already in a season.
StageProgress ProgressAfter(int wins) {
    StageProgress progress{.winsInStage = wins < 0 ? 0 : wins};
    // The bound is tested first, since the stage count itself is no valid index into the table.
    while (progress.stage < kSeasonStageCount && progress.winsInStage >= kStages[progress.stage].requiredWins)
        progress.winsInStage -= kStages[progress.stage++].requiredWins;
    return progress;
}

// The upserts and the ignored repeat of a claim depend on these primary keys to detect an existing
// row. season_win_counts has no season column, so a running count carries on into a new season and
// only the bouts since the last report are credited there.
void DeclareSeasonPass(PlayerDatabase& database) {
    database.Declare(
        "CREATE TABLE IF NOT EXISTS season_wins (player INTEGER NOT NULL REFERENCES players, season INTEGER NOT NULL,"
        " wins INTEGER NOT NULL, PRIMARY KEY (player, season));"
        // No endpoint opens the premium row: the server's operator adds the row by hand.
        "CREATE TABLE IF NOT EXISTS season_premium (player INTEGER NOT NULL REFERENCES players,"
        " season INTEGER NOT NULL, PRIMARY KEY (player, season));"
        "CREATE TABLE IF NOT EXISTS season_claims (player INTEGER NOT NULL REFERENCES players,"
        " season INTEGER NOT NULL, row TEXT NOT NULL, stage INTEGER NOT NULL, PRIMARY KEY (player, season, row, "
        "stage));"
        // The running count of won bouts that each install of the game has reported, through every season.
        "CREATE TABLE IF NOT EXISTS season_win_counts (player INTEGER NOT NULL REFERENCES players,"
        " install TEXT NOT NULL, won_bouts INTEGER NOT NULL, PRIMARY KEY (player, install))");
}

void CreditSeasonPass(PlayerDatabase::Transaction& transaction, std::int64_t player, const Request& request,
                      sys_seconds now) {
    // Wins go to the season of the upload, even if the bouts were fought before it began.
    const int season = SeasonAt(now).number;
    // A running count takes precedence over "fight_won", so an upload with both does not count the
    // same bout twice.
    const int newWins = request.Has(kWonBoutsField) ? NewlyReportedWins(transaction, player, request)
                        : request.Has("fight_won") && request.Integer("fight_won") == 1 ? 1
                                                                                        : 0;
    if (newWins > 0)
        transaction
            ->Query("INSERT INTO season_wins VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET wins = wins + excluded.wins",
                    player, season, newWins)
            .Step();

    // One of the two fields is enough to go on, and the readers below then refuse the upload if
    // the other is missing.
    if (!request.Has("reward_type") && !request.Has("reward_stage")) return;
    const std::string& row = request.Word("reward_type");
    const int stage = request.Integer("reward_stage");
    const bool known = row == kSeasonFreeRow || (row == kSeasonPremiumRow && PremiumOpen(transaction, player, season));
    // The wins are read after the insert above, so an upload can claim a stage that its own bout
    // completed. Stages count from 0: 5 wins give stage 4, which allows claims of 0 to 3. A claim
    // that fails here is dropped without an error, and the wins stay credited.
    if (!known || stage < 0 || stage >= ProgressAfter(WinsOf(transaction, player, season)).stage) return;
    transaction->Query("INSERT OR IGNORE INTO season_claims VALUES (?, ?, ?, ?)", player, season, row, stage).Step();
}

void AddSeasonPass(Endpoints& endpoints, PlayerDatabase& database) {
    DeclareSeasonPass(database);
    // The handler keeps a reference to the database, which must therefore outlive the endpoints.
    endpoints[kSeasonPassProgressPath] = [&database](const Request& request) { return Progress(database, request); };
}

}  // namespace server
