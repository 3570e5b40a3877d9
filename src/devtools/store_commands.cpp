#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "devtools/console.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"

namespace devtools {
namespace {

using engine::StoredValue;
using engine::StoreKind;

constexpr std::string_view kAbsent = "absent";

engine::Store& StoreOf(const Command& command) {
    for (const StoreKind kind : {StoreKind::Obscured, StoreKind::Plain, StoreKind::Saves})
        if (engine::StoreName(kind) == command.Text(0)) return command.world.Service<engine::Storage>().Of(kind);
    engine::Fail("no store \"{}\": it is obscured, plain or saves", command.Text(0));
}

StoredValue ValueOf(const Command::Word& word) {
    if (word.quoted) return word.text;
    if (const std::optional<int> integer = engine::ParseInt(word.text)) return *integer;
    const std::optional<double> real = engine::ParseReal(word.text);
    if (real && word.text.find_first_of(".eE") != std::string::npos) return static_cast<float>(*real);
    engine::Fail("{} is no value: write 12, 1.5 or \"text\"", word.text);
}

std::string Shown(const StoredValue* value) {
    return value ? std::visit([](const auto& held) { return fmt::to_string(held); }, *value) : std::string(kAbsent);
}

/// As the failure of an expectation shows it: a text in quotes, so that "2.5" and 2.5 look as different as they are.
std::string Described(const StoredValue* value) {
    return value && std::holds_alternative<std::string>(*value) ? fmt::format("\"{}\"", Shown(value)) : Shown(value);
}

/// 240 and 240.0 are the same number, but neither is the text "240".
bool Matches(const StoredValue& value, const StoredValue& expected) {
    if (value.index() == expected.index()) return value == expected;
    return engine::ValueAs<float>(value) == engine::ValueAs<float>(expected);
}

}  // namespace

RC_COMMAND(Get, "get STORE KEY") {
    command.Answer(Shown(StoreOf(command).FindValue(command.Text(1))));
}

RC_COMMAND(Set, "set STORE KEY VALUE") {
    StoreOf(command).SetValue(command.Text(1), ValueOf(command.arguments[2]));
}

RC_COMMAND(Delete, "delete STORE KEY") {
    StoreOf(command).Delete(command.Text(1));
}

/// Waits, playing no frame, until the disk holds every write committed so far, so that a game killed from then on
/// keeps them. The disk keeps its own real-time pace, so SECONDS are of real time.
RC_COMMAND(UntilStored, "until stored SECONDS") {
    const engine::Storage& stores = command.world.Service<engine::Storage>();
    const std::uint64_t committed = stores.CommitNumber() - 1;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<float>(command.Number(0));
    while (!stores.IsStored(committed)) {
        if (std::chrono::steady_clock::now() > giveUp) engine::Fail("the disk had not stored commit {}", committed);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

RC_COMMAND(ExpectStored, "expect STORE KEY VALUE") {
    const StoredValue* value = StoreOf(command).FindValue(command.Text(1));
    const Command::Word& expected = command.arguments[2];
    const bool expectsNone = !expected.quoted && expected.text == kAbsent;
    if (expectsNone ? !value : value && Matches(*value, ValueOf(expected))) return;
    engine::Fail("{} is {}, not {}", command.Text(1), Described(value),
                 expected.quoted ? fmt::format("\"{}\"", expected.text) : expected.text);
}

RC_COMMAND(ExpectNoDebt, "expect no debt") {
    engine::Storage& stores = command.world.Service<engine::Storage>();
    engine::List<std::string> debts;
    const auto check = [&](const engine::Store& store, const std::string& key) {
        if (const std::optional<int> balance = store.Find<int>(key); balance && *balance < 0)
            debts.push_back(fmt::format("{} is {}", key, *balance));
    };
    // The wallet's keys, and the copies of balances that fighters' files hold.
    for (int index = 0; index <= static_cast<int>(game::Currency::MultiplayerAbillityPoints); ++index) {
        const std::string name(game::NameOf(static_cast<game::Currency>(index)));
        check(stores.Obscured(), name);
        for (const std::string& key : stores.Saves().Keys())
            if (key.ends_with(std::string(engine::kTagSeparator) + name)) check(stores.Saves(), key);
    }
    check(stores.Obscured(), std::string(game::kCoins.name));
    for (const std::string& key : stores.Obscured().Keys("PermanentBoost")) check(stores.Obscured(), key);
    if (!debts.empty()) engine::Fail("below zero: {}", fmt::join(debts, ", "));
}

}  // namespace devtools
