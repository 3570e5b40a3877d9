#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/online_accounts.h"
#include "server/player_database.h"
#include "server/request.h"

namespace server {

/// Answers one post with its reply text, or throws a Refusal. Runs on any of the server's threads.
using Endpoint = std::function<std::string(const Request&)>;

/// By path. The paths are the constants of protocol.h.
using Endpoints = std::map<std::string_view, Endpoint>;

// Each feature, in a file of its own, declares its tables and adds its endpoints.
void AddAnalytics(Endpoints& endpoints, PlayerDatabase& database);
/// A currencies download tells whether the player has an online account.
void AddCloudSave(Endpoints& endpoints, PlayerDatabase& database, const OnlineContext& online);
void AddDeviceSync(Endpoints& endpoints, PlayerDatabase& database);
void AddDeveloperMode(Endpoints& endpoints, PlayerDatabase& database);
/// The online account, its profile and fighter, with the clubs and boards below.
void AddOnline(Endpoints& endpoints, OnlineContext& context);
/// Bouts, divisions and belts.
void AddOnlineResults(Endpoints& endpoints, OnlineContext& context);
/// Clubs, their members and their rights.
void AddOnlineClubs(Endpoints& endpoints, OnlineContext& context);
/// The boards, the ladders' closing and rewards, and the country.
void AddOnlineBoards(Endpoints& endpoints, OnlineContext& context);
/// Whether the player whose cloud-save id this is has an online account.
bool HasOnlineAccount(const OnlineContext& context, std::string_view userId);
void AddPromotion(Endpoints& endpoints, PlayerDatabase& database);
void AddReferrals(Endpoints& endpoints, PlayerDatabase& database);
void AddSeasonPass(Endpoints& endpoints, PlayerDatabase& database);
/// The bytes of a file of the content that games download, by a plain relative path inside `downloads`.
std::string ContentFile(const std::filesystem::path& downloads, std::string_view path);
/// `gameVersion` is the newest version of the game, as the operator names it.
void AddVersion(Endpoints& endpoints, std::string gameVersion);

}  // namespace server
