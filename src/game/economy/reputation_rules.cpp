/*
 * Loads the catalogue of reputation items, sorts it into ladders and answers what a level on a
 * ladder is worth and what comes next. Ladders and lookups hand out pointers into the catalogue's
 * list, which must stay in place and unchanged while they are in use.
 */
#include "game/economy/reputation_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/declare.h"
#include "engine/core/resources.h"

namespace game {

RC_RECORD(ReputationItem) {
    RC_FIELDS(itemName, cost, reputation, icon, special);
}

namespace {

constexpr std::string_view kCatalogueFile = "economy/reputation_items.yaml";

// In the order of Ladder, which indexes it. The first four are also the words that BuildLadders
// seeks in item names, so changing one changes both the level's tag and the sorting.
constexpr std::array<std::string_view, kLadderCount> kLevelTags{"Agent", "Social", "House", "Vehicle", "SpecialRep"};

struct Catalogue {
    explicit Catalogue(engine::World& world) {
        for (const engine::Node& row : world.Service<engine::Resources>().Yaml(kCatalogueFile).Items())
            items.push_back(engine::Decode<ReputationItem>(row, {world}));
    }

    engine::List<ReputationItem> items;
};

}  // namespace

const engine::List<ReputationItem>& ReputationCatalogue(engine::World& world) {
    return world.Service<Catalogue>().items;
}

const ReputationItem* FindReputationItem(engine::World& world, std::string_view name) {
    const engine::List<ReputationItem>& items = ReputationCatalogue(world);
    const auto found = std::ranges::find(items, name, &ReputationItem::itemName);
    return found == items.end() ? nullptr : &*found;
}

Ladders BuildLadders(const engine::List<ReputationItem>& catalogue) {
    Ladders ladders;
    for (const ReputationItem& item : catalogue) {
        if (item.special) {
            ladders[static_cast<size_t>(Ladder::Special)].push_back(&item);
            // The flag outranks the name: a special item stays off the other ladders even if its
            // name holds one of their words.
            continue;
        }
        // An item joins every ladder whose word its name holds.
        for (const Ladder ladder : {Ladder::Vehicle, Ladder::Agent, Ladder::Social, Ladder::House})
            if (item.itemName.find(LevelTagOf(ladder)) != std::string::npos)
                ladders[static_cast<size_t>(ladder)].push_back(&item);
    }
    return ladders;
}

Currency CurrencyOf(Ladder ladder) {
    switch (ladder) {
        case Ladder::Social: return Currency::Silver;
        case Ladder::House: return Currency::Blueprints;
        // Agent, Vehicle and Special are paid in Gold.
        default: return Currency::Gold;
    }
}

std::string_view LevelTagOf(Ladder ladder) {
    return kLevelTags[static_cast<size_t>(ladder)];
}

int ReputationUpTo(const engine::List<const ReputationItem*>& ladder, int level) {
    int total = 0;
    // Starts past the placeholder: with reputations 0, 10, 20 and 30, level 2 gives 30 and level 9
    // gives 60.
    for (int entry = 1; entry <= level && entry < ladder.Count(); ++entry) total += ladder[entry]->reputation;
    return total;
}

const ReputationItem* OfferedAt(const engine::List<const ReputationItem*>& ladder, int level) {
    // A ladder with just its placeholder has nothing to offer either.
    if (ladder.Count() < 2) return nullptr;
    // With 4 entries, level 0 gets entry 1, while level 3 gets entry 3, which is already bought;
    // AtTop tells the two cases apart.
    return ladder[std::clamp(level + 1, 1, ladder.Count() - 1)];
}

bool AtTop(const engine::List<const ReputationItem*>& ladder, int level) {
    return level + 1 >= ladder.Count();
}

int GearReputation(float reputation) {
    return static_cast<int>(std::nearbyint(reputation));
}

}  // namespace game
