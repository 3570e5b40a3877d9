/*
 * Holds a store's entries in one sorted map in memory and answers reads from it. Writes and
 * deletions also append rows to `changes`, while Restore fills the map without adding any. Keys
 * from callers and prefixes pass through Canonical first, so a derived class can change the
 * spelling in one place.
 */
#include "engine/storage/store.h"

#include <algorithm>

namespace engine {

std::string_view StoreName(StoreKind kind) {
    if (kind == StoreKind::Obscured) return "obscured";
    return kind == StoreKind::Plain ? "plain" : "saves";
}

bool Store::Has(std::string_view key) const {
    return FindValue(key) != nullptr;
}

const StoredValue* Store::FindValue(std::string_view key) const {
    const auto found = entries.find(Canonical(key));
    return found == entries.end() ? nullptr : &found->second.value;
}

void Store::SetValue(std::string_view key, StoredValue value) {
    auto [place, added] = entries.try_emplace(Canonical(key));
    Entry& entry = place->second;
    if (!added && entry.value == value) return;
    // An overwritten key keeps its number, but one deleted and written again gets a new one: after
    // a, b, a the numbers are 1 and 2, and deleting and rewriting a gives it 3.
    if (added) entry.order = ++lastOrder;
    entry.value = value;
    ++revision;
    changes.push_back({kind, place->first, std::move(value), entry.order});
}

void Store::Delete(std::string_view key) {
    std::string canonical = Canonical(key);
    if (entries.erase(canonical) == 0) return;
    ++revision;
    changes.push_back({kind, std::move(canonical)});
}

void Store::DeleteAll() {
    for (const auto& [key, entry] : entries) changes.push_back({kind, key});
    entries.clear();
    ++revision;
}

std::vector<std::string> Store::Keys(std::string_view prefix) const {
    const std::string start = Canonical(prefix);
    std::map<std::int64_t, std::string_view> byOrder;
    for (auto at = entries.lower_bound(start); at != entries.end() && at->first.starts_with(start); ++at)
        byOrder.emplace(at->second.order, at->first);

    std::vector<std::string> keys;
    keys.reserve(byOrder.size());
    for (const auto& [order, key] : byOrder) keys.emplace_back(key);
    return keys;
}

bool Store::HasKeyWithPrefix(std::string_view prefix) const {
    const std::string start = Canonical(prefix);
    const auto first = entries.lower_bound(start);
    return first != entries.end() && first->first.starts_with(start);
}

// `row` must carry a value, and its key is used as it stands. Raising `lastOrder` makes keys added
// later sort after the restored ones.
void Store::Restore(StoreChange row) {
    lastOrder = std::max(lastOrder, row.order);
    entries[std::move(row.key)] = {std::move(*row.value), row.order};
    ++revision;
}

}  // namespace engine
