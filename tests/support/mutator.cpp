/*
 * Turns good input into damaged input, with each choice drawn from one seeded generator. Mutate
 * chains its changes, each working on the result of the last, and leans three to one towards
 * ChangeJson, which falls back on ChangeBytes when the text no longer parses. DamageForm applies
 * the same damage to names and values. The order of the draws is part of what a seed means, so
 * adding or moving one changes every case after it.
 */
#include "support/mutator.h"

#include <vector>

#include "engine/json/json.h"
#include "support/killed_game.h"

namespace testing_support {
namespace {

using engine::Json;

/// What a broken or hostile peer might put where a value belongs.
Json OddValue(engine::Random& random) {
    switch (random.Int(0, 20)) {
        case 0: return -1;
        // Written as a subtraction because 2147483648 does not fit an int, so the lowest one has
        // no literal.
        case 1: return -2147483647 - 1;
        case 2: return 2147483647;
        case 3: return 4294967296LL;
        case 4: return -1e99;
        case 5: return 1e99;
        case 6: return 0.5;
        case 7: return "";
        case 8: return "No records";
        case 9: return "Saved";
        // The length keeps the zero byte inside; without it the string would end after the first
        // letter.
        case 10: return std::string("a\0b", 3);
        case 11: return std::string(70'000, 'x');
        case 12: return "../../x?tag=y";
        case 13: return Json::array();
        case 14: return Json::object();
        case 15: return nullptr;
        case 16: return random.Int(0, 2) == 1;
        case 17: return Json::parse("[[[[[[[[1]]]]]]]]");
        case 18: return "-5";
        default: return random.Int(-3, 3);
    }
}

// Lists the value itself, then all below it. The pointers hold only until the tree changes shape,
// so a caller may make one change and must then collect again.
void Collect(Json& json, std::vector<Json*>& nodes) {
    nodes.push_back(&json);
    if (json.is_structured())
        for (Json& child : json) Collect(child, nodes);
}

}  // namespace

std::string Mutator::Mutate(const std::string& text) {
    std::string changed = text;
    for (int change = random.Int(1, 4); change > 0; --change)
        changed = random.Real() < 0.75f ? ChangeJson(changed) : ChangeBytes(std::move(changed));
    return changed;
}

std::string Mutator::ChangeJson(const std::string& text) {
    std::optional<Json> parsed = engine::ParseJson(text);
    if (!parsed) return ChangeBytes(text);
    std::vector<Json*> nodes;
    Collect(*parsed, nodes);
    Json& node = *random.Pick(nodes);
    if (node.is_object() && !node.empty() && random.Real() < 0.3f) {
        // A member goes, or comes back under another name.
        auto member = std::next(node.begin(), random.Int(0, static_cast<int>(node.size())));
        // Value and key are copied because erasing the member ends the iterator.
        Json value = *member;
        const std::string key = member.key();  // NOLINT(performance-unnecessary-copy-initialization): erased next
        node.erase(key);
        // Half the time the member stays gone; otherwise it returns under either name with equal
        // chance, replacing a member already there.
        if (random.Real() < 0.5f) node[random.Real() < 0.5f ? key + "?tag=x" : std::string()] = value;
    } else {
        // The node may be the root, and then the whole text becomes this one value.
        node = OddValue(random);
    }
    return engine::JsonText(*parsed);
}

std::string Mutator::ChangeBytes(std::string bytes) {
    // From 0 up to and including the size, so that an insertion can also land at the end, and an
    // empty text gives 0.
    const auto at = [&] { return static_cast<std::size_t>(random.Int(0, static_cast<int>(bytes.size()) + 1)); };
    switch (random.Int(0, 5)) {
        case 0: return bytes.substr(0, at());
        case 1:
            // The remainder brings the position past the end back to the start: in four bytes, 4
            // flips a bit of byte 0.
            if (!bytes.empty()) bytes[at() % bytes.size()] ^= static_cast<char>(1 << random.Int(0, 8));
            return bytes;
        case 2: return bytes.insert(at(), 1, '\0');
        case 3:
            return bytes.insert(at(), random.Pick(std::vector<std::string>{"[", "]", "{", "}", "\"", ",", "\\u0000"}));
        default: {
            const std::size_t from = at();
            // Repeats up to 63 bytes elsewhere in the text: with "abcdef", three bytes from 2 put
            // in at 0 give "cdeabcdef".
            return bytes.insert(at(), bytes.substr(from, static_cast<std::size_t>(random.Int(0, 64))));
        }
    }
}

engine::Form Mutator::DamageForm(engine::Form form) {
    // An empty form has no field to pick, so it gains one instead.
    if (form.empty()) return {{Mutate("extra"), Mutate("{}")}};
    const int field = random.Int(0, static_cast<int>(form.size()));
    switch (random.Int(0, 6)) {
        case 0: form.erase(form.begin() + field); break;
        case 1: form.push_back(form[field]); break;
        case 2: form.push_back({Mutate("extra"), Mutate("{}")}); break;
        case 3: form[field].name = Mutate(form[field].name); break;
        // Draws 4 and 5 both land here, so a value is damaged in two cases of six.
        default: form[field].value = Mutate(form[field].value); break;
    }
    return form;
}

std::uint64_t FuzzSeed(int param) {
    constexpr std::uint64_t kSeedsPerRun = 1000;
    // Case 7 with the variable at 2 gives 2007. Runs stay apart as long as `param` is below 1000.
    return static_cast<std::uint64_t>(param) +
           kSeedsPerRun * static_cast<std::uint64_t>(Setting("RINGCRAFT_FUZZ_SEED", 0));
}

}  // namespace testing_support
