#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "server/player_database.h"
#include "server/request.h"

// The season pass as the backend keeps it: seasons of 28 days, one after another from a fixed first day, each with the
// same 28 stages, and every player's wins and claims per season.
namespace server {

struct SeasonStage {
    /// The wins that this stage needs, counted from the end of the stage before it.
    int requiredWins = 0;
    std::string_view freeType;
    std::string_view freeValue;
    /// A currency kind with its amount, "EQ_Gloves" or "EQ_Shorts" with an item's name, or "FighterPack" with the kind
    /// of pack.
    std::string_view premiumType;
    std::string_view premiumValue;
};

inline constexpr int kSeasonDays = 28;
inline constexpr int kSeasonStageCount = 28;

/// The stages of every season, in order.
const std::array<SeasonStage, kSeasonStageCount>& SeasonStages();

/// One season: numbered from 1, and its first and last moment.
struct Season {
    int number = 0;
    std::chrono::sys_seconds start;
    std::chrono::sys_seconds end;
};

/// The season running at `now`. Before the first day it is the first season, which has not begun.
Season SeasonAt(std::chrono::sys_seconds now);

/// "2026-01-05T00:00:00+00:00": a moment in UTC, with its offset written out.
std::string DateText(std::chrono::sys_seconds moment);

/// Where a player stands after `wins` wins in a season: the stage under way (the stage count once all are passed) and
/// the wins made towards it.
struct StageProgress {
    int stage = 0;
    int winsInStage = 0;
};
StageProgress ProgressAfter(int wins);

}  // namespace server

namespace server {

/// Makes the tables of the season pass, if they are missing.
void DeclareSeasonPass(PlayerDatabase& database);

/// Counts the won bouts that an upload reports (each bout of an install's running count once, or one for a bare
/// "fight_won" = 1 from an older game) and records a claim ("reward_type" with "reward_stage") that an upload carries,
/// for the season running at `now`. A claim of a stage that the player has not passed, or of the premium row while it
/// is shut, is not recorded; one recorded already is left as it is.
void CreditSeasonPass(PlayerDatabase::Transaction& transaction, std::int64_t player, const Request& request,
                      std::chrono::sys_seconds now);

}  // namespace server
