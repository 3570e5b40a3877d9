/*
 * Turns what the account and its fighters own into the Equipment channel's JSON, and back.
 * EquipmentRecord lays down each section empty, then the Add functions fill them: the account's
 * cosmetics and styles once, and gear, moves and reputation items for each fighter in the roster.
 * RestoreEquipment reads the sections through the same constants and the same Cosmetics table, so
 * a key changed there changes both directions together. Names from a reply pass through
 * ForEachNamed before they reach the stores.
 */
#include "engine/core/resources.h"
#include "game/appearance/skin_script.h"
#include "game/backend/sync/channel_records.h"
#include "game/economy/account_records.h"
#include "game/economy/reputation_rules.h"
#include "game/fighter/fighter_stats.h"
#include "game/fighter/roster.h"
#include "game/moves/fighting_styles.h"
#include "game/moves/move_records.h"
#include "game/moves/purchase_records.h"

namespace game {
namespace {

constexpr std::string_view kGlobalEquipment = "global_equipment";
constexpr std::string_view kFighterEquipment = "fighter_equipment";
constexpr std::string_view kGlobalSkins = "global_skins";
constexpr std::string_view kGlobalHairs = "global_hairs";
constexpr std::string_view kFightingStyles = "global_fighting_styles";
constexpr std::string_view kFighterMoves = "fighter_moves";
constexpr std::string_view kPurchasedMoves = "purchased_moves";
constexpr std::string_view kReputationItems = "special_reputation_items";
/// The record's members, in their order.
constexpr std::array kSections{kGlobalEquipment, kFighterEquipment, kGlobalSkins,    kGlobalHairs,
                               kFightingStyles,  kFighterMoves,     kPurchasedMoves, kReputationItems};

constexpr std::string_view kStyles = "styles";
constexpr std::string_view kMoves = "moves";
constexpr std::string_view kMoveName = "move_name";
constexpr std::string_view kLevel = "level";
constexpr std::string_view kItemNames = "reputationPrefab_name";

/// Where the record lists the cosmetics of one kind that the whole account owns.
struct Cosmetics {
    ItemKind kind;
    // Used for the account's own lists only. A fighter's gloves and shorts sit under
    // kFighterEquipment instead, with the same key.
    std::string_view section;
    std::string_view key;
    /// Whether the items that everyone has from the start are listed too.
    bool withStarters;
};

constexpr Cosmetics kGloves{ItemKind::Gloves, kGlobalEquipment, "gloves", true};
constexpr Cosmetics kShorts{ItemKind::Shorts, kGlobalEquipment, "shorts", false};
constexpr std::array kAllCosmetics{kGloves, kShorts, Cosmetics{ItemKind::Skin, kGlobalSkins, "skin_name", true},
                                   Cosmetics{ItemKind::Hair, kGlobalHairs, "hair_name", false}};
/// Each fighter also has lists of its own for these.
constexpr std::array kGear{kGloves, kShorts};

/// Sets of names travel as maps from each name to itself.
Json NameSet(const std::vector<std::string>& names) {
    // Begun as an object so that an empty list travels as {} and not as null. A repeated name
    // gives one member: A, B, A becomes {"A": "A", "B": "B"}.
    Json set = Json::object();
    for (const std::string& name : names) set[name] = name;
    return set;
}

void AddCosmetics(Json& record, World& world) {
    const OwnedItems owned(world.Service<Storage>());
    for (const auto& [kind, section, key, withStarters] : kAllCosmetics) {
        // Starting from what is owned keeps an item in the cloud even if this version's catalogue lacks it.
        std::vector<std::string> names = owned.List(kind).Tags();
        for (const Handle<SkinScript>& item : Catalogue(world, kind)) {
            if (!item->AvaibleByStart) continue;
            // Taken out first, then put back only for a kind that lists its starters. So the
            // result is the same whether or not the stores hold the starter as owned, and it is
            // never listed twice.
            std::erase(names, item->NameString);
            if (withStarters) names.push_back(item->NameString);
        }
        // Gloves and shorts share a section, so the array made for the first must survive the
        // second. The section goes from {} to [{}] to [{"gloves": {...}}], and then gains "shorts"
        // in the same element.
        if (!record[section].is_array()) record[section] = Json::array({Json::object()});
        record[section][0][key] = NameSet(names);
    }
}

// Ownership of either sort is enough, and both merge into one list under kMyLightweight, so the
// record does not tell which of the two a style came from.
void AddStyles(Json& record, Storage& stores, Resources& resources) {
    std::vector<std::string> names;
    for (const Fighting_Styles& style : AllStyles(resources))
        if (kOwnedStyle(stores, kMyLightweight, style.FightingStyle).Exists() ||
            kOwnedOnlineStyle(stores, kMyLightweight, style.FightingStyle).Exists())
            names.push_back(style.FightingStyle);
    record[kFightingStyles][kMyLightweight][kStyles] = NameSet(names);
}

void AddGear(Json& record, Storage& stores, const std::string& fighter) {
    const auto listOf = [&](const Cosmetics& gear) { return OwnedItems(stores).List(gear.kind, fighter); };
    // A fighter with neither list gets no entry at all. Once one of them exists, both keys are
    // written.
    if (std::ranges::none_of(kGear, [&](const Cosmetics& gear) { return listOf(gear).Exists(); })) return;
    for (const Cosmetics& gear : kGear) record[kFighterEquipment][fighter][gear.key] = NameSet(listOf(gear).Tags());
}

void AddMoves(Json& record, Storage& stores, Resources& resources, const std::string& fighter) {
    Json levels = Json::object();
    std::vector<std::string> purchased;
    for (const Moves& move : StandUpMoveTemplates(resources)) {
        // The test is whether a level is stored, not what it is: a stored 0 is sent, and a move
        // without a level is left out. Level and purchase are independent, so a move may appear in
        // either list or in both.
        if (const std::optional<int> level = kMoveLevel(stores, fighter, move.Name).Find())
            levels[move.Name] = {{kMoveName, move.Name}, {kLevel, *level}};
        if (kPurchasedMove(stores, fighter, move.Name).Exists()) purchased.push_back(move.Name);
    }
    // Unlike gear, these entries are written even when empty, so each fighter in the roster has
    // one.
    record[kFighterMoves][fighter][kMoves] = levels;
    record[kPurchasedMoves][fighter][kMoves] = NameSet(purchased);
}

void AddReputationItems(Json& record, Storage& stores, const std::string& fighter) {
    std::vector<std::string> items = ReputationItemsFile(stores, fighter).Tags();
    // The file holds two sorts of tag: an item's name, and that name with the suffix for its
    // reputation. Only the names travel, since RestoreEquipment looks the reputation up again.
    std::erase_if(items, [](const std::string& tag) { return tag.ends_with(kItemReputationSuffix); });
    record[kReputationItems][fighter][kItemNames] = NameSet(items);
}

/// Calls `add(fighter, name)` for each name that a section lists under `key` for a fighter.
void ForEachOwned(const Json& section, std::string_view key, const auto& add) {
    // Only the names matter here, and the values beside them are ignored. With the key "moves",
    // {"F": {"moves": {"Jab": "Jab"}}} calls add("F", "Jab"). Both levels drop names that are
    // unfit for a save address.
    ForEachNamed(section, [&](const std::string& fighter, const Json& entry) {
        ForEachNamed(Member(entry, key), [&](const std::string& name, const Json&) { add(fighter, name); });
    });
}

void RestoreMoveLevels(Storage& stores, const Json& section) {
    ForEachNamed(section, [&](const std::string& fighter, const Json& entry) {
        ForEachNamed(Member(entry, kMoves), [&](const std::string&, const Json& move) {
            const std::string name = AsText(Member(move, kMoveName)).value_or("");
            // A level is a count, and one below zero is junk.
            const std::optional<int> level = AsCount(Member(move, kLevel));
            // The name comes from inside the entry and not from its key, so ForEachNamed has not
            // checked it. A missing name becomes "", which IsSafeSaveName refuses, and the entry
            // is skipped without stopping the others.
            if (level && IsSafeSaveName(name)) kMoveLevel(stores, fighter, name).Set(*level);
        });
    });
}

}  // namespace

Json EquipmentRecord(World& world) {
    Storage& stores = world.Service<Storage>();
    Resources& resources = world.Service<Resources>();
    Json record;
    // A section with nothing to send still goes as {}, so a record built here always passes
    // RestoreEquipment's test for a known section.
    for (const std::string_view section : kSections) record[section] = Json::object();

    AddCosmetics(record, world);
    AddStyles(record, stores, resources);
    for (const FighterStats* fighter : OwnedFighterTemplates(world)) {
        AddGear(record, stores, fighter->Name);
        AddMoves(record, stores, resources, fighter->Name);
        AddReputationItems(record, stores, fighter->Name);
    }
    return record;
}

// Ownership is a union: nothing that only the device has is deleted. Move levels are replaced.
bool RestoreEquipment(World& world, const Json& record) {
    // One known section is enough, and those that are absent are passed over. The test must stay
    // ahead of the first write, since false promises untouched stores.
    if (std::ranges::none_of(kSections, [&](std::string_view section) { return record.contains(section); }))
        return false;

    Storage& stores = world.Service<Storage>();
    const OwnedItems owned(stores);
    for (const Cosmetics& cosmetics : kAllCosmetics) {
        // FirstElement undoes the one-element array that AddCosmetics wraps around these lists.
        ForEachNamed(Member(FirstElement(Member(record, cosmetics.section)), cosmetics.key),
                     [&](const std::string& item, const Json&) { owned.Add(cosmetics.kind, item); });
    }
    for (const Cosmetics& gear : kGear) {
        ForEachOwned(Member(record, kFighterEquipment), gear.key,
                     [&](const std::string& fighter, const std::string& item) { owned.Add(gear.kind, item, fighter); });
    }
    // A level received replaces the stored one even if it is lower. Moves that the record does not
    // mention keep theirs.
    RestoreMoveLevels(stores, Member(record, kFighterMoves));
    ForEachOwned(Member(record, kPurchasedMoves), kMoves, [&](const std::string& fighter, const std::string& move) {
        kPurchasedMove(stores, fighter, move).Set(move);
    });
    ForEachOwned(Member(record, kFightingStyles), kStyles, [&](const std::string& fighter, const std::string& style) {
        kOwnedStyle(stores, fighter, style).Set(style);
    });
    ForEachOwned(Member(record, kReputationItems), kItemNames,
                 [&](const std::string& fighter, const std::string& item) {
                     const SaveFile items = ReputationItemsFile(stores, fighter);
                     items.Set(item, item);
                     // The reputation is taken from this game's own items, not from the reply. An
                     // item that is not found there is still recorded as owned, only without a
                     // reputation.
                     if (const ReputationItem* known = FindReputationItem(world, item))
                         items.Set(item + std::string(kItemReputationSuffix), known->reputation);
                 });
    // True says that the record was recognised, not that anything in it was new or usable.
    return true;
}

}  // namespace game
