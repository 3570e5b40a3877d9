/*
 * Expansion is a recursion that appends finished objects to an output list. `ExpandList` resolves
 * entries that are variables and runs repeats, `ExpandOnce` tests the conditions, and `ExpandPart`
 * expands a part's file with its own arguments, then lays the entry's remaining keys over the
 * first object that results. Children go back through `ExpandList` into a list of their own.
 */
#include "engine/core/part_expander.h"

#include "engine/core/resources.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kDirectives{"use", "if", "unless"};
constexpr std::string_view kChildren = "children";

bool IsTrue(const Node& value) {
    // Text is true unless it is empty or "false", so "0" is true.
    if (value.IsScalar()) return !value.Text().empty() && value.Text() != "false";
    return !value.Items().empty();
}

Node Concatenate(const Node& first, const Node& second) {
    std::vector<Node> items(first.Items().begin(), first.Items().end());
    items.insert(items.end(), second.Items().begin(), second.Items().end());
    return Node::MakeList(std::move(items), first);
}

/// Maps merge key by key and children are added. Any other value is replaced.
Node Merge(const Node& base, const Node& overrides) {
    if (!base.IsMap() || !overrides.IsMap()) return overrides;
    // Merging {a: 1, b: 2} with {b: 3, c: 4} gives {a: 1, b: 3, c: 4}: base keys keep their place
    // and new ones follow.
    std::vector<Node::Entry> entries(base.Entries().begin(), base.Entries().end());
    for (const Node::Entry& entry : overrides.Entries()) {
        const auto existing = std::ranges::find(entries, entry.Name(), &Node::Entry::Name);
        if (existing == entries.end())
            entries.push_back(entry);
        else if (entry.Name() == kChildren)
            existing->value = Concatenate(existing->value, entry.value);
        else
            existing->value = Merge(existing->value, entry.value);
    }
    return Node::MakeMap(std::move(entries), overrides);
}

}  // namespace

PartExpander::PartExpander(World& world) : world(world), resources(world.Service<Resources>()) {
    for (const std::string& name : resources.ListFiles("constants", ".yaml")) {
        const Node file = resources.Yaml("constants/" + name + ".yaml");
        // A value is worked out with the constants set so far, so it can build only on earlier
        // entries and files.
        for (const Node::Entry& entry : file.Entries()) constants.Set(entry.Name(), constants.Substitute(entry.value));
    }
}

std::vector<Node> PartExpander::Expand(const Node& entries) {
    std::vector<Node> objects;
    ExpandList(entries, constants, objects);
    return objects;
}

void PartExpander::ExpandList(const Node& entries, const Variables& variables, std::vector<Node>& objects) {
    for (const Node& entry : entries.Items()) {
        // Caught per entry, so that the rest of the list is still expanded. Other kinds of
        // exception pass through.
        try {
            if (Variables::IsVariable(entry))
                ExpandList(variables.Substitute(entry), variables, objects);
            else
                variables.ForEachTurn(
                    entry, [&](const Node& once, const Variables& turn) { ExpandOnce(once, turn, objects); });
        } catch (const ContentError& error) {
            world.ReportError(error.what());
        }
    }
}

void PartExpander::ExpandOnce(const Node& entry, const Variables& variables, std::vector<Node>& objects) {
    if (!entry.IsMap()) entry.Fail("expected an object");
    // A missing `if` has to pass, hence the test for the key, while a missing `unless` counts as
    // false. Both come before `use`, so a skipped entry loads no part and a part that uses itself
    // can stop.
    if (entry.Has("if") && !IsTrue(variables.Substitute(entry["if"]))) return;
    if (IsTrue(variables.Substitute(entry["unless"]))) return;
    if (entry.Has("use"))
        ExpandPart(entry, variables, objects);
    else
        objects.push_back(ExpandKeys(entry, variables, {}));
}

void PartExpander::ExpandPart(const Node& entry, const Variables& variables, std::vector<Node>& objects) {
    const std::string name = variables.Substitute(entry["use"]).Text();
    const Node part = resources.Yaml("parts/" + name + ".yaml");
    if (!part) entry["use"].Fail("there is no part \"{}\"", name);
    if (part.IsMap()) part.AllowOnly({"params", "objects"});

    const Node parameters = part["params"];
    // Backed by the constants and not by the caller's variables, so a part sees the caller's
    // values only where they are passed as parameters.
    Variables arguments(&constants);
    for (const auto& [key, fallback] : parameters.Entries()) {
        const Node written = entry[key.Text()];
        const Node given = variables.Substitute(written);
        // A variable that yields nothing counts as not given, so an outer part can hand on an
        // optional parameter and the fallback still applies. A literal empty value counts as
        // given.
        const bool isGiven = entry.Has(key.Text()) && (given || !Variables::IsVariable(written));
        if (!isGiven && fallback.IsScalar() && fallback.Text() == "required")
            entry.Fail("the part \"{}\" needs \"{}\"", name, key.Text());
        // Fallbacks are worked out with the parameters handled before them, so the order of
        // `params` matters.
        arguments.Set(key.Text(), isGiven ? given : arguments.Substitute(fallback));
    }

    const std::size_t first = objects.size();
    ExpandList(part.IsMap() ? part.Required("objects") : part, arguments, objects);
    // The entry's keys win over the part's. They are dropped when the part yields no object.
    if (objects.size() > first) objects[first] = Merge(objects[first], ExpandKeys(entry, variables, parameters));
}

Node PartExpander::ExpandKeys(const Node& entry, const Variables& variables, const Node& parameters) {
    std::vector<Node::Entry> keys;
    for (const auto& [key, written] : entry.Entries()) {
        if (parameters.Has(key.Text()) || std::ranges::count(kDirectives, key.Text()) > 0) continue;
        if (key.Text() == kChildren) {
            std::vector<Node> children;
            ExpandList(written, variables, children);
            keys.push_back({key, Node::MakeList(std::move(children), written)});
        } else if (Node value = variables.Substitute(written); value || !Variables::IsVariable(written)) {
            // A key whose variable yields nothing is left out, so it cannot override the part's
            // value in `Merge`.
            keys.push_back({variables.Substitute(key), std::move(value)});
        }
    }
    return Node::MakeMap(std::move(keys), entry);
}

}  // namespace engine
