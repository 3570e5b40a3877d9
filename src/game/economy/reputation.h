#pragma once

#include <algorithm>
#include <string_view>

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
            slot.Set(std::max(0, slot.Get() + amount));
    }

private:
    engine::Slot<int> slot;
};

}  // namespace game
