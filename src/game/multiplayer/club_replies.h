#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_client.h"

// What the clubs, the boards and the ladders' rewards read from the backend's replies. Each reply is read as the
// record it should be first; its fixed texts ("No clubs", a refusal) are looked for only in a reply that is not one,
// so that no name a player chose can change how a reply is read. A JSON null reads as the field's default.
namespace game {

struct ClubEntry {
    int club_id = 0;
    std::string club_name;
    std::string country;
    std::string logo;
    std::string avatar;
    /// The experience that a member must have; 0 for none.
    int join_rule = 0;
    int current_member_count = 0;
    std::int64_t total_xp_sum = 0;
    std::int64_t total_power_sum = 0;
    std::int64_t total_reputation_sum = 0;
    int global_rank = 0;
};

struct ClubMember {
    int id = 0;
    std::string username;
    std::string country;
    int division_index = 0;
    /// "0" member, "1" manager, "2" co-owner, "3" owner.
    std::string club_role;
    int reputation = 0;
    int total_xp = 0;
    int total_power = 0;
    int global_rank = 0;
    /// The member's online fighter as JSON text, or empty.
    std::string fighter;
};

enum class ClubReply { Read, Nothing, Refused, Unreadable };

/// A list of clubs, the answer of a search, a creation or a join. `refusal` gets the backend's text of a refusal.
ClubReply ReadClubs(const engine::HttpReply& reply, std::vector<ClubEntry>& clubs, std::string& refusal);
std::optional<std::vector<ClubMember>> ReadMembers(std::string_view text);

/// "FREE TO JOIN", or "500+ XP".
std::string RuleText(int experience);
/// The caption of a role code, or empty for a code that is none.
std::string_view RoleCaption(std::string_view code);
int RoleNumber(std::string_view code);

struct BoardRow {
    int mp_user_id = 0;
    std::string username;
    std::string country;
    int division_index = 0;
    double total_power = 0;
    double win_rate = 0;
    /// The ladder's experience: the period's, or all of it on the all-time board.
    std::int64_t experience = 0;
    /// The player's own row: his place on the board.
    int rank_position = 0;
};

struct Board {
    std::vector<BoardRow> rows;
    std::optional<BoardRow> own;
    /// The message of a board that has no rows, or of a player who has no place on it.
    std::string message;
};

/// The JSON values that a reply holds one after the other, each whole, found by their brackets outside strings.
std::vector<std::string_view> JsonValues(std::string_view text);

/// A player board: its rows, then the player's own row or a message; or only a message.
std::optional<Board> ReadBoard(std::string_view text, bool allTime);

struct CountryRow {
    std::string country_name;
    std::int64_t country_total_xp = 0;
    double country_total_power = 0;
};
/// The country board; empty for "No matches".
std::optional<std::vector<CountryRow>> ReadCountryBoard(std::string_view text);

/// A ladder's reward for a place; consecutive rows of the same place share one, the later row's amounts winning.
struct LadderReward {
    int position = 0;
    int gold = 0;
    int mp_ability_points = 0;
    int reputation = 0;
    int cash = 0;
};
/// The rewards of one ladder ("d", "w" or "m") from the whole table; nothing when a row cannot be read.
std::optional<std::vector<LadderReward>> ReadLadderRewards(std::string_view text, std::string_view ladder);

/// A won reward, as the backend reports it until the game acknowledges its id.
struct WonReward {
    int reward_won_id = 0;
    std::string ladder;
    int position = 0;
    int gold = 0;
    int cash = 0;
    int mp_ability_points = 0;
    int reputation = 0;
};
std::vector<WonReward> ReadWonRewards(std::string_view text);

/// How long a ladder has left at `now` (seconds since 1970, UTC): the day's until midnight; the week's with the days
/// left counting today (1 on a Saturday, 7 on a Sunday); the month's with the whole days until the 1st.
struct Countdown {
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
Countdown LadderCountdown(std::string_view ladder, std::int64_t now);
/// "13:44:30" for the day, "04:13:44:30" for the week and the month.
std::string CountdownText(std::string_view ladder, const Countdown& countdown);

}  // namespace game
