/*
 * Fills the customization grids and turns a tapped card into a change of the edited fighter. Build
 * draws the cards from Items, and Pick finds the tapped one by its position in a freshly made
 * list, so both rely on the same order. An owned item, a colour or a pair of eyes is stored at
 * once, while an unowned item is only tried on and kept in `selected` until BuySelected pays for
 * it. After each change Dress renews the preview and Build redraws the grids, because ownership
 * decides the order.
 */
#include "game/appearance/inventory_system.h"

#include <algorithm>

#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/translation.h"
#include "game/appearance/customization.h"
#include "game/appearance/skin_script.h"
#include "game/backend/database_first_session_manager.h"
#include "game/economy/store_parts.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"

namespace game {
namespace {

struct GridKind {
    std::string_view type;
    ItemKind kind;
    Handle<ItemGrid> InventorySystem::*grid;
};

// The type strings are what Pick receives from the cards. RowOf expects each kind it is asked for
// to have a row here.
constexpr std::array<GridKind, 7> kGrids{{
    {"HAIR", ItemKind::Hair, &InventorySystem::hairSlotGrid},
    {"BEARD", ItemKind::Beard, &InventorySystem::beardSlotGrid},
    {"SKINS", ItemKind::Skin, &InventorySystem::skinSlotGrid},
    {"NORMALS", ItemKind::NormalMap, &InventorySystem::normalSlotGrid},
    {"TATTOO", ItemKind::Tattoo, &InventorySystem::tattooSlotGrid},
    {"GLOVES", ItemKind::Gloves, &InventorySystem::glovesSlotGrid},
    {"SHORTS", ItemKind::Shorts, &InventorySystem::shortsSlotGrid},
}};

const GridKind& RowOf(ItemKind kind) {
    return *std::ranges::find(kGrids, kind, &GridKind::kind);
}

/// The hair colours that a fighter can have, in the order of their stored numbers.
constexpr int kHairColors = static_cast<int>(FighterStats::HairColor::Cyan) + 1;

// Runs the fighter's own colour switch on a scratch fighter, so a swatch shows the same colour as
// the hair it stands for.
Color HairColor(int index) {
    FighterStats fighter;
    fighter.ColorSwitchInt = index;
    fighter.ColorSwitchFunc();
    return fighter.HairColorSetup;
}

/// What a card calls an item: its name, but "NONE" for the tattoo and the beard that put nothing on.
std::string CaptionOf(const Translation& translated, const std::string& name) {
    // Only the caption changes; the item's own name is still what gets stored and compared.
    return name == "NoTattoo" || name == "NoBeard" ? translated(Tr("NONE")) : name;
}

}  // namespace

RC_COMPONENT(InventorySystem) {
    RC_FIELDS(multiplayerBool, preview);
    RC_OPTIONAL(hairSlotGrid, beardSlotGrid, skinSlotGrid, normalSlotGrid, tattooSlotGrid, glovesSlotGrid,
                shortsSlotGrid, colorSlotGrid, beardColorSlotGrid, eyeSlotGrid, allEyes, buyButton, bought, refused,
                goldShort);
    RC_OPERATIONS(Pick, BuySelected, Build);
}

void InventorySystem::OnStart() {
    Build();
}

Handle<ItemGrid> InventorySystem::GridOf(ItemKind kind) const {
    return this->*RowOf(kind).grid;
}

bool InventorySystem::Owned(ItemKind kind, const SkinScript& item) {
    const OwnedItems owned(Stores());
    if (item.AvaibleByStart || owned.Owns(kind, item.NameString)) return true;
    const bool gear = kind == ItemKind::Gloves || kind == ItemKind::Shorts;
    // Gear has a second way to be owned, which depends on the fighter, so `fighter` must be
    // current before this is called.
    return gear && owned.OwnsGear(item.NameString, fighter);
}

// The order is what card positions mean. With a catalogue of A, B, C, D where B and D are owned,
// the result is B, D, A, C, and position 1 is D.
List<Handle<SkinScript>> InventorySystem::Items(ItemKind kind) {
    List<Handle<SkinScript>> items;
    for (const Handle<SkinScript>& item : Catalogue(GetWorld(), kind))
        if (Owned(kind, *item) || (!item->NotInStore && item->Price())) items.push_back(item);
    // What the fighter can wear at once comes first; the stable sort keeps the catalogue's order within each half.
    std::ranges::stable_partition(items, [&](const Handle<SkinScript>& item) { return Owned(kind, *item); });
    return items;
}

void InventorySystem::Build() {
    fighter = EditedFighter(Stores(), multiplayerBool);
    const FighterFile file(Stores(), fighter);
    // What the model wears: a tag that the file lacks is the template's, such as a new fighter's bare skin.
    const std::optional<FighterStats> look = FindFighterTemplate(Service<Resources>(), fighter)
                                                 ? std::optional(LoadOwnFighter(GetWorld(), fighter))
                                                 : std::nullopt;
    for (const GridKind& row : kGrids) {
        const Handle<ItemGrid>& grid = this->*row.grid;
        if (!grid) continue;
        // Without a template there is no look to read, so the file's own tag decides which card is
        // marked as worn.
        const std::string worn =
            look ? (*look).*InfoOf(row.kind).worn : file.Get<std::string>(InfoOf(row.kind).wornTag);
        List<CardFace> faces;
        for (const Handle<SkinScript>& item : Items(row.kind)) {
            const bool owned = Owned(row.kind, *item);
            // The selection outlives a rebuild, so the card being tried on keeps its mark.
            const bool trying = selected && selected->item == item;
            faces.push_back({.caption = CaptionOf(Service<Translation>(), item->NameString),
                             .picture = item->IconName(),
                             .price = owned ? std::nullopt : item->Price(),
                             .equipped = owned && item->NameString == worn,
                             .selected = trying});
        }
        grid->Fill(faces);
    }
    BuildSwatches(file);
    if (buyButton) buyButton->SetActive(selected.has_value());
}

void InventorySystem::BuildSwatches(const FighterFile& file) {
    const auto swatches = [](const Handle<ItemGrid>& grid, std::optional<int> worn) {
        if (!grid) return;
        List<CardFace> faces;
        // A swatch's position is the stored colour number itself, which Pick writes back
        // unchanged.
        for (int color = 0; color < kHairColors; ++color)
            faces.push_back({.tint = HairColor(color), .equipped = color == worn});
        grid->Fill(faces);
    };
    const int hair = file[fighter_tag::kHairColor].Get();
    swatches(colorSlotGrid, hair);
    // The beard has the hair's colour until one of its own is chosen on this screen.
    swatches(beardColorSlotGrid, beardColor.value_or(hair));
    if (eyeSlotGrid) {
        const std::string worn = file[fighter_tag::kEyesName].Get();
        List<CardFace> faces;
        // The caption is what follows the first space: "Dark Green" gives "Green". Without a
        // space, find returns npos, which plus one wraps to 0, so the whole name is shown.
        for (const std::string& eyes : allEyes)
            faces.push_back(
                {.caption = eyes.substr(eyes.find(' ') + 1), .picture = "Eyes/" + eyes, .equipped = eyes == worn});
        eyeSlotGrid->Fill(faces);
    }
}

void InventorySystem::Pick(const std::string& kind, int position) {
    fighter = EditedFighter(Stores(), multiplayerBool);
    const FighterFile file(Stores(), fighter);
    // Colours and eyes cost nothing: every fighter has them all.
    if (kind == "COLOR" || kind == "BEARDCOLOR" || kind == "EYES") {
        if (kind == "COLOR" && position >= 0 && position < kHairColors) {
            // All three colour tags move together, and dropping `beardColor` makes the beard
            // follow the hair again.
            file[fighter_tag::kHairColor].Set(position);
            file[fighter_tag::kBeardColor].Set(position);
            file[fighter_tag::kHairColorChoice].Set(position);
            beardColor.reset();
        } else if (kind == "BEARDCOLOR" && position >= 0 && position < kHairColors) {
            // Stored, but the look is dressed from the hair colour whenever it is loaded again.
            file[fighter_tag::kBeardColor].Set(position);
            beardColor = position;
        } else if (kind == "EYES" && position >= 0 && position < static_cast<int>(allEyes.size())) {
            file[fighter_tag::kEyesName].Set(allEyes[position]);
        } else {
            // An out-of-range position ends here, before the selection or the preview is touched.
            return;
        }
        // A free choice ends any try-on, so the preview goes back to what the fighter's file
        // holds.
        selected.reset();
        Dress();
        return Build();
    }
    const auto row = std::ranges::find(kGrids, kind, &GridKind::type);
    if (row == kGrids.end()) return;
    const List<Handle<SkinScript>> items = Items(row->kind);
    if (!items.HasIndex(position)) return;
    const Handle<SkinScript>& item = items[position];
    // A new hair or beard drops the separate beard colour, even when the item is only being tried
    // on.
    if (row->kind == ItemKind::Hair || row->kind == ItemKind::Beard) beardColor.reset();
    if (Owned(row->kind, *item)) {
        selected.reset();
        FighterFile(Stores(), fighter).Set(InfoOf(row->kind).wornTag, item->NameString);
        Dress();
    } else {
        // Nothing is written to the fighter's file yet; the item reaches only the preview until it
        // is bought.
        selected = Selection{row->kind, item};
        Dress(selected);
    }
    Build();
}

void InventorySystem::BuySelected() {
    if (!selected) return;
    // Uses the fighter that Pick or Build last set, so the item goes to the one it was tried on.
    const Receipt receipt = BuyAndWear(GetWorld(), selected->kind, *selected->item, fighter);
    // A repeated purchase ends quietly: the selection stays, and neither refused nor goldShort
    // runs.
    if (receipt.Repeated()) return;
    if (!receipt) return receipt.ShortOfGold() ? goldShort() : refused();
    // The fighter's record changed too: it carries what he wears.
    Database_FirstSessionManager::Instance(GetWorld()).Upload({CloudChannel::Fighters});
    // Cleared before the redraw, so that Dress shows the stored look, and Build hides the buy
    // button and lists the item among the owned ones.
    selected.reset();
    Dress();
    Build();
    bought();
}

void InventorySystem::Dress(const std::optional<Selection>& trying) {
    if (!FindFighterTemplate(Service<Resources>(), fighter)) return;
    FighterStats look = LoadOwnFighter(GetWorld(), fighter);
    // `look` is a local copy, so a tried item never reaches the save file from here.
    if (trying) look.*InfoOf(trying->kind).worn = trying->item->NameString;
    Object& model = preview->Show(look);
    if (look.Height > 0) model.SetLocalScale(Vec3(look.Height / kModelledHeight));
    const Handle<Object> head = model.Find(model_part::kHead);
    // The chosen beard colour is not part of `look`, so it has to be painted on after Show, each
    // time the model is dressed.
    const Handle<Object> beard = head ? head->Find(look.Beard_Name) : Handle<Object>{};
    // A mask keeps its own colours.
    if (!beardColor || !beard || Contains(look.Beard_Name, "Mask")) return;
    if (const auto renderer = beard->Get<MeshRenderer>(); renderer && renderer->SlotCount() > 0)
        renderer->OwnMaterial().color = HairColor(*beardColor);
}

}  // namespace game
