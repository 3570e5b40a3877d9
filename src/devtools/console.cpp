/*
 * Parses command lines, matches them to registered definitions and runs them over as many frames
 * as they need. Registration turns each usage string into name words, argument counts and choices,
 * which Start later checks a line against. A command that only needs one call ends inside Start;
 * one that sets a condition is kept, and Busy asks that condition once a frame until it holds.
 * Failures travel as exceptions to whoever called Start, Busy or Execute.
 */
#include "devtools/console.h"

#include <cctype>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace devtools {

using engine::Fail;
using engine::List;

namespace {

constexpr int kUnlimited = 1000;

struct Definition {
    std::string_view usage;
    void (*run)(Command&);
    /// The leading words that name the command.
    List<std::string> words;
    int fewestArguments = 0;
    int mostArguments = 0;
    /// For each argument, the words it may be, or none when it is free.
    List<List<std::string>> choices;
};

List<Definition>& Definitions() {
    // Built on first use, because RC_COMMAND registers during static initialisation, when the
    // order between source files is not fixed.
    static List<Definition> definitions;
    return definitions;
}

// The line tap "Big Button" 2 # note gives tap, Big Button (quoted) and 2. A # starts a comment
// only where a word would begin, so a#b stays one word.
List<Command::Word> SplitWords(std::string_view line) {
    List<Command::Word> words;
    while (!(line = engine::Trim(line)).empty() && !line.starts_with('#')) {
        const bool quoted = line.starts_with('"');
        // An unquoted last word runs to the end of the line; min turns "not found" into that
        // length, so npos below can only mean an unclosed quote.
        const std::size_t end = quoted ? line.find('"', 1) : std::min(line.find_first_of(" \t"), line.size());
        if (end == std::string_view::npos) Fail("a closing quote is missing");
        words.push_back({std::string(quoted ? line.substr(1, end - 1) : line.substr(0, end)), quoted});
        line.remove_prefix(quoted ? end + 1 : end);
    }
    return words;
}

/// The command that the most leading words name.
const Definition& DefinitionFor(const List<Command::Word>& words) {
    const Definition* best = nullptr;
    std::vector<std::string_view> similar;
    for (const Definition& candidate : Definitions()) {
        // Points at the first name word that the line does not match; the end means that the whole
        // name matched.
        const auto mismatch = std::ranges::mismatch(candidate.words, words, {}, {}, &Command::Word::text).in1;
        // A partly matched name is kept for the usage hint: "expect way" stops at the third word
        // of "expect way out" and is answered with its usage.
        if (mismatch != candidate.words.begin()) similar.push_back(candidate.usage);
        if (mismatch == candidate.words.end() && (!best || best->words.size() < candidate.words.size()))
            best = &candidate;
    }
    if (best) return *best;
    if (similar.empty()) Fail("unknown command \"{}\"", words[0].text);
    Fail("usage: {}", fmt::join(similar, " or "));
}

void FailOnErrors(engine::World& world) {
    const List<std::string> errors = world.TakeErrors();
    if (!errors.empty()) Fail("{}", errors.front());
}

}  // namespace

float Command::Number(int index) const {
    const std::optional<double> number = engine::ParseReal(Text(index));
    if (!number) Fail("expected a number, not \"{}\"", Text(index));
    return static_cast<float>(*number);
}

void Command::RunUntil(std::function<bool()> done, float seconds, std::string what) {
    const double deadline = world.Time().RealNow() + seconds;
    RunUntil([=, this] {
        // Asked before the deadline is checked, so a condition that comes true on the last frame
        // still succeeds.
        if (done()) return true;
        if (world.Time().RealNow() >= deadline)
            Fail("no {} after {} s (the scene is {})", what, seconds, world.SceneName());
        return false;
    });
}

void Command::RunFor(float seconds) {
    // Half a frame of slack keeps rounding from costing an extra frame: one second at 60 frames
    // ends on frame 60 even if the summed time falls just short.
    const double end = world.Time().RealNow() + seconds - kHeadlessFrameSeconds / 2.0;
    RunUntil([end, this] { return world.Time().RealNow() >= end; });
}

bool RegisterCommand(std::string_view usage, void (*run)(Command&)) {
    Definition definition{usage, run};
    for (const std::string& word : engine::Split(usage, ' ')) {
        // Lower-case words belong to the name only until the first argument. "until text TEXT
        // SECONDS" gives the name "until text" and exactly two arguments.
        if (definition.mostArguments == 0 && std::ranges::all_of(word, [](char c) { return std::islower(c); })) {
            definition.words.push_back(word);
            continue;
        }
        const bool repeats = engine::Contains(word, "...");
        const bool optional = word == "..." || (word.starts_with('[') && word.ends_with(']'));
        definition.choices.push_back(engine::Contains(word, "|") ? List<std::string>(engine::Split(word, '|'))
                                                                 : List<std::string>{});
        // A bare "..." adds nothing to the minimum, whereas TEXT... still needs one word.
        definition.fewestArguments += optional ? 0 : 1;
        definition.mostArguments += repeats ? kUnlimited : 1;
    }
    Definitions().push_back(std::move(definition));
    // The value only lets RC_COMMAND register through the initialiser of a static constant.
    return true;
}

Console::Console(engine::World& world, std::function<void(std::string_view)> answer)
    : world(world), answer(std::move(answer)) {}

void Console::Start(std::string_view line) {
    // Drops an unfinished command before parsing, so even a line that fails leaves nothing
    // running.
    current.reset();
    List<Command::Word> words = SplitWords(line);
    if (words.empty()) return;
    const Definition& definition = DefinitionFor(words);
    words.erase(words.begin(), words.begin() + definition.words.Count());
    if (words.Count() < definition.fewestArguments || words.Count() > definition.mostArguments)
        Fail("usage: {}", definition.usage);
    // Stops at the shorter list: optional arguments may be absent, and repeated ones beyond the
    // usage have no choices to check.
    for (int i = 0; i < std::min(words.Count(), definition.choices.Count()); ++i)
        if (!definition.choices[i].empty() && !definition.choices[i].Contains(words[i].text))
            Fail("usage: {}", definition.usage);

    auto command = std::make_unique<Command>(world, std::move(words), answer);
    definition.run(*command);
    // The command lives on the heap because its condition may hold a reference to it; moving the
    // pointer keeps that address valid.
    if (command->pending) current = std::move(command);
}

bool Console::Busy() {
    // Taken out while it is asked, so that a command that fails is over.
    std::unique_ptr<Command> command = std::move(current);
    if (command && !command->pending()) current = std::move(command);
    return current != nullptr;
}

void Console::Execute(std::string_view line, const std::function<void()>& runFrame) {
    Start(line);
    FailOnErrors(world);
    while (!world.QuitRequested() && Busy()) {
        runFrame();
        // Checked before Busy is asked again, so an error in the frame that would have finished
        // the command still fails it.
        FailOnErrors(world);
    }
}

void StepHeadless(engine::World& world) {
    using Milliseconds = std::chrono::duration<float, std::milli>;
    // The sleep only lets real time pass; the world advances by the same 1/60 s with or without
    // it.
    if (world.NeedsRealTime()) std::this_thread::sleep_for(Milliseconds(kHeadlessFrameSeconds * 1000.0f));
    world.Step(kHeadlessFrameSeconds);
}

}  // namespace devtools
