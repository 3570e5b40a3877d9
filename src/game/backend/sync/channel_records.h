#pragma once

#include <string_view>

#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/storage/storage.h"

// The translation between the stores and each channel's JSON. A record has the same shape in both directions. A
// Restore function answers false, having written nothing, if what it is given is not its record.
namespace game {

struct FighterStats;

engine::Json CurrenciesRecord(engine::World& world);
bool RestoreCurrencies(engine::World& world, const engine::Json& record);

engine::Json FightersRecord(engine::World& world);
bool RestoreFighters(engine::World& world, const engine::Json& record);

engine::Json EquipmentRecord(engine::World& world);
bool RestoreEquipment(engine::World& world, const engine::Json& record);

/// Unlike the others, this record is a whole row: each of its four members travels as a field of its own.
engine::Json FacilitiesRecord(engine::World& world);
bool RestoreFacilities(engine::World& world, const engine::Json& record);

/// The templates of the fighters in the roster, in catalogue order.
std::vector<const FighterStats*> OwnedFighterTemplates(engine::World& world);

/// Whether a name from a reply may become part of a save address. The address's own separator begins with a '?', so a
/// name holding one could, beside another part, split its address elsewhere; no name of the game's holds one.
inline bool IsSafeSaveName(std::string_view name) {
    return !name.empty() && name.find(engine::kTagSeparator.front()) == std::string_view::npos;
}

/// Calls `visit(name, value)` for each member of `map` that has a safe name. Anything but an object has none.
void ForEachNamed(const engine::Json& map, const auto& visit) {
    if (!map.is_object()) return;
    for (const auto& [name, value] : map.items())
        if (IsSafeSaveName(name)) visit(name, value);
}

}  // namespace game
