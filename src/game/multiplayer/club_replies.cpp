/*
 * Turns the backend's reply texts into the records that the club, board and reward screens draw.
 * Small field readers at the top give a default for a missing or mistyped field, the functions
 * named after a record build one entry from them, and RecordsOf applies such a function to a whole
 * JSON array. The public Read functions first decide what kind of reply they have and then call
 * these. The role, countdown and caption functions at the end of each group work on plain values
 * and keep no state.
 */
#include "game/multiplayer/club_replies.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/json/json.h"
#include "game/multiplayer/online_profile.h"
#include "server/protocol.h"

namespace game {

using engine::Json;

namespace {

// Integers become text too, so a role sent as 2 or as "2" reads the same. Fractions, booleans,
// lists and objects read as empty.
std::string TextOf(const Json& record, const char* field) {
    const auto found = record.find(field);
    if (found == record.end() || found->is_null()) return "";
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number_integer()) return std::to_string(found->get<std::int64_t>());
    return "";
}

double NumberOf(const Json& record, const char* field) {
    const auto found = record.find(field);
    if (found == record.end()) return 0;
    if (found->is_number()) return found->get<double>();
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // The whole text must be a number: "12.5" gives 12.5, but "12x" and "" give 0. The
        // conversion also accepts "nan" and "inf", which is why Whole has to deal with them.
        if (end != text.c_str() && *end == '\0') return value;
    }
    return 0;
}

/// Sums arrive as floating point; the club list shows them truncated toward zero. A number out of range reads as the
/// nearest one that fits, and one that is none ("nan") as 0.
std::int64_t Whole(const Json& record, const char* field) {
    const double value = std::trunc(NumberOf(record, field));
    if (std::isnan(value)) return 0;
    // 2^63 is the first double past the range.
    constexpr double kPastRange = 9'223'372'036'854'775'808.0;
    // The range is tested before the cast because casting a double that does not fit is undefined.
    // The lower test uses < since -2^63 itself fits: 1e300 becomes INT64_MAX, and -2^63 passes
    // through unchanged.
    if (value >= kPastRange) return INT64_MAX;
    if (value < -kPastRange) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

int Integer(const Json& record, const char* field) {
    // Clamped rather than cut down, so 3000000000 reads as 2147483647 and not as a negative
    // number.
    return static_cast<int>(std::clamp<std::int64_t>(Whole(record, field), INT32_MIN, INT32_MAX));
}

/// An amount that a reward pays: never below zero.
int Amount(const Json& record, const char* field) {
    return std::max(0, Integer(record, field));
}

/// A picture's or a country's name from the backend, or empty when it could name anything but a picture.
std::string Plain(const Json& record, const char* field) {
    std::string name = TextOf(record, field);
    // The name later becomes part of a picture path such as "Flags/" + name, so it is dropped
    // whole rather than repaired.
    return IsPlainName(name) ? name : "";
}

ClubEntry ClubOf(const Json& record) {
    return {.club_id = Integer(record, "club_id"),
            .club_name = TextOf(record, "club_name"),
            .country = Plain(record, "country"),
            .logo = Plain(record, "logo"),
            .avatar = Plain(record, "avatar"),
            .join_rule = Integer(record, "join_rule"),
            .current_member_count = Integer(record, "current_member_count"),
            .total_xp_sum = Whole(record, "total_xp_sum"),
            .total_power_sum = Whole(record, "total_power_sum"),
            .total_reputation_sum = Whole(record, "total_reputation_sum"),
            .global_rank = Integer(record, "global_rank")};
}

BoardRow BoardRowOf(const Json& record, bool allTime) {
    // The experience comes from a different field on each kind of board: "total_xp" on the
    // all-time one, "sum_xp" on a period's. Asking for the wrong one would show 0 where the record
    // lacks it.
    return {.mp_user_id = Integer(record, "mp_user_id"),
            .username = TextOf(record, "username"),
            .country = Plain(record, "country"),
            .division_index = Integer(record, "division_index"),
            .total_power = NumberOf(record, "total_power"),
            .win_rate = NumberOf(record, "win_rate"),
            .experience = Whole(record, allTime ? "total_xp" : "sum_xp"),
            .rank_position = Integer(record, "rank_position")};
}

ClubMember MemberOf(const Json& record) {
    ClubMember member{.id = Integer(record, "id"),
                      .username = TextOf(record, "username"),
                      .country = Plain(record, "country"),
                      .division_index = Integer(record, "division_index"),
                      .club_role = TextOf(record, "club_role"),
                      .reputation = Integer(record, "reputation"),
                      .total_xp = Integer(record, "total_xp"),
                      .total_power = Integer(record, "total_power"),
                      .global_rank = Integer(record, "global_rank")};
    // The fighter lies two objects deep, and each level is checked before the next is opened. If
    // either is missing or no object, `fighter` stays empty and the member still counts. It is
    // kept as text, to be read when the member's panel opens.
    if (const auto fighters = record.find(server::kOnlineFighterField);
        fighters != record.end() && fighters->is_object())
        if (const auto fighter = fighters->find(server::kOnlineFighterName);
            fighter != fighters->end() && fighter->is_object())
            member.fighter = engine::JsonText(*fighter);
    return member;
}

CountryRow CountryRowOf(const Json& record) {
    return {.country_name = Plain(record, "country_name"),
            .country_total_xp = Whole(record, "country_total_xp"),
            .country_total_power = NumberOf(record, "country_total_power")};
}

WonReward WonRewardOf(const Json& record) {
    return {.reward_won_id = Integer(record, "reward_won_id"),
            .ladder = TextOf(record, "ladder"),
            .position = Integer(record, "position"),
            .gold = Amount(record, "gold"),
            .cash = Amount(record, "cash"),
            .mp_ability_points = Amount(record, "mp_ability_points"),
            .reputation = Amount(record, "reputation")};
}

// Gives nothing both for text that is no JSON and for JSON of another kind, such as an error
// object, so callers can go on to look for fixed texts.
std::optional<Json> JsonArray(std::string_view text) {
    std::optional<Json> json = engine::ParseJson(text);
    if (!json || !json->is_array()) return std::nullopt;
    return json;
}

/// The records of a list, each read by `of`; entries that are no record are passed over.
template <typename Of>
auto RecordsOf(const Json& list, Of of) {
    // The call inside decltype is never run; it only names the type that `of` returns.
    std::vector<decltype(of(list))> records;
    for (const Json& record : list)
        if (record.is_object()) records.push_back(of(record));
    return records;
}

}  // namespace

ClubReply ReadClubs(const engine::HttpReply& reply, std::vector<ClubEntry>& clubs, std::string& refusal) {
    // Emptied before anything is judged, so every outcome but Read leaves an empty list and no
    // rows of an earlier reply. `refusal` is written only when the outcome is Refused.
    clubs.clear();
    if (!reply.error.empty()) return ClubReply::Unreadable;
    // Whole-number division takes in 400 to 499. Other statuses are judged by their body below.
    if (reply.status / 100 == 4) {
        refusal = std::string(RefusalText(reply.body));
        return ClubReply::Refused;
    }
    if (const std::optional<Json> list = JsonArray(reply.body)) {
        clubs = RecordsOf(*list, ClubOf);
        return ClubReply::Read;
    }
    // Tested before "error", so a body that holds both texts counts as an empty result and not as
    // a refusal.
    if (reply.body.find("No clubs") != std::string::npos) return ClubReply::Nothing;
    if (reply.body.find("error") != std::string::npos) {
        refusal = reply.body;
        return ClubReply::Refused;
    }
    return ClubReply::Unreadable;
}

// Nothing means an unreadable reply, while an empty list is a valid answer; ListMembers replaces
// its members only for the latter.
std::optional<std::vector<ClubMember>> ReadMembers(std::string_view text) {
    const std::optional<Json> list = JsonArray(text);
    if (!list) return std::nullopt;
    return RecordsOf(*list, MemberOf);
}

std::string RuleText(int experience) {
    return experience < 1 ? "FREE TO JOIN" : fmt::format("{}+ XP", experience);
}

std::string_view RoleCaption(std::string_view code) {
    if (code == "0") return "MEMBER";
    if (code == "1") return "MANAGER";
    if (code == "2") return "CO-OWNER";
    if (code == "3") return "OWNER";
    return "";
}

int RoleNumber(std::string_view code) {
    // Exactly one digit from 0 to 3 is taken: "2" gives 2, while "", "4" and "12" give -1. As -1
    // lies below every role, a player whose role is unknown may manage nobody.
    return code.size() == 1 && code[0] >= '0' && code[0] <= '3' ? code[0] - '0' : -1;
}

// Scans once, counting open brackets, and cuts a piece each time the count returns to zero. For
// [1][2] it gives [1] and [2]. Text outside brackets is skipped, and a value that is never closed
// is dropped. The results are views into `text`, which must outlive them.
std::vector<std::string_view> JsonValues(std::string_view text) {
    std::vector<std::string_view> values;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string, and a bracket in a player's name is never counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Both kinds of bracket share one count and are not matched against each other; a
            // mismatched piece is cut out all the same and left for the JSON parser to reject.
            if (depth++ == 0) start = i;
        } else if ((c == ']' || c == '}') && depth > 0 && --depth == 0) {
            values.push_back(text.substr(start, i - start + 1));
        }
    }
    return values;
}

std::optional<Board> ReadBoard(std::string_view text, bool allTime) {
    const std::vector<std::string_view> values = JsonValues(text);
    if (values.empty()) return std::nullopt;
    Board board;
    const std::optional<Json> first = engine::ParseJson(values[0]);
    if (!first) return std::nullopt;
    // An object in place of the rows means there is no board to show; its "error" text becomes the
    // message and the rows stay empty.
    if (first->is_object()) {
        board.message = TextOf(*first, "error");
        return board;
    }
    if (!first->is_array()) return std::nullopt;
    board.rows = RecordsOf(*first, [allTime](const Json& record) { return BoardRowOf(record, allTime); });
    // The second value is optional. If it is missing, unreadable or empty, the rows are still
    // returned, with neither an own row nor a message.
    if (values.size() > 1)
        if (const std::optional<Json> own = JsonArray(values[1]); own && !own->empty() && own->front().is_object()) {
            // The own row and the error record arrive in the same place, and only the presence of
            // "rank_position" tells them apart.
            if (own->front().contains("rank_position"))
                board.own = BoardRowOf(own->front(), allTime);
            else
                board.message = TextOf(own->front(), "error");
        }
    return board;
}

std::optional<std::vector<CountryRow>> ReadCountryBoard(std::string_view text) {
    const std::optional<Json> list = JsonArray(text);
    if (!list) {
        // The fixed text gives an empty board, which is a valid answer, whereas other text that is
        // no array gives nothing at all.
        if (text.find(server::kNoCountryRows) != std::string_view::npos) return std::vector<CountryRow>{};
        return std::nullopt;
    }
    return RecordsOf(*list, CountryRowOf);
}

std::optional<std::vector<LadderReward>> ReadLadderRewards(std::string_view text, std::string_view ladder) {
    const std::optional<Json> list = JsonArray(text);
    if (!list) return std::nullopt;
    std::vector<LadderReward> rewards;
    for (const Json& record : *list) {
        // Rows are checked before they are filtered by ladder, so one bad row voids the result
        // even when it belongs to another ladder.
        if (!record.is_object()) return std::nullopt;
        const std::string position = TextOf(record, "position");
        int place = 0;
        const auto [end, error] = std::from_chars(position.data(), position.data() + position.size(), place);
        // The number must fill the whole text: "3" is taken, while "3rd", " 3", an empty text and
        // a number too large for an int are refused.
        if (position.empty() || error != std::errc() || end != position.data() + position.size()) return std::nullopt;
        if (TextOf(record, "ladder") != ladder) continue;
        // The values go in by position and all are int, so this order must follow the fields of
        // LadderReward, with cash last; a swap would still compile.
        const LadderReward reward{place, Amount(record, "gold"), Amount(record, "mp_ability_points"),
                                  Amount(record, "reputation"), Amount(record, "cash")};
        // Only the last kept reward is compared. Places 1, 1, 2 give two rewards, but 1, 2, 1 give
        // three. Rows of other ladders in between do not break a run, since they are never added.
        if (!rewards.empty() && rewards.back().position == place)
            rewards.back() = reward;
        else
            rewards.push_back(reward);
    }
    return rewards;
}

std::vector<WonReward> ReadWonRewards(std::string_view text) {
    const std::optional<Json> list = JsonArray(text);
    // An unreadable reply and one without rewards both give an empty list, so the caller cannot
    // tell them apart.
    if (!list) return {};
    std::vector<WonReward> won = RecordsOf(*list, WonRewardOf);
    // A reward without an id could never be acknowledged.
    std::erase_if(won, [](const WonReward& reward) { return reward.reward_won_id <= 0; });
    return won;
}

Countdown LadderCountdown(std::string_view ladder, std::int64_t now) {
    using namespace std::chrono;
    const sys_seconds moment{seconds{now}};
    const sys_days today = floor<days>(moment);
    // At 10:15:30 there are 49470 seconds left, which split into 13 hours, 44 minutes and 30
    // seconds. At midnight exactly the whole day is left, so the hour is 24 and not 0.
    const std::int64_t untilMidnight = duration_cast<seconds>(today + days{1} - moment).count();
    Countdown countdown{0, static_cast<int>(untilMidnight / 3600), static_cast<int>(untilMidnight / 60 % 60),
                        static_cast<int>(untilMidnight % 60)};
    if (ladder == "w") {
        // The encoding counts from Sunday as 0 to Saturday as 6, so a Wednesday (3) gives 4.
        countdown.day = 7 - static_cast<int>(weekday{today}.c_encoding());
    } else if (ladder == "m") {
        const year_month_day date{today};
        // The month is added to the 1st and not to today, because a date such as 31 January plus
        // one month would not exist. December runs on into January of the next year.
        const sys_days first = sys_days{(date.year() / date.month() / 1) + months{1}};
        // The rest of today is already in the hours, hence the 1 taken off: 15 January is 17 days
        // from the 1st and gives 16, and the last day of a month gives 0.
        countdown.day = static_cast<int>((first - today).count()) - 1;
    }
    return countdown;
}

std::string CountdownText(std::string_view ladder, const Countdown& countdown) {
    if (ladder == "d") return fmt::format("{:02}:{:02}:{:02}", countdown.hour, countdown.minute, countdown.second);
    return fmt::format("{:02}:{:02}:{:02}:{:02}", countdown.day, countdown.hour, countdown.minute, countdown.second);
}

}  // namespace game
