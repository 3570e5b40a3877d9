#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "game/economy/wallet.h"

namespace engine {
class World;
}

/// The reputation ladders of the career hub: sequences of items bought in order, each adding to the fighter's
/// reputation, which opens the title bouts.
namespace game {

enum class Ladder { Agent, Social, House, Vehicle, Special };
inline constexpr int kLadderCount = 5;

/// One item of the catalogue, content/economy/reputation_items.yaml.
struct ReputationItem {
    /// Holds the word of its ladder ("Agent", "Social", "House" or "Vehicle"); a special item's name is also its tag in
    /// the fighter's file of special items.
    std::string itemName;
    int cost = 0;
    int reputation = 0;
    /// A glyph of the icon font.
    std::string icon;
    /// On the fifth ladder, of the items that a fighter is granted.
    bool special = false;
};

/// The catalogue in its order.
const engine::List<ReputationItem>& ReputationCatalogue(engine::World& world);
/// Empty when the catalogue has no item of that name.
const ReputationItem* FindReputationItem(engine::World& world, std::string_view name);

/// Each ladder's items in the catalogue's order. Entry 0 of each is a placeholder, never sold; a fighter at level L has
/// bought entries 1 to L, and is offered entry L + 1.
using Ladders = std::array<engine::List<const ReputationItem*>, kLadderCount>;
Ladders BuildLadders(const engine::List<ReputationItem>& catalogue);

/// What a ladder's items cost, and the tag of the fighter's level on it.
Currency CurrencyOf(Ladder ladder);
std::string_view LevelTagOf(Ladder ladder);

/// What entries 1 to `level` add; entries past the end add nothing.
int ReputationUpTo(const engine::List<const ReputationItem*>& ladder, int level);

/// The item offered at `level`: the next one, or the last once the top is reached. Empty for a ladder with no item.
const ReputationItem* OfferedAt(const engine::List<const ReputationItem*>& ladder, int level);
bool AtTop(const engine::List<const ReputationItem*>& ladder, int level);

/// The reputation of a piece of gear, to the nearest whole number, halves to even.
int GearReputation(float reputation);

}  // namespace game
