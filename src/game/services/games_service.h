#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "game/services/local_account.h"

namespace engine {
class Object;
class Storage;
class World;
}  // namespace engine

namespace game {

/// Sign-in, achievements and scores, for a local account; one per world. What it stores lies beside the save and
/// survives a reset. Its screens list the ids. While nobody is signed in, reports fail and no screen opens.
class GamesService {
public:
    explicit GamesService(engine::World& world);
    ~GamesService();

    /// Silent. Fails when the game was told to play signed out, or the account can be neither read nor created.
    bool SignIn();
    bool SignedIn() const { return trophies != nullptr; }
    /// False when the game was told to play signed out, so that no sign-in is offered.
    bool CanSignIn() const;

    /// Both are empty while signed out. The id is a secret.
    const std::string& PlayerId() const { return account.playerId; }
    const std::string& DisplayName() const { return account.displayName; }

    bool IsComplete(std::string_view achievement) const;
    /// Completes the achievement, and tells whether that was recorded.
    bool ReportAchievement(std::string_view achievement);

    std::optional<std::int64_t> BestScore(std::string_view leaderboard) const;
    /// A board keeps the highest score reported to it.
    void ReportScore(std::int64_t score, std::string_view leaderboard);

    void ShowAchievements() { ShowScreen("Services/Achievements"); }
    void ShowLeaderboards() { ShowScreen("Services/Leaderboards"); }

private:
    void ShowScreen(std::string_view templatePath);

    engine::World& world;
    LocalAccount account;
    std::unique_ptr<engine::Storage> trophies;
    engine::Handle<engine::Object> openScreen;
};

}  // namespace game
