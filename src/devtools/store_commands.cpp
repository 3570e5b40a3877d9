#include <fmt/format.h>

#include "devtools/console.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/storage/storage.h"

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

RC_COMMAND(ExpectStored, "expect STORE KEY VALUE") {
    const StoredValue* value = StoreOf(command).FindValue(command.Text(1));
    const Command::Word& expected = command.arguments[2];
    const bool expectsNone = !expected.quoted && expected.text == kAbsent;
    if (expectsNone ? !value : value && Matches(*value, ValueOf(expected))) return;
    engine::Fail("{} is {}, not {}", command.Text(1), Described(value),
                 expected.quoted ? fmt::format("\"{}\"", expected.text) : expected.text);
}

}  // namespace devtools
