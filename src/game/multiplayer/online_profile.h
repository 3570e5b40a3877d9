#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/storage/storage.h"

namespace game {

/// The online account as the backend shows it.
struct OnlineProfile {
    int id = 0;
    std::string api_key;
    std::string username;
    std::string country;
    int division_index = 0;
    int division_step = 0;
    int reputation = 0;
    int global_rank = 0;
    int total_xp = 0;
    int total_wins = 0;
    int total_lost = 0;
    int belts_won = 0;
    std::vector<std::string> belts_won_location;
    int mp_ability_points = 0;
    /// The online fighter's record as JSON text, when the account has one.
    std::optional<std::string> fighter;
};

/// The player's own profile, which needs an id and a key; another player's needs neither key. Texts that the game
/// turns into names of files or pictures must be plain names. A count below zero, or past an int, reads as 0.
std::optional<OnlineProfile> ReadOnlineProfile(std::string_view text, bool own = true);

/// What a reply to the profile sync says. A profile is looked for first; the fixed texts only in a reply that is
/// not one.
enum class SyncVerdict { Profile, NoReply, NoAccount, Banned, Ejected, Failed };
SyncVerdict JudgeProfileReply(const engine::HttpReply& reply, std::optional<OnlineProfile>& profile);

/// A refusal's text without the backend's "Error: ".
std::string_view RefusalText(std::string_view body);

/// Wins over bouts as "33.33%", or "-" without bouts.
std::string WinRateText(int wins, int losses);

/// A whole number as shown, halves to the even neighbour.
std::string WholeText(double value);

/// A name that may become part of a file or picture name: no separators of paths or tags, no controls.
bool IsPlainName(std::string_view name);

/// Writes a `FighterData` record into the online fighter's file, tag by tag. Texts that are not plain names are left
/// out.
void WriteOnlineFighterRecord(engine::Storage& stores, std::string_view record);

/// The account's id and key, with which every post of the player's own to the backend starts, then `more`.
engine::Form OnlineIdentity(engine::Storage& stores, engine::Form more = {});

/// What a sign-in or a registration keeps: the account's id, key and name. The rest comes with the hub's sync.
void StoreOnlineIdentity(engine::Storage& stores, const OnlineProfile& profile);

/// Forgets the account that the device signed in with: its id, key and name, and the marks of the sign-in. The online
/// fighter and the balances stay until a sync brings the backend's.
void ForgetOnlineIdentity(engine::Storage& stores);

struct FighterStats;
/// The online fighter as the account is announced wherever he stands for it, on the versus screen, in the bout and at
/// a belt's celebration: the account's user name in place of his surname, under the account's flag.
FighterStats AnnouncedAsAccount(engine::Storage& stores, FighterStats fighter);

/// Told when the hub has written a synced profile into the stores.
struct OnlineProfileSynced {};

/// Writes the profile into the device's keys and the online fighter's file, as a sync does.
void ApplyOnlineProfile(engine::Storage& stores, const OnlineProfile& profile);

}  // namespace game
