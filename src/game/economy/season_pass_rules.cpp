/*
 * Turns the backend's text about a season pass into checked values, and works out from them what
 * each slot shows and how many rewards wait. ReadSeasonReply sorts a reply into one of four
 * results and hands a progress reply to ReadProgress, which builds on the small readers for
 * numbers, dates, rewards and claim lists. Those readers answer with an empty optional on bad
 * input, so a failure travels up and spoils the whole reply. LookOf judges a single slot, and
 * ClaimablePrizes runs it over both rows. Nothing here keeps state or reads a clock: the time
 * comes in as an argument.
 */
#include "game/economy/season_pass_rules.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "engine/core/text.h"
#include "engine/json/json.h"

namespace game {
namespace {

using namespace std::chrono;
using engine::Json;

// Compared with the whole reply, untrimmed, so a reply that merely contains this sentence is not
// taken for it.
constexpr std::string_view kNoSeasonReply = "There is no active battle pass";

// The order must match SeasonReward entry for entry, because SeasonRewardNamed casts an index into
// this table to the enum and NameOf indexes it with the enum. "Medical" stands at index 4, the
// value of SeasonReward::Medical.
constexpr auto kRewardNames = std::to_array<std::string_view>({
    "Gold",
    "Cash",
    "Boost",
    "Blueprints",
    "Medical",
    "EQ_Gloves",
    "EQ_Shorts",
    "Fighter",
    "FighterPackBRONZE",
    "FighterPackSILVER",
    "FighterPackGOLD",
});

// Accepts a whole text only: " 12 " gives 12 and "-3" gives -3, while "12a", "+5", blank text and
// a number too large for int give nothing.
std::optional<int> ReadWhole(std::string_view text) {
    text = engine::Trim(text);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number that stops short of the end, as in "12a", reports no error, so the end pointer has
    // to be compared as well.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// A reward's amount, which is never below zero.
std::optional<int> ReadAmount(std::string_view text) {
    const std::optional<int> amount = ReadWhole(text);
    if (amount && *amount < 0) return std::nullopt;
    return amount;
}

/// Reads `digits` digits at `at`, moving past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    const std::optional<int> number = ReadWhole(text.substr(at, digits));
    // ReadWhole trims blanks and takes a minus sign, so " 5" or "-5" would pass as two digits
    // without this second test.
    if (!number || text.substr(at, digits).find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    at += digits;
    return number;
}

// Moves on only when the character matches. A failed try leaves the position alone, which lets
// ReadDateTime try 'T' and then a blank at the same place.
bool Expect(std::string_view text, std::size_t& at, char wanted) {
    if (at >= text.size() || text[at] != wanted) return false;
    ++at;
    return true;
}

/// The free reward: the kind, and its amount.
std::optional<SeasonSlotReward> FreeReward(const Json& stage) {
    const auto kind = SeasonRewardNamed(engine::AsText(engine::Member(stage, "free_reward_type")).value_or(""));
    const auto amount = ReadAmount(engine::AsText(engine::Member(stage, "free_reward_value")).value_or(""));
    if (!kind || !amount) return std::nullopt;
    // Free slots need an amount whatever their kind, and take the kind's own name as theirs.
    return SeasonSlotReward{*kind, std::string(NameOf(*kind)), *amount};
}

/// The premium reward: gear and packs name the item or the pack in their value, currencies their amount.
std::optional<SeasonSlotReward> PremiumReward(const Json& stage) {
    const std::string type = engine::AsText(engine::Member(stage, "premium_reward_type")).value_or("");
    const std::string value = engine::AsText(engine::Member(stage, "premium_reward_value")).value_or("");
    if (type == "EQ_Gloves" || type == "EQ_Shorts" || type == "FighterPack") {
        // A pack's kind stands in the value: type "FighterPack" with value "FighterPackGOLD" looks
        // up the value. For gear the type is the kind and the value is the item's name.
        const auto kind = SeasonRewardNamed(type == "FighterPack" ? value : type);
        // Refuses a "FighterPack" whose value names some other reward, such as "Gold".
        if (!kind || (type == "FighterPack") != IsFighterPack(*kind)) return std::nullopt;
        return SeasonSlotReward{*kind, value, 0};
    }
    const auto kind = SeasonRewardNamed(type);
    const auto amount = ReadAmount(value);
    if (!kind || !amount) return std::nullopt;
    return SeasonSlotReward{*kind, type, *amount};
}

// All or nothing: one required field that does not read gives UnreadableSeason, and the
// half-filled progress is dropped.
SeasonReply ReadProgress(std::string_view reply) {
    const std::optional<Json> json = engine::ParseJson(reply);
    if (!json) return UnreadableSeason{};
    const Json& user = engine::Member(*json, "user_progress");
    const Json& info = engine::FirstElement(engine::Member(*json, "battle_pass_info"));

    SeasonProgress progress;
    const auto stage = engine::AsCount(engine::Member(user, "current_stage"));
    const auto points = engine::AsCount(engine::Member(user, "total_wins"));
    const auto free = ReadClaimedStages(engine::AsText(engine::Member(user, "claimed_free")).value_or(""));
    const auto premium = ReadClaimedStages(engine::AsText(engine::Member(user, "claimed_premium")).value_or(""));
    const auto start = ReadDateTime(engine::AsText(engine::Member(info, "bp_start_date")).value_or(""));
    const auto end = ReadDateTime(engine::AsText(engine::Member(info, "bp_end_date")).value_or(""));
    // The start date has to read too, although only the end is kept.
    if (!stage || !points || !free || !premium || !start || !end) return UnreadableSeason{};
    progress.seasonId = engine::AsInt(engine::Member(user, "battle_pass_id")).value_or(0);
    progress.currentStage = *stage;
    progress.points = *points;
    progress.claimedFree = *free;
    progress.claimedPremium = *premium;
    // Only a value of exactly 1 opens the premium row; an absent field compares unequal and leaves
    // it shut.
    progress.premium = engine::AsInt(engine::Member(user, "premium_unlocked")) == 1;
    progress.end = *end;

    const Json& stages = engine::Member(*json, "stage_info");
    if (!stages.is_array() || stages.empty()) return UnreadableSeason{};
    for (const Json& row : stages) {
        const auto wins = engine::AsCount(engine::Member(row, "required_wins"));
        const auto freeReward = FreeReward(row);
        const auto premiumReward = PremiumReward(row);
        // A stage that asks for zero wins is refused like one whose count is missing.
        if (!wins || *wins == 0 || !freeReward || !premiumReward) return UnreadableSeason{};
        progress.stages.push_back({*wins, *freeReward, *premiumReward});
    }
    return progress;
}

}  // namespace

// The match is exact, including case.
std::optional<SeasonReward> SeasonRewardNamed(std::string_view name) {
    const auto found = std::ranges::find(kRewardNames, name);
    if (found == kRewardNames.end()) return std::nullopt;
    return static_cast<SeasonReward>(found - kRewardNames.begin());
}

// The kind must be one of the enumerators, since the index is not checked.
std::string_view NameOf(SeasonReward reward) {
    return kRewardNames[static_cast<std::size_t>(reward)];
}

// Relies on the currencies standing first in the enum, Gold to Medical; a kind inserted among them
// would count as a currency.
bool IsCurrency(SeasonReward reward) {
    return reward <= SeasonReward::Medical;
}

// Relies on the packs standing last: any kind added after FighterPackBRONZE counts as a pack.
bool IsFighterPack(SeasonReward reward) {
    return reward >= SeasonReward::FighterPackBRONZE;
}

std::string_view PackRank(SeasonReward reward) {
    switch (reward) {
        case SeasonReward::FighterPackBRONZE: return "BRONZE";
        case SeasonReward::FighterPackSILVER: return "SILVER";
        case SeasonReward::FighterPackGOLD: return "GOLD";
        default: return {};
    }
}

SeasonReply ReadSeasonReply(std::string_view reply) {
    if (reply == kNoSeasonReply) return NoSeason{};
    // The key's mere presence settles the matter: a reply that holds it but does not parse is
    // unreadable and is not tried as a date.
    if (reply.find("user_progress") != std::string_view::npos) return ReadProgress(reply);
    if (const std::optional<engine::Date> start = ReadDateTime(engine::Trim(reply))) return UpcomingSeason{*start};
    return UnreadableSeason{};
}

std::optional<std::vector<int>> ReadClaimedStages(std::string_view text) {
    if (text.find("[]") != std::string_view::npos) return std::vector<int>{};
    text = engine::Trim(text);
    // The size test comes first because front and back need a character, and the substr below
    // needs two.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    std::vector<int> stages;
    for (const std::string_view piece : engine::Split(text.substr(1, text.size() - 2), ',')) {
        const std::optional<int> stage = ReadWhole(piece);
        // One bad piece rejects the list, because leaving it out could make a claimed stage look
        // unclaimed.
        if (!stage || *stage < 0) return std::nullopt;
        stages.push_back(*stage);
    }
    return stages;
}

// Walks the text with one shared position, each part at a fixed width, so "2026-1-5" fails at the
// month.
std::optional<engine::Date> ReadDateTime(std::string_view text) {
    std::size_t at = 0;
    const auto y = Digits(text, at, 4);
    if (!y || !Expect(text, at, '-')) return std::nullopt;
    const auto m = Digits(text, at, 2);
    if (!m || !Expect(text, at, '-')) return std::nullopt;
    const auto d = Digits(text, at, 2);
    if (!d || !(Expect(text, at, 'T') || Expect(text, at, ' '))) return std::nullopt;
    const auto hour = Digits(text, at, 2);
    if (!hour || !Expect(text, at, ':')) return std::nullopt;
    const auto minute = Digits(text, at, 2);
    if (!minute || !Expect(text, at, ':')) return std::nullopt;
    const auto second = Digits(text, at, 2);
    if (!second) return std::nullopt;

    const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
    // The calendar check refuses days such as 30 February, and a leap second written as 60 is
    // refused too.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    minutes offset{0};
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at++] == '-' ? -1 : 1;
        const auto offsetHours = Digits(text, at, 2);
        if (!offsetHours || !Expect(text, at, ':')) return std::nullopt;
        const auto offsetMinutes = Digits(text, at, 2);
        if (!offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59) return std::nullopt;
        offset = sign * (hours{*offsetHours} + minutes{*offsetMinutes});
    }
    // Anything left over, such as a fraction of a second, makes the date unreadable.
    if (at != text.size()) return std::nullopt;
    const sys_seconds local = sys_days{date} + hours{*hour} + minutes{*minute} + seconds{*second};
    // The offset is subtracted to reach UTC: 10:00:00+02:30 has an offset of 150 minutes and
    // becomes 07:30.
    return time_point_cast<engine::Ticks>(local - offset);
}

std::string TimeLeftText(engine::Date now, engine::Date until) {
    // Part minutes are dropped, so 1 day, 1 hour, 1 minute and 59 seconds show as "1d 1h 1m", and
    // the last 59 seconds as "0d 0h 0m".
    const auto left = until > now ? floor<minutes>(until - now) : minutes{0};
    const auto wholeDays = floor<days>(left);
    const auto wholeHours = floor<hours>(left - wholeDays);
    return fmt::format("{}d {}h {}m", wholeDays.count(), wholeHours.count(), (left - wholeDays - wholeHours).count());
}

bool IsSafeItemName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\?") == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

// The order of the tests matters: a shut row is locked whatever its records say, and a completed
// pass has no stage under way, so a missing record there means claimable. Otherwise, with current
// stage 3, stage 4 is locked, stage 3 is in progress, and stage 2 is claimable with record 0 and
// claimed with record 1.
SlotLook LookOf(int stage, int currentStage, bool completed, bool open, std::optional<int> record) {
    if (!open) return SlotLook::Locked;
    if (completed) return record == 1 ? SlotLook::Claimed : SlotLook::Claimable;
    if (stage > currentStage) return SlotLook::Locked;
    if (stage == currentStage || !record) return SlotLook::InProgress;
    return *record == 0 ? SlotLook::Claimable : SlotLook::Claimed;
}

// Reads the form that WritePendingClaims makes, such as "7:premium:3;7:free:2". An entry that does
// not read is skipped and the others are kept.
std::vector<PendingClaim> ReadPendingClaims(std::string_view text) {
    std::vector<PendingClaim> claims;
    for (const std::string_view entry : engine::Split(text, ';')) {
        const std::vector<std::string> parts = engine::Split(entry, ':');
        if (parts.size() != 3) continue;
        const auto season = ReadWhole(parts[0]);
        const auto stage = ReadWhole(parts[2]);
        if (season && stage && (parts[1] == "free" || parts[1] == "premium"))
            claims.push_back({*season, parts[1] == "premium", *stage});
    }
    return claims;
}

std::string WritePendingClaims(const std::vector<PendingClaim>& claims) {
    std::string text;
    for (const PendingClaim& claim : claims)
        fmt::format_to(std::back_inserter(text), "{}{}:{}:{}", text.empty() ? "" : ";", claim.season,
                       claim.premium ? "premium" : "free", claim.stage);
    return text;
}

int ClaimablePrizes(const SeasonProgress& season, const std::vector<PendingClaim>& unsent, engine::Date now) {
    // A season that ends at this very moment already counts as over.
    if (season.end <= now) return 0;
    const int stages = static_cast<int>(season.stages.size());
    const bool completed = season.currentStage >= stages;
    // Once every stage is passed the backend's stage may lie beyond the list, so it is held at the
    // last one: with 10 stages, 10 or more becomes 9.
    const int current = completed ? stages - 1 : season.currentStage;
    int claimable = 0;
    for (const bool premium : {false, true}) {
        const std::vector<int>& listed = premium ? season.claimedPremium : season.claimedFree;
        for (int stage = 0; stage < stages; ++stage) {
            // The pass keeps a claim record for each stage passed, as the pass's own check writes them.
            std::optional<int> record;
            // The stage under way and later ones get no record. An unsent claim must match in
            // season, row and stage, so one left from another season hides nothing.
            if (completed || stage < current)
                record =
                    std::ranges::find(listed, stage) != listed.end() ||
                            std::ranges::find(unsent, PendingClaim{season.seasonId, premium, stage}) != unsent.end()
                        ? 1
                        : 0;
            // With 5 stages, current stage 3, free stage 0 listed and free stage 1 unsent, only
            // free stage 2 counts; a shut premium row adds nothing, so the result is 1.
            if (LookOf(stage, current, completed, !premium || season.premium, record) == SlotLook::Claimable)
                ++claimable;
        }
    }
    return claimable;
}

}  // namespace game
