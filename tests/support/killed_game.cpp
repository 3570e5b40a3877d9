#include "support/killed_game.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/text.h"

namespace testing_support {

namespace {
constexpr std::string_view kEndOfAnswer = "end of answer";
}

KilledGame::KilledGame(std::vector<std::string> arguments)
    : process("ringcraft", std::move(arguments)), deadline(Clock::now() + kLongestLife), killer([this] {
          std::unique_lock lock(mutex);
          while (!over && Clock::now() < deadline) moved.wait_until(lock, deadline);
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
    process.Write(commands + "\nget plain KillTestEnd\n");
    std::vector<std::string> answers;
    for (std::string line = process.ReadLine(); line != kEndOfAnswer; line = process.ReadLine()) {
        if (process.Ended()) return std::nullopt;
        answers.push_back(line);
    }
    return answers;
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
    game.Ask("quit");
    return done;
}

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? engine::ParseInt(value).value_or(fallback) : fallback;
}

}  // namespace testing_support
