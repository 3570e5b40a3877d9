/*
 * Reads the bag templates from YAML into a table held as a service of the world, and looks them up
 * by name, by resource path or by career win. Rows under "packs" are found by name alone, while
 * those under "stages" are also kept in file order, one per win. Lookups return null for a bag
 * that does not exist, and the content rule at the end checks that the career has the bags it
 * needs.
 */
#include "engine/core/content_check.h"
#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "game/career/reward_bag.h"
#include "game/career/road_map_rules.h"
#include "game/fighter/fighter_templates.h"

namespace game {

using engine::Resources;

RC_ENUM(Rarity, Common, Bronze, Silver, Gold, Epic, Legendary);
RC_ENUM(Currency, Silver, Gold, Boosts, PermanentBoosts, TrainingTickets, Blueprints, AbillityPoints);

RC_RECORD(RewardBag) {
    RC_FIELDS(name, rarity, multiplayerAbilityPoints, abilityPoints, cash, gold, trainingTickets, blueprints, boosts,
              permBoosts, medPacks, gloves, shorts, fighter, currencyName, currencyValue);
}

namespace {

constexpr std::string_view kBagsFile = "career/bags.yaml";
constexpr std::string_view kPathPrefix = "BagPrefabs/";

/// The world's bag templates.
struct BagTable {
    explicit BagTable(engine::World& world) {
        const engine::Node file = world.Service<Resources>().Yaml(kBagsFile);
        file.AllowOnly({"packs", "stages"});
        for (const engine::Node& row : file["packs"].Items()) Add(row, world);
        // Row order carries meaning: the first row is the bag for win 1, so inserting or moving a
        // row shifts the bags of later wins.
        for (const engine::Node& row : file["stages"].Items()) byWin.push_back(Add(row, world));
    }

    std::shared_ptr<RewardBag> Add(const engine::Node& row, engine::World& world) {
        auto bag = std::make_shared<RewardBag>(engine::Decode<RewardBag>(row, {world}));
        // Both lists share one set of names, so a stage bag may not reuse a pack's name. emplace
        // keeps the first bag, and the repeated row is reported.
        if (!byName.emplace(bag->name, bag).second) row.Fail("a second bag is named \"{}\"", bag->name);
        return bag;
    }

    std::shared_ptr<RewardBag> Find(std::string_view name) const {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : found->second;
    }

    // The transparent comparison lets Find search with a string_view without building a string.
    std::map<std::string, std::shared_ptr<RewardBag>, std::less<>> byName;
    engine::List<std::shared_ptr<RewardBag>> byWin;
};

const BagTable& TableOf(Resources& resources) {
    return resources.GetWorld().Service<BagTable>();
}

}  // namespace

std::shared_ptr<RewardBag> RewardBag::Load(Resources& resources, std::string_view path) {
    // "BagPrefabs/Some Bag" looks up "Some Bag"; a path without the prefix gives null.
    return path.starts_with(kPathPrefix) ? TableOf(resources).Find(path.substr(kPathPrefix.size())) : nullptr;
}

std::shared_ptr<const RewardBag> FindBag(Resources& resources, std::string_view name) {
    return TableOf(resources).Find(name);
}

std::shared_ptr<const RewardBag> CareerBag(Resources& resources, int stage) {
    const auto& bags = TableOf(resources).byWin;
    // Stages count from 1, so win 1 reads index 0. A stage outside the list gives null.
    return bags.HasIndex(stage - 1) ? bags[stage - 1] : nullptr;
}

std::shared_ptr<const RewardBag> EventPack(Resources& resources, int stage) {
    // Packs are tied to a stage by name alone: stage 10 needs a bag named "Epic 10".
    return FindBag(resources, fmt::format("Epic {}", stage));
}

std::shared_ptr<engine::Texture> BagPicture(Resources& resources, Rarity rarity) {
    // The picture's path uses the rarity's enum name, so renaming a Rarity value means renaming
    // its texture too.
    return resources.Load<engine::Texture>(fmt::format("Bags/{}", NameOf(rarity)));
}

RC_CONTENT_RULE(EveryWinAndGateHasABagOfThingsThatExist, End) {
    Resources& resources = check.world.Service<Resources>();
    // Collects each fault instead of stopping at the first, so one run lists them all.
    const auto require = [&](bool holds, const std::string& fault) {
        if (!holds) check.problems.push_back(fmt::format("{}: {}", kBagsFile, fault));
    };
    for (int stage = 1; stage <= kCareerBouts; ++stage) {
        const auto bag = CareerBag(resources, stage);
        // The null test comes first, so a missing bag is reported rather than dereferenced.
        require(bag && engine::Contains(bag->name, NameOf(bag->rarity)),
                fmt::format("win {} needs a bag whose name contains its rarity", stage));
        // Holds at once for stages that are no gate; only gates need a pack.
        require(!IsGateStage(stage) || EventPack(resources, stage), fmt::format("gate {} has no pack", stage));
    }
    // Covers packs and stage bags alike. An empty fighter, shorts or gloves field means the bag
    // holds none and passes.
    for (const auto& [name, bag] : TableOf(resources).byName) {
        require(bag->fighter.empty() || FindFighterTemplate(resources, bag->fighter), name + " holds no such fighter");
        require(bag->shorts.empty() || check.world.Template("ShortsPrefab/" + bag->shorts),
                name + " holds no such shorts");
        require(bag->gloves.empty() || check.world.Template("GlovesPrefab/" + bag->gloves),
                name + " holds no such gloves");
    }
}

}  // namespace game
