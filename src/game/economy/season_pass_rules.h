#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/clock.h"

namespace game {

/// The kinds of season-pass reward, by the names that the backend gives them.
enum class SeasonReward {
    Gold,
    Cash,
    Boost,
    Blueprints,
    Medical,
    /// Both gear kinds are kept crossed: "EQ_Gloves" fills the owned shorts, "EQ_Shorts" the owned gloves.
    EQ_Gloves,
    EQ_Shorts,
    /// Names a fighter, and pays nothing.
    Fighter,
    FighterPackBRONZE,
    FighterPackSILVER,
    FighterPackGOLD,
};

std::optional<SeasonReward> SeasonRewardNamed(std::string_view name);
std::string_view NameOf(SeasonReward reward);
bool IsCurrency(SeasonReward reward);
bool IsFighterPack(SeasonReward reward);
/// "BRONZE", "SILVER" or "GOLD" for a fighter pack; empty for any other kind.
std::string_view PackRank(SeasonReward reward);

/// One reward of a stage, as its slot shows and claims it.
struct SeasonSlotReward {
    SeasonReward kind = SeasonReward::Gold;
    /// The currency word, the item's name, or the pack's name.
    std::string name;
    int amount = 0;
};

struct SeasonStageInfo {
    int requiredWins = 0;
    SeasonSlotReward free;
    SeasonSlotReward premium;
};

/// A running or finished season, with the player's progress in it.
struct SeasonProgress {
    int seasonId = 0;
    /// The stage under way; at or past the stage count once every stage is passed.
    int currentStage = 0;
    /// Wins towards the current stage.
    int points = 0;
    std::vector<int> claimedFree;
    std::vector<int> claimedPremium;
    bool premium = false;
    engine::Date end;
    std::vector<SeasonStageInfo> stages;
};
/// The backend runs no season and announces none.
struct NoSeason {};
/// The next season begins then.
struct UpcomingSeason {
    engine::Date start;
};
/// A reply that reads as none of the three.
struct UnreadableSeason {};

using SeasonReply = std::variant<NoSeason, SeasonProgress, UpcomingSeason, UnreadableSeason>;

/// Judges the backend's answer to the progress request. A stage whose reward kind or amount does not read makes the
/// whole reply unreadable, so that no slot pays what the season does not offer.
SeasonReply ReadSeasonReply(std::string_view reply);

/// "[0,3,4]"; anything holding "[]" is the empty list. Nothing for a list that does not read.
std::optional<std::vector<int>> ReadClaimedStages(std::string_view text);

/// A date and time such as "2026-01-05T00:00:00+00:00", "2026-01-05 00:00:00Z" or "2026-01-05 00:00:00" (taken as
/// UTC).
std::optional<engine::Date> ReadDateTime(std::string_view text);

/// "{days}d {hours}h {minutes}m" of the time left, none of it below zero.
std::string TimeLeftText(engine::Date now, engine::Date until);

/// Whether a gear name from the backend may become part of a save address and a resource path: no path separator,
/// no "..", no "?".
bool IsSafeItemName(std::string_view name);

/// How a slot is drawn.
enum class SlotLook {
    /// Passed and not claimed: the slot can be tapped.
    Claimable,
    Claimed,
    /// The stage under way.
    InProgress,
    Locked,
};

/// The look of stage `stage` in one row, from its claim record (absent: nothing), given the current stage and whether
/// the pass is completed. `open` is false for the premium row while it is shut.
SlotLook LookOf(int stage, int currentStage, bool completed, bool open, std::optional<int> record);

/// A claim made on this device that the backend has not listed yet.
struct PendingClaim {
    int season = 0;
    bool premium = false;
    int stage = 0;

    bool operator==(const PendingClaim&) const = default;
};
std::vector<PendingClaim> ReadPendingClaims(std::string_view text);
std::string WritePendingClaims(const std::vector<PendingClaim>& claims);

/// The slots of a season that the pass shows as claimable: passed stages whose reward the backend does not list as
/// claimed and this device has not claimed either, in the free row and, where it is open, the premium row. None once
/// the season has ended.
int ClaimablePrizes(const SeasonProgress& season, const std::vector<PendingClaim>& unsent, engine::Date now);

}  // namespace game
