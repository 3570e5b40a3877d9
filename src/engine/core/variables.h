#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/node.h"

namespace engine {

/// The values that `$name` and `${...}` stand for at one place of a content file.
class Variables {
public:
    /// `outer` supplies the names that are not set here, and must outlive this.
    explicit Variables(const Variables* outer = nullptr) : outer(outer) {}

    void Set(std::string name, Node value) { values[std::move(name)] = std::move(value); }
    const Node* Find(std::string_view name) const;

    /// `node` with its variables replaced. A key or list item whose variable is null is left out, and a list that
    /// stands for a list item is spliced in unless it holds numbers.
    Node Substitute(const Node& node) const;

    /// Calls `visit` for each turn of an entry's `repeat` or `each`, with that turn's variables and the entry without
    /// those keys. An entry that has neither has one turn.
    void ForEachTurn(const Node& entry, const std::function<void(const Node&, const Variables&)>& visit) const;

    /// Whether `node` is a scalar of the form `$name`.
    static bool IsVariable(const Node& node);

private:
    Node SubstituteText(const Node& node) const;

    const Variables* outer;
    std::map<std::string, Node, std::less<>> values;
};

}  // namespace engine
