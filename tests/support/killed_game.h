#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"

namespace testing_support {

/// The game, driven through its console one command at a time, and killed when the test says, or when it takes too
/// long to answer what it was asked, as a game that hangs would. A long run of play is asked for in short steps, so
/// that a slow machine makes it last longer but never looks like a hang. Its saves reach the disk on the writer's
/// real-time beat, so a kill that must fall inside a run of play is timed in real time here, never by the script's
/// clock.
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
    /// Plays on a quarter of a second at a time until the console field (such as "StartScript.resultSettled") reads
    /// true: a wait as long as a bout, which a slow machine stretches but the game answers all through. False if the
    /// game went, or `seconds` of play passed first.
    bool PlayUntil(const std::string& field, float seconds);
    /// Plays on a fifth of a second at a time until `done` holds, as when the test waits on a backend that answers on
    /// its own real clock, which a busy machine slows however fast the headless frames run. False if the game went,
    /// or `within` of real time passed first.
    bool PlayUntil(const std::function<bool()>& done, Clock::duration within = std::chrono::seconds(30));

private:
    /// Enough for the slowest step that a test asks for at once (a start, a sync, a scene or two), sanitised, on a
    /// busy machine.
    static constexpr auto kLongestAnswer = std::chrono::seconds(60);

    Process process;
    std::mutex mutex;
    std::condition_variable moved;
    /// The test's kill, and, while a command waits for its answer, the moment that it counts as hung.
    Clock::time_point deadline;
    Clock::time_point answerBy;
    bool over = false;
    bool killed = false;
    std::thread killer;
};

/// A ringcraft-server that can be killed and started again on the same port and data.
class KillableServer {
public:
    KillableServer() { Start(); }

    /// Starts it on the port and the data of the last start, or on a free port the first time.
    void Start();
    void Kill() { process.reset(); }

    std::string address;
    /// Seconds that the server's online clock runs ahead, from the next start.
    std::int64_t clockAhead = 0;

private:
    TempDir data;
    int port = 0;
    std::optional<Process> process;
};

/// The arguments that run the game headless on `profile` with no backend, taking its commands from the test; `seed`
/// fixes its draws where a test needs them repeated.
std::vector<std::string> OfflineGame(const std::string& profile, std::optional<int> seed = std::nullopt);

/// Runs the game once on `arguments` to prepare its profile: `commands`, then a quit. False when a command failed.
bool SetUpProfile(const std::vector<std::string>& arguments, const std::string& commands);

/// A whole number from the environment, for the long runs' sizes and seeds.
int Setting(const char* name, int fallback);

}  // namespace testing_support

using testing_support::KillableServer;
using testing_support::KilledGame;
using testing_support::OfflineGame;
using testing_support::SetUpProfile;
