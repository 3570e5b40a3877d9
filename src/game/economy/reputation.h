#pragma once

#include <algorithm>
#include <string_view>

#include "engine/core/math.h"
#include "game/fighter/fighter_file.h"

namespace game {

/// The reputation that a career fighter has earned in bouts, kept in its save file. The career hub adds its gear,
/// ladders and special items to it for the total.
class EarnedReputation {
public:
    EarnedReputation(engine::Storage& stores, std::string_view fighter)
        : slot(FighterFile(stores, fighter)[fighter_tag::kReputation]) {}

    bool Exists() const { return slot.Exists(); }
    int Get() const { return slot.Get(); }

    /// A gain is added whole, and starts the record if there is none; a loss takes it no lower than 0.
    void Change(int amount) const {
        if (amount >= 0)
            slot.Add(amount);
        else
            slot.Set(std::max(0, engine::SaturatingAdd(slot.Get(), amount)));
    }

private:
    engine::Slot<int> slot;
};

/// A career fighter's levels on the reputation ladders, by the ladder's tag; a tag is absent until the first purchase
/// on its ladder. The cloud save does not carry it.
inline engine::SaveFile ReputationLevelsFile(engine::Storage& stores, std::string_view fighter) {
    return stores.Saves().File(std::string(fighter) + "_ReputationItems.txt");
}

/// The special items granted by name, beyond those of the catalogue: "ReputationItem0" to "ReputationItem98", each with
/// its reputation under the same tag and the suffix.
inline constexpr int kGrantedItemSlots = 99;
inline std::string GrantedItemTag(int slot) {
    return "ReputationItem" + std::to_string(slot);
}

}  // namespace game
