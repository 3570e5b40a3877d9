/*
 * Keeps owned items in a save file for each kind, and in a further one for each fighter whose save
 * name is given. `List` builds the file name, and the other methods read or write through it.
 */
#include "game/appearance/owned_items.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

engine::SaveFile OwnedItems::List(ItemKind kind, std::string_view fighter) const {
    return stores->Saves().File(fmt::format("{}{}.txt", InfoOf(kind).list, fighter));
}

// The name is both key and value, because `Lists` looks for the key and `Owns` compares the value.
void OwnedItems::Add(ItemKind kind, std::string_view item, std::string_view fighter) const {
    if (!item.empty()) List(kind, fighter).Set(item, item);
}

bool OwnedItems::Lists(ItemKind kind, std::string_view item, std::string_view fighter) const {
    return List(kind, fighter).Has(item);
}

bool OwnedItems::Owns(ItemKind kind, std::string_view item) const {
    return List(kind).Find<std::string>(item) == item;
}

bool OwnedItems::OwnsGear(std::string_view item, std::string_view fighter) const {
    return std::ranges::any_of(std::array{ItemKind::Gloves, ItemKind::Shorts},
                               [&](ItemKind kind) { return Lists(kind, item) || Lists(kind, item, fighter); });
}

// `OwnsGear` searches both kinds, so the crossing does not matter to it.
void OwnedItems::GiveWornGear(std::string_view fighter, std::string_view gloves, std::string_view shorts) const {
    Add(ItemKind::Gloves, shorts, fighter);
    Add(ItemKind::Shorts, gloves, fighter);
}

}  // namespace game
