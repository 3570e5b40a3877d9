#pragma once

#include <array>
#include <string_view>

#include "engine/core/world.h"
#include "engine/storage/storage.h"

namespace engine {
class World;
}
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stats.h"

namespace game {

enum class ItemKind { Skin, NormalMap, Hair, Beard, Tattoo, Gloves, Shorts };

/// Where the items of one kind are catalogued, owned and worn.
struct ItemKindInfo {
    ItemKind kind;
    /// The resource folder of the catalogue's templates.
    std::string_view folder;
    /// The owned list's file name without its ending.
    std::string_view list;
    /// The tag of a fighter's save file that names the item worn.
    std::string_view wornTag;
    /// The same in a fighter's record.
    std::string FighterStats::*worn;
};

inline constexpr std::array kItemKinds{
    ItemKindInfo{ItemKind::Skin, "SkinsPrefab", "ALL_MY_SKINS", fighter_tag::kSkinName.name, &FighterStats::Skin_Name},
    ItemKindInfo{ItemKind::NormalMap, "NormalMapPrefab", "ALL_MY_NORMALS", fighter_tag::kNormalMapName.name,
                 &FighterStats::NormalMap_Name},
    ItemKindInfo{ItemKind::Hair, "HairsPrefab", "ALL_MY_HAIRS", fighter_tag::kHairName.name, &FighterStats::Hair_Name},
    ItemKindInfo{ItemKind::Beard, "BeardsPrefab", "ALL_MY_BEARDS", fighter_tag::kBeardName.name,
                 &FighterStats::Beard_Name},
    ItemKindInfo{ItemKind::Tattoo, "TattoosPrefab", "ALL_MY_TATTOO", fighter_tag::kTattooName.name,
                 &FighterStats::Tattoo_Name},
    ItemKindInfo{ItemKind::Gloves, "GlovesPrefab", "ALL_MY_GLOVES", fighter_tag::kGlovesName.name,
                 &FighterStats::Gloves_Name},
    ItemKindInfo{ItemKind::Shorts, "ShortsPrefab", "ALL_MY_SHORTS", fighter_tag::kShortsName.name,
                 &FighterStats::Shorts_Name},
};

constexpr const ItemKindInfo& InfoOf(ItemKind kind) {
    return kItemKinds[static_cast<size_t>(kind)];
}

/// What the item adds to its wearer's reputation; 0 for an item that the catalogue lacks.
float ItemReputation(engine::World& world, ItemKind kind, std::string_view name);

/// The lists of cosmetic items that the player owns. Gloves and shorts also have a list for each fighter.
class OwnedItems {
public:
    explicit OwnedItems(engine::Storage& stores) : stores(&stores) {}

    /// The list that all fighters share or, given a save name, that fighter's own.
    engine::SaveFile List(ItemKind kind, std::string_view fighter = {}) const;
    void Add(ItemKind kind, std::string_view item, std::string_view fighter = {}) const;

    /// The test of list builders and stores: the item has an entry.
    bool Lists(ItemKind kind, std::string_view item, std::string_view fighter = {}) const;
    /// The stricter test of the customization screen: the entry also holds the item's name.
    bool Owns(ItemKind kind, std::string_view item) const;
    /// Whether `fighter` may wear these gloves or shorts. Any of the four gear lists counts, whatever kind it is named
    /// for.
    bool OwnsGear(std::string_view item, std::string_view fighter) const;

    /// Gives a won fighter the gear that it arrives in. Existing saves have the two lists crossed, so these are too.
    void GiveWornGear(std::string_view fighter, std::string_view gloves, std::string_view shorts) const;

private:
    engine::Storage* stores;
};

/// What wearing the item of that name adds to a fighter's reputation; 0 for a name that the catalogue lacks.
float WornReputation(engine::World& world, ItemKind kind, std::string_view item);

}  // namespace game
