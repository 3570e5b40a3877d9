#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/process.h"

namespace testing_support {

/// The game, driven through its console one command at a time, and killed when the test says, or when it has lived
/// too long. Its saves reach the disk on the writer's real-time beat, so a kill that must fall inside a run of play is
/// timed in real time here, never by the script's clock.
class KilledGame {
public:
    using Clock = std::chrono::steady_clock;

    explicit KilledGame(std::vector<std::string> arguments);
    KilledGame(const KilledGame&) = delete;
    ~KilledGame();

    /// Brings the kill forward to `delay` from now; a kill already closer stands.
    void KillAfter(std::chrono::milliseconds delay);
    /// Whether the game was killed, rather than ending by itself on a command that failed.
    bool Killed();

    /// The answers to the commands; nothing once the game has gone.
    std::optional<std::vector<std::string>> Ask(const std::string& commands);

private:
    static constexpr auto kLongestLife = std::chrono::seconds(30);

    Process process;
    std::mutex mutex;
    std::condition_variable moved;
    Clock::time_point deadline;
    bool over = false;
    bool killed = false;
    std::thread killer;
};

/// The arguments that run the game headless on `profile` with no backend, taking its commands from the test; `seed`
/// fixes its draws where a test needs them repeated.
std::vector<std::string> OfflineGame(const std::string& profile, std::optional<int> seed = std::nullopt);

/// Runs the game once on `arguments` to prepare its profile: `commands`, then a quit. False when a command failed.
bool SetUpProfile(const std::vector<std::string>& arguments, const std::string& commands);

/// A whole number from the environment, for the long runs' sizes and seeds.
int Setting(const char* name, int fallback);

}  // namespace testing_support

using testing_support::KilledGame;
using testing_support::OfflineGame;
using testing_support::SetUpProfile;
