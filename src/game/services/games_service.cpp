/*
 * Keeps achievements and best scores in a storage of their own, which is opened by a successful
 * sign-in and so doubles as the signed-in flag. Reads and reports check it first, so `SignIn` has
 * to come before them. What a report writes is committed at once.
 */
#include "game/services/games_service.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/storage.h"
#include "game/backend/backend.h"

namespace game {

using namespace engine;

namespace {

constexpr ObscuredKey<bool> kComplete{"Achievement {}"};
/// As decimal text, since a score has 64 bits.
constexpr ObscuredKey<std::string> kBestScore{"Score {}"};

}  // namespace

GamesService::GamesService(World& world) : world(world) {}

// Defaulted here because the header only declares `Storage`, and destroying the `unique_ptr` needs
// the full type.
GamesService::~GamesService() = default;

bool GamesService::CanSignIn() const {
    return world.Service<Backend>().IsOn();
}

bool GamesService::SignIn() {
    if (SignedIn()) return true;
    if (!CanSignIn()) return false;
    try {
        const std::filesystem::path& profile = world.Config().profileDir;
        LocalAccount found = LoadOrCreateAccount(profile);
        trophies = std::make_unique<Storage>(profile / "trophies");
        // Set last, so that a throw from either step above leaves both members as they were.
        account = std::move(found);
    } catch (const std::exception& error) {
        LogWarning("Playing signed out: {}", error.what());
    }
    return SignedIn();
}

bool GamesService::IsComplete(std::string_view achievement) const {
    return SignedIn() && kComplete(*trophies, achievement).Get();
}

bool GamesService::ReportAchievement(std::string_view achievement) {
    if (!SignedIn()) return false;
    kComplete(*trophies, achievement).Set(true);
    trophies->Commit();
    return true;
}

std::optional<std::int64_t> GamesService::BestScore(std::string_view leaderboard) const {
    if (!SignedIn()) return std::nullopt;
    const std::string text = kBestScore(*trophies, leaderboard).Get();
    std::int64_t score = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), score).ec != std::errc()) return std::nullopt;
    return score;
}

void GamesService::ReportScore(std::int64_t score, std::string_view leaderboard) {
    // An empty optional compares less than any score, so a first score is recorded even if
    // negative. With a best of 500, a report of 500 stops here and 501 is written.
    if (!SignedIn() || BestScore(leaderboard) >= score) return;
    kBestScore(*trophies, leaderboard).Set(std::to_string(score));
    trophies->Commit();
}

void GamesService::ShowScreen(std::string_view templatePath) {
    // While one screen is open, a call for either screen does nothing.
    if (SignedIn() && !openScreen) openScreen = world.Instantiate(world.Template(templatePath));
}

}  // namespace game
