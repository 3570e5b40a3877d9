/*
 * Turns the backend's account reply into an `OnlineProfile` and writes it into the device's
 * stores. `JudgeProfileReply` sorts the reply and has `ReadOnlineProfile` parse it;
 * `ApplyOnlineProfile` then stores the identity, belts, counts and balances, and passes the
 * fighter's JSON on to `WriteOnlineFighterRecord`. The identity stored here is what
 * `OnlineIdentity` later puts at the head of a post.
 */
#include "game/multiplayer/online_profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/json/json.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stats.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kRefusalPrefix = "Error: ";
/// The record's whole numbers; its other numbers are reals.
const std::set<std::string, std::less<>> kWholeTags{
    "Height",       "ColorEnum",      "haircolor",       "Reputation",      "EQ_Reputation",    "Career_Wins",
    "Career_Loses", "AbillityPoints", "PermanentBoosts", "TrainingTickets", "fightingStyleInt", "Career_TotalFights"};

std::optional<int> WholeMember(const Json& json, std::string_view name) {
    return AsInt(Member(json, name));
}

}  // namespace

// An empty name passes, so a caller that needs some text must test for that itself.
bool IsPlainName(std::string_view name) {
    if (name.find("..") != std::string_view::npos) return false;
    // Read as unsigned, so that the bytes of accented letters in UTF-8, 0x80 and up, are not taken
    // for negative numbers and refused as controls.
    return std::ranges::none_of(name, [](unsigned char c) {
        return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '?' || c == '=' || c == ':';
    });
}

// Only a text that is no JSON object, an id missing or not above 0, or an own profile without a
// key fails the whole read. Other fields that are missing or unusable fall back to empty or 0.
std::optional<OnlineProfile> ReadOnlineProfile(std::string_view text, bool own) {
    const std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    OnlineProfile profile;
    const std::optional<int> id = WholeMember(*json, "id");
    const std::optional<std::string> key = AsText(Member(*json, server::kOnlineKeyField));
    if (!id || *id <= 0 || (own && (!key || key->empty()))) return std::nullopt;
    profile.id = *id;
    profile.api_key = key.value_or("");
    profile.username = AsText(Member(*json, "username")).value_or("");
    profile.country = AsText(Member(*json, "country")).value_or("");
    // An empty country makes `ApplyOnlineProfile` leave the stored one as it is.
    if (!IsPlainName(profile.country)) profile.country.clear();
    for (auto [field, name] : {std::pair{&profile.division_index, "division_index"},
                               {&profile.division_step, "division_step"},
                               {&profile.reputation, "reputation"},
                               {&profile.global_rank, "global_rank"},
                               {&profile.total_xp, "total_xp"},
                               {&profile.total_wins, "total_wins"},
                               {&profile.total_lost, "total_lost"},
                               {&profile.belts_won, "belts_won"},
                               {&profile.mp_ability_points, "mp_ability_points"}})
        *field = AsCount(Member(*json, name)).value_or(0);
    if (const Json& belts = Member(*json, "belts_won_location"); belts.is_array())
        for (const Json& belt : belts)
            if (const std::optional<std::string> name = AsText(belt); name && !name->empty() && IsPlainName(*name))
                profile.belts_won_location.push_back(*name);
    // Kept as text and parsed again when it is written; anything but an object counts as no
    // fighter.
    if (const Json& fighter = Member(Member(*json, server::kOnlineFighterField), server::kOnlineFighterName);
        fighter.is_object())
        profile.fighter = JsonText(fighter);
    return profile;
}

std::string_view RefusalText(std::string_view body) {
    if (body.starts_with(kRefusalPrefix)) body.remove_prefix(kRefusalPrefix.size());
    return body;
}

// The order decides: a 500 fails whatever its body says, while a 404 whose body reads as a profile
// is still `Profile`. The banned text gives `Banned` with status 200 and `Ejected` with another,
// such as 403. `profile` is cleared first, so no earlier one outlives a failure.
SyncVerdict JudgeProfileReply(const HttpReply& reply, std::optional<OnlineProfile>& profile) {
    profile.reset();
    if (!reply.error.empty() || reply.status / 100 == 5) return SyncVerdict::Failed;
    if (reply.body.empty()) return SyncVerdict::NoReply;
    profile = ReadOnlineProfile(reply.body);
    if (profile) return SyncVerdict::Profile;
    const std::string_view text = RefusalText(reply.body);
    if (text == server::kOnlineNoAccount) return SyncVerdict::NoAccount;
    // The backend refuses a banned account with this text: the hub takes the player back to the menu.
    if (text == server::kOnlineBanned) return reply.status == 200 ? SyncVerdict::Banned : SyncVerdict::Ejected;
    return SyncVerdict::Failed;
}

std::string WinRateText(int wins, int losses) {
    // Added as doubles, so that two large counts cannot overflow an int. 3 wins and 1 loss give 3
    // / 4 * 100, shown as "75.00%".
    const double bouts = static_cast<double>(wins) + losses;
    if (bouts == 0) return "-";
    return fmt::format("{:.2f}%", wins / bouts * 100.0);
}

std::string WholeText(double value) {
    // In the default rounding mode 2.5 gives "2" and 3.5 gives "4".
    return fmt::format("{:.0f}", std::nearbyint(value));
}

Form OnlineIdentity(Storage& stores, Form more) {
    Form form{{server::kOnlineUserIdField, std::to_string(kOnlineUserId(stores).Get())},
              {server::kOnlineKeyField, kOnlineKey(stores).Get()}};
    form.insert(form.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return form;
}

// Meant for an own profile: one read with `own` false may have an empty key, which would replace
// the stored one.
void StoreOnlineIdentity(Storage& stores, const OnlineProfile& profile) {
    kOnlineKey(stores).Set(profile.api_key);
    kOnlineUserId(stores).Set(profile.id);
    kOnlineUserName(stores).Set(profile.username);
}

void ForgetOnlineIdentity(Storage& stores) {
    kOnlineKey(stores).Delete();
    kOnlineUserId(stores).Delete();
    kOnlineUserName(stores).Delete();
    kOnlineLoggedIn(stores).Delete();
    kOnlineAccountTakenOver(stores).Delete();
}

// Works on a copy and stores nothing. Without a stored user name or country the fighter keeps his
// own.
FighterStats AnnouncedAsAccount(Storage& stores, FighterStats fighter) {
    fighter.Surname = kOnlineUserName(stores).GetOr(fighter.Surname);
    fighter.CountryName = kOnlineCountry(stores).GetOr(fighter.CountryName);
    return fighter;
}

void ApplyOnlineProfile(Storage& stores, const OnlineProfile& profile) {
    StoreOnlineIdentity(stores, profile);
    if (!profile.country.empty()) kOnlineCountry(stores).Set(profile.country);
    kOnlineWonBelts(stores).Set(profile.belts_won);
    // Belts are only added: one that the device has and the profile lacks stays.
    const SaveFile belts = stores.Saves().File(OnlineBeltsFile(kMyOnlineFighter));
    for (const std::string& belt : profile.belts_won_location)
        if (!belts.Has(belt)) belts.Set(belt, belt);

    const FighterFile fighter(stores, kMyOnlineFighter);
    // Without a fighter file the counts and the record are skipped, but the balances and the
    // division below are still stored. The counts go in before the record, so a tag that the
    // record also carries ends with the record's value.
    if (fighter.Exists()) {
        fighter[fighter_tag::kMultiplayerWins].Set(profile.total_wins);
        fighter[fighter_tag::kMultiplayerLoses].Set(profile.total_lost);
        // Summed in 64 bits and then capped: 2,000,000,000 wins and as many losses give
        // 2,147,483,647 instead of overflowing.
        fighter[fighter_tag::kMultiplayerTotalFights].Set(
            static_cast<int>(std::min<std::int64_t>(std::int64_t{profile.total_wins} + profile.total_lost, INT32_MAX)));
        // A profile without a fighter keeps the device's.
        if (profile.fighter) WriteOnlineFighterRecord(stores, *profile.fighter);
    }
    Wallet(stores).Set(Currency::MultiplayerAbillityPoints, profile.mp_ability_points);
    kDivision(stores).Set(profile.division_index);
    kDivisionStep(stores).Set(profile.division_step);
    kOnlineExperience(stores).Set(profile.total_xp);
    kOnlineReputation(stores).Set(profile.reputation);
}

// Lays the record over the file: tags it does not name keep their values, and members that are
// neither text nor number are passed over. An unreadable record changes nothing.
void WriteOnlineFighterRecord(Storage& stores, std::string_view record) {
    const std::optional<Json> json = ParseJson(record);
    if (!json || !json->is_object()) return;
    const FighterFile fighter(stores, kMyOnlineFighter);
    // The name is fixed to the online fighter's, and the loop skips the record's own, which would
    // otherwise replace it.
    fighter[fighter_tag::kName].Set(std::string(kMyOnlineFighter));
    for (const auto& [tag, value] : json->items()) {
        if (tag == fighter_tag::kName.name) continue;
        if (value.is_string()) {
            if (IsPlainName(value.get<std::string>())) fighter.Set<std::string>(tag, value.get<std::string>());
        } else if (value.is_number() && kWholeTags.contains(tag)) {
            // The tag decides the stored type, not the look of the number: a 12 under a tag
            // outside `kWholeTags` is stored as the float 12.0.
            fighter.Set<int>(tag, engine::ClampedInt(value));
        } else if (value.is_number()) {
            fighter.Set<float>(tag, engine::ClampedFloat(value));
        }
    }
}

}  // namespace game
