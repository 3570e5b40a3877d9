/*
 * Replaces variables in a tree of nodes with values from nested scopes. Substitute walks lists and
 * maps and passes scalars to SubstituteText, where a lone $name yields the variable's whole node
 * and ${...} is worked out into text by Interpolate. Repeating list entries go through
 * ForEachTurn, which opens a scope for each turn and calls back with it. A scope points to its
 * outer one, which must outlive it.
 */
#include "engine/core/variables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/core/text.h"

namespace engine {
namespace {

bool IsNameCharacter(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsName(std::string_view text) {
    return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, IsNameCharacter);
}

bool Repeats(const Node& entry) {
    // "repeat" counts only with a scalar; with a list or map it is an ordinary key.
    return entry.Has("each") || entry["repeat"].IsScalar();
}

/// A vector or a colour is one value, however it is written.
bool IsSpliced(const Node& list) {
    if (!list.IsList()) return false;
    const std::span<const Node> items = list.Items();
    // The last item decides: [1, 2, 3] ends in a number and stays one value, while [bat, rat] and
    // an empty list are spliced.
    return items.empty() || !items.back().IsScalar() || !ParseReal(items.back().Text());
}

/// Works out the inside of `${...}` by recursive descent.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables, const Node& place)
        : rest(text), variables(variables), place(place) {}

    /// Nothing when a variable is not defined.
    std::optional<double> Evaluate() {
        // Text left over after the sum is a fault, as in "2 3", where Sum stops after the 2. An
        // undefined variable does not stop the parse, so such faults are reported even when a
        // variable is missing.
        const double value = Sum();
        if (!Trim(rest).empty()) place.Fail("cannot work out \"{}\"", place.Text());
        return complete ? std::optional(value) : std::nullopt;
    }

private:
    bool Take(char symbol) {
        // The text is trimmed even when the symbol does not match; Operand relies on this to find
        // its word at the very start.
        rest = Trim(rest);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    double Sum() {
        // Folding in a loop groups from the left, so 7 - 2 - 1 is 4. Taking whole products binds
        // them tighter: 2 + 3 * 4 adds 12 to 2.
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        // The remainder takes the sign of the left side, so -7 % 3 is -1.
        for (double value = Operand();;) {
            if (Take('*'))
                value *= Operand();
            else if (Take('/'))
                value /= Operand();
            else if (Take('%'))
                value = std::fmod(value, Operand());
            else
                return value;
        }
    }

    double Operand() {
        // The sign belongs to the operand alone, which also allows 2 - -3.
        if (Take('-')) return -Operand();
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) place.Fail("a \")\" is missing in \"{}\"", place.Text());
            return value;
        }
        // Dots are included so that "2.5" is read as one word. A word that is no name is then
        // converted as a number.
        const auto end = std::ranges::find_if_not(rest, [](char c) { return IsNameCharacter(c) || c == '.'; });
        const std::string_view word(rest.begin(), end);
        rest.remove_prefix(word.size());
        if (!IsName(word)) return Node::MakeText(std::string(word), place).As<double>();
        const Node* value = variables.Find(word);
        // Once false, this stays false, and Evaluate returns nothing whatever the sum came to.
        complete = complete && value;
        return value ? value->As<double>() : 1.0;
    }

    std::string_view rest;
    const Variables& variables;
    const Node& place;
    bool complete = true;
};

std::optional<std::string> Interpolate(std::string_view inside, const Variables& variables, const Node& place) {
    // A bare name is inserted as text and need not be a number. With blanks, as in "${ hp }", it
    // counts as arithmetic and must be one.
    if (IsName(inside)) {
        const Node* value = variables.Find(inside);
        return value ? std::optional(value->Text()) : std::nullopt;
    }
    const std::optional<double> number = Arithmetic(inside, variables, place).Evaluate();
    // Nine digits hide binary rounding, so 0.1 + 0.2 is written as 0.3. Adding zero removes the
    // sign of a negative zero.
    return number ? std::optional(fmt::format("{:.9g}", *number + 0.0)) : std::nullopt;
}

}  // namespace

const Node* Variables::Find(std::string_view name) const {
    // An inner value hides an outer one of the same name.
    if (const auto found = values.find(name); found != values.end()) return &found->second;
    return outer ? outer->Find(name) : nullptr;
}

bool Variables::IsVariable(const Node& node) {
    // The whole text must be the name: "$hp" is a variable, but "$hp/2" is plain text.
    return node.IsScalar() && node.Text().starts_with('$') && IsName(std::string_view(node.Text()).substr(1));
}

Node Variables::Substitute(const Node& node) const {
    if (node.IsScalar()) return SubstituteText(node);
    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.Items()) {
            // Only entries of a list repeat; elsewhere in the tree, a map with these keys is
            // substituted like any other.
            if (Repeats(item)) {
                ForEachTurn(item,
                            [&](const Node& once, const Variables& turn) { items.push_back(turn.Substitute(once)); });
                continue;
            }
            const Node value = Substitute(item);
            // Splicing needs a lone $name in the list: if $more is [b, c], then [a, $more] becomes
            // [a, b, c], while a list written out in place stays nested.
            if (IsVariable(item) && (value.IsNull() || IsSpliced(value)))
                items.insert(items.end(), value.Items().begin(), value.Items().end());
            else
                items.push_back(value);
        }
        return Node::MakeList(std::move(items), node);
    }
    if (node.IsMap()) {
        // A key whose value is a lone $name is left out when the variable's value tests false,
        // whereas an empty value written directly is kept.
        std::vector<Node::Entry> entries;
        for (const auto& [key, written] : node.Entries())
            if (Node value = Substitute(written); value || !IsVariable(written))
                entries.push_back({Substitute(key), std::move(value)});
        return Node::MakeMap(std::move(entries), node);
    }
    return node;
}

void Variables::ForEachTurn(const Node& entry, const std::function<void(const Node&, const Variables&)>& visit) const {
    // An entry that does not repeat is visited once in this scope, so callers need not tell the
    // two kinds apart.
    if (!Repeats(entry)) return visit(entry, *this);
    std::vector<Node::Entry> keys(entry.Entries().begin(), entry.Entries().end());
    // Without these keys, the copy no longer counts as repeating when it is visited. Its other
    // values are still unsubstituted, which is left to the visitor.
    std::erase_if(keys, [](const Node::Entry& key) { return key.Name() == "each" || key.Name() == "repeat"; });
    const Node once = Node::MakeMap(std::move(keys), entry);

    const bool isTable = entry.Has("each");
    // The rows are copied because the substituted list is a temporary. Rows and count are worked
    // out in this scope, before any turn exists; "each" wins over "repeat", and a count of zero or
    // less gives no turns.
    const std::vector<Node> rows = Substitute(entry["each"]).Items();
    const int count = isTable ? static_cast<int>(rows.size()) : Substitute(entry["repeat"]).As<int>();
    for (int i = 0; i < count; ++i) {
        // The scope lives for one turn, so the visitor must not keep it. A first row {name: bat,
        // hp: 3} defines i as 0, n as 1, item as the row, name as bat and hp as 3.
        Variables turn(this);
        turn.Set("i", Node::MakeText(std::to_string(i), entry));
        turn.Set("n", Node::MakeText(std::to_string(i + 1), entry));
        if (isTable) turn.Set("item", rows[i]);
        if (isTable && rows[i].IsMap())
            for (const Node::Entry& column : rows[i].Entries()) turn.Set(column.Name(), column.value);
        visit(once, turn);
    }
}

Node Variables::SubstituteText(const Node& node) const {
    std::string_view rest = node.Text();
    if (IsVariable(node)) {
        // The node itself is returned, so a variable can stand for a list or map as well as for
        // text.
        if (const Node* value = Find(rest.substr(1))) return *value;
        node.Fail("there is no variable {}", rest);
    }
    if (!Contains(rest, "${")) return node;

    std::string text;
    for (std::size_t open; (open = rest.find("${")) != std::string_view::npos;) {
        // The first closing brace ends the expression, so these cannot be nested.
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) node.Fail("a \"}}\" is missing in \"{}\"", node.Text());
        // `written` includes its three marking characters: with base at 5, "hp ${base*2}!" passes
        // on "base*2" and becomes "hp 10!". The search goes on behind the brace, so inserted text
        // is not expanded again.
        const std::string_view written = rest.substr(open, close - open + 1);
        const std::optional<std::string> value = Interpolate(written.substr(2, written.size() - 3), *this, node);
        if (!value) node.Fail("{} names a variable that does not exist", written);
        text.append(rest.substr(0, open)).append(*value);
        rest.remove_prefix(close + 1);
    }
    return Node::MakeText(text.append(rest), node);
}

}  // namespace engine
