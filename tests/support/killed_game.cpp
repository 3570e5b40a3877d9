/*
 * Runs the game and its server as child processes that a test can kill at a chosen moment. A
 * second thread sleeps until the earlier of two times, the test's deadline and the limit on the
 * present answer, and then kills the game. Both times and both flags are shared under `mutex`, and
 * whoever moves a time wakes the thread through `moved`. Ask is the one way in for commands after
 * the start, and the two PlayUntil loops are built on it.
 */
#include "support/killed_game.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/text.h"

namespace testing_support {

namespace {
// The constructor stores this text in the game, and Ask reads it back after its commands, so the
// line that equals it closes the answer.
constexpr std::string_view kEndOfAnswer = "end of answer";
/// Far enough off to stand for never.
constexpr auto kNever = std::chrono::hours(24);
}  // namespace

KilledGame::KilledGame(std::vector<std::string> arguments)
    : process("ringcraft", std::move(arguments)), deadline(Clock::now() + kNever), answerBy(deadline), killer([this] {
          std::unique_lock lock(mutex);
          // The times are read again after each waking, as either may have moved: Ask also puts
          // `answerBy` back to a day off.
          while (!over && Clock::now() < std::min(deadline, answerBy))
              moved.wait_until(lock, std::min(deadline, answerBy));
          if (over) return;
          // Under the lock, so that Killed waits for it.
          killed = true;
          process.Kill();
      }) {
    process.Write(fmt::format("set plain KillTestEnd \"{}\"\n", kEndOfAnswer));
}

KilledGame::~KilledGame() {
    {
        const std::lock_guard lock(mutex);
        over = true;
    }
    moved.notify_all();
    // The thread uses the other members, so it has to finish before they are destroyed.
    killer.join();
}

void KilledGame::KillAfter(std::chrono::milliseconds delay) {
    {
        const std::lock_guard lock(mutex);
        deadline = std::min(deadline, Clock::now() + delay);
    }
    moved.notify_all();
}

bool KilledGame::Killed() {
    const std::lock_guard lock(mutex);
    return killed;
}

std::optional<std::vector<std::string>> KilledGame::Ask(const std::string& commands) {
    const auto hungAt = [this](Clock::time_point by) {
        {
            const std::lock_guard lock(mutex);
            answerBy = by;
        }
        moved.notify_all();
    };
    // Set before the write, so that a game which no longer reads its input is covered too.
    hungAt(Clock::now() + kLongestAnswer);
    process.Write(commands + "\nget plain KillTestEnd\n");
    std::vector<std::string> answers;
    for (std::string line = process.ReadLine(); line != kEndOfAnswer; line = process.ReadLine()) {
        // ReadLine also returns at the end of the stream, so an empty line alone proves nothing.
        // Lines gathered before the end are dropped.
        if (process.Ended()) return std::nullopt;
        answers.push_back(line);
    }
    hungAt(Clock::now() + kNever);
    return answers;
}

bool KilledGame::PlayUntil(const std::string& field, float seconds) {
    constexpr float kStep = 0.25f;
    for (float played = 0; played < seconds; played += kStep) {
        const auto answers = Ask(fmt::format("wait {}\nfield {}", kStep, field));
        if (!answers || answers->empty()) return false;
        // The field is asked for after the wait, so its value is the last line.
        if (answers->back() == "true") return true;
    }
    return false;
}

bool KilledGame::PlayUntil(const std::function<bool()>& done, Clock::duration within) {
    const Clock::time_point giveUp = Clock::now() + within;
    while (!done()) {
        if (Clock::now() >= giveUp || !Ask("wait 0.2")) return false;
    }
    return true;
}

void KillableServer::Start() {
    // Replacing the process kills and reaps the former one first, so its port can be taken again.
    process.emplace("ringcraft-server",
                    std::vector<std::string>{"--listen", fmt::format("127.0.0.1:{}", port), "--data", data.Path(),
                                             "--clock-ahead", std::to_string(clockAhead)});
    const std::string greeting = process->ReadLine();
    address = greeting.substr(greeting.find("http"));
    // With port 0 the system picks one. The greeting names it, and keeping it here makes the next
    // start use the same.
    port = std::stoi(address.substr(address.rfind(':') + 1));
}

std::vector<std::string> OfflineGame(const std::string& profile, std::optional<int> seed) {
    std::vector<std::string> arguments{"--headless", "--backend", "off"};
    if (seed) arguments.insert(arguments.end(), {"--seed", std::to_string(*seed)});
    arguments.insert(arguments.end(), {"--profile", profile, "--script", "-"});
    return arguments;
}

bool SetUpProfile(const std::vector<std::string>& arguments, const std::string& commands) {
    KilledGame game(arguments);
    const bool done = game.Ask(commands).has_value();
    // Waits for the stream to end, which lets the game leave by itself before the destructor kills
    // what remains.
    game.Ask("quit");
    return done;
}

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? engine::ParseInt(value).value_or(fallback) : fallback;
}

}  // namespace testing_support
