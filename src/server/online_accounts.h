#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "server/online_store.h"
#include "server/request.h"

// What the online endpoints share: the accounts, their keys and the profile they answer with.
namespace server {

struct OnlineContext {
    OnlineStore& store;
    /// Keys are derived from it and a random salt of each account, so the database holds none of them.
    std::string keySecret;
    /// Seconds since 1970 UTC; empty reads the system clock. Tests move it across the ladders' closing moments.
    std::function<std::int64_t()> clock;
    /// The day on which every ladder was last seen closed. The ladders' periods are whole days, so none needs closing
    /// again before the next one.
    std::shared_ptr<std::atomic<std::int64_t>> laddersClosedOn =
        std::make_shared<std::atomic<std::int64_t>>(std::numeric_limits<std::int64_t>::min());
};

/// The context's clock.
std::int64_t NowOf(const OnlineContext& context);

/// The columns of an account that a profile shows, in this order, for `SELECT {kAccountColumns} FROM online_accounts`.
inline constexpr std::string_view kAccountColumns =
    "id, key_salt, username, country, division_index, division_step, reputation, total_xp, total_wins, total_lost, "
    "ability_points, fighter, login_digest, banned, promotion_due";

struct OnlineAccount {
    std::int64_t id = 0;
    std::string keySalt;
    std::string username;
    std::string country;
    std::int64_t division = 0;
    std::int64_t step = 0;
    std::int64_t reputation = 0;
    std::int64_t experience = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t abilityPoints = 0;
    /// The stored `FighterData` object, or empty text.
    std::string fighter;
    std::string loginDigest;
    bool banned = false;
    /// A won bout has filled the division; the account climbs when the game claims the promotion.
    bool promotionDue = false;
};

OnlineAccount ReadAccount(const SqlRow& row);
std::string LoginDigest(std::string_view proof);
std::string KeyOf(const OnlineContext& context, std::int64_t account, std::string_view salt);

/// The account named by the post's `idField` whose key the post carries, locked for a write. Refuses an id of no
/// account, or a wrong key with an `mp_login_id` that is not the account's sign-in, with `kOnlineNoAccount`; a wrong
/// key, a banned account and a `user_id` that is neither empty nor the account's own sign-in otherwise.
OnlineAccount Authorize(const OnlineContext& context, OnlineTransaction& transaction, const Request& request,
                        std::string_view idField = "mp_user_id");
/// The same, with statements that read for the account at the same time, whose rows come with it; they run before the
/// key is checked, and so must not write.
std::pair<OnlineAccount, std::vector<std::vector<SqlRow>>> AuthorizeWith(const OnlineContext& context,
                                                                         OnlineTransaction& transaction,
                                                                         const Request& request,
                                                                         std::string_view idField,
                                                                         std::vector<SqlStatement> along);

/// The same for a post that reads nothing else: the account is read by one statement, outside a transaction.
OnlineAccount AuthorizeAlone(const OnlineContext& context, const Request& request,
                             std::string_view idField = "mp_user_id");
/// The checks of `Authorize` on the account that the post's `idField` names, as read; refuses as it does.
OnlineAccount Admitted(const OnlineContext& context, const Request& request, std::string_view idField,
                       const std::optional<OnlineAccount>& account);

/// The profile. Another player's leaves out the key and the sign-in.
engine::Json Profile(const OnlineContext& context, OnlineTransaction& transaction, const OnlineAccount& account,
                     bool own);
/// The reads that a profile needs besides the account's row, and the profile from their rows.
std::vector<SqlStatement> ProfileReads(const OnlineTransaction& transaction, std::int64_t account);
engine::Json Profile(const OnlineContext& context, OnlineTransaction& transaction, const OnlineAccount& account,
                     bool own, const std::vector<std::vector<SqlRow>>& read);

/// The most that an account's balances may hold.
inline constexpr std::int64_t kMostBalance = 1'000'000'000;

/// A whole number in the field, from `least` to `most`; refuses one outside.
std::int64_t NumberIn(const Request& request, std::string_view name, std::int64_t least, std::int64_t most);

/// Adds to a balance, which never falls below 0 nor rises above the most.
std::int64_t Credited(std::int64_t balance, std::int64_t amount);

void DeclareOnlineTables(OnlineStore& store);

/// Counts experience won now towards the periodic ladders.
void CountLadderExperience(OnlineTransaction& transaction, std::int64_t account, std::int64_t experience,
                           std::int64_t now);
/// The statement that does so, if there is experience to count.
std::optional<SqlStatement> LadderExperience(std::int64_t account, std::int64_t experience, std::int64_t now);
/// Closes the ladders whose period has ended and turns their places into won rewards, once, crediting the ability
/// points and reputation in the same transaction.
void CloseLadders(const OnlineContext& context);
/// The statement that keeps the power of the stored fighter beside the account, for the boards and the clubs.
SqlStatement PowerOf(std::int64_t account, std::string_view fighter);
/// Remembers whose key this is, so that a post that names its actor by the key alone can be answered.
void RememberKey(const OnlineContext& context, OnlineTransaction& transaction, const OnlineAccount& account);
/// The club fields of a profile, from what the statement of `ClubOfProfile` answered.
SqlStatement ClubOfProfile(const OnlineTransaction& transaction, std::int64_t account);
void AddClubToProfile(OnlineTransaction& transaction, const std::vector<SqlRow>& club, engine::Json& profile);

}  // namespace server
