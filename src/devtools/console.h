#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/world.h"

namespace devtools {

/// One command line being carried out. A command that cannot be carried out calls `engine::Fail`.
class Command {
public:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    Command(engine::World& world, engine::List<Word> arguments, std::function<void(std::string_view)> answer)
        : world(world), arguments(std::move(arguments)), Answer(std::move(answer)) {}

    /// The arguments that follow the command's own words.
    const std::string& Text(int index) const { return arguments[index].text; }
    float Number(int index) const;

    /// Keeps the command going: `done` is asked now and after every frame until it says true. It may fail.
    void RunUntil(std::function<bool()> done) { pending = std::move(done); }
    /// The same, failing with "no WHAT after N s" once `seconds` of unscaled time have passed.
    void RunUntil(std::function<bool()> done, float seconds, std::string what);
    void RunFor(float seconds);

    engine::World& world;
    const engine::List<Word> arguments;
    /// Writes one line of the answer.
    const std::function<void(std::string_view)> Answer;

private:
    friend class Console;

    std::function<bool()> pending;
};

/// `usage` gives the command's own words in lower case and then its arguments, as in "until text TEXT SECONDS". An
/// argument is in capitals or a choice ("on|off"); brackets mark it optional, and "..." lets it repeat.
bool RegisterCommand(std::string_view usage, void (*run)(Command&));

/// Carries out command lines on a world, one at a time. Whoever owns it steps the world while it is busy.
class Console {
public:
    Console(engine::World& world, std::function<void(std::string_view)> answer);

    /// Begins a line. Throws `engine::StepError` when the command is unknown, malformed or fails.
    void Start(std::string_view line);
    /// Whether the last command needs another frame. Ask once a frame; it throws when the command fails.
    bool Busy();

    /// Carries out a line to its end, calling `runFrame` as often as it needs. An error in any step fails it.
    void Execute(std::string_view line, const std::function<void()>& runFrame);

private:
    engine::World& world;
    std::function<void(std::string_view)> answer;
    std::unique_ptr<Command> current;
};

inline constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

/// The finger of the console's touches, clear of the numbers that scripts give their own.
inline constexpr int kConsoleFinger = 100;

/// Runs one fixed frame as fast as it goes, but gives work outside the frame the real time that it needs.
void StepHeadless(engine::World& world);

}  // namespace devtools

/// Defines a console command, with `command` in scope: `RC_COMMAND(Wait, "wait SECONDS") { ... }`.
#define RC_COMMAND(name, usage)                                                                            \
    static void name##Command(::devtools::Command& command);                                               \
    [[maybe_unused]] static const bool kCommand##name = ::devtools::RegisterCommand(usage, name##Command); \
    static void name##Command([[maybe_unused]] ::devtools::Command& command)
