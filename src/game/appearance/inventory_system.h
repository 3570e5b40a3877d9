#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/actions.h"
#include "game/appearance/owned_items.h"
#include "game/core/game_component.h"

namespace game {

class FighterStand;
class ItemGrid;
class SkinScript;

/// The customization screen's grids of things to wear: one for each kind, owned items first. A tap on an owned item
/// puts it on the fighter; a tap on another tries it on the preview, and `BuySelected` buys it and puts it on.
class InventorySystem : public GameComponent {
public:
    bool multiplayerBool = false;
    Handle<FighterStand> preview;
    Handle<ItemGrid> hairSlotGrid, beardSlotGrid, skinSlotGrid, normalSlotGrid, tattooSlotGrid, glovesSlotGrid,
        shortsSlotGrid;
    /// Swatches of the hair colours, for the hair and the beard and for the beard alone, and the eyes of the names in
    /// `allEyes`.
    Handle<ItemGrid> colorSlotGrid, beardColorSlotGrid, eyeSlotGrid;
    std::vector<std::string> allEyes;
    /// Shown while an item that the player lacks is tried on.
    Handle<Object> buyButton;
    Actions bought;
    Actions refused;
    Actions goldShort;

    /// `kind` is HAIR, BEARD, SKINS, NORMALS, TATTOO, GLOVES, SHORTS, COLOR, BEARDCOLOR or EYES; `position` is the
    /// card's in its grid.
    void Pick(const std::string& kind, int position);
    void BuySelected();
    /// Fills every grid again from the catalogue and the fighter's file.
    void Build();

private:
    struct Selection {
        ItemKind kind;
        Handle<SkinScript> item;
    };

    void OnStart() override;
    void BuildSwatches(const FighterFile& file);
    List<Handle<SkinScript>> Items(ItemKind kind);
    bool Owned(ItemKind kind, const SkinScript& item);
    Handle<ItemGrid> GridOf(ItemKind kind) const;
    /// Dresses the preview as the file has it, with `trying` in place of what is worn of its kind.
    void Dress(const std::optional<Selection>& trying = std::nullopt);

    std::string fighter;
    std::optional<Selection> selected;
    /// The beard's own colour, chosen on this screen since the hair, the beard or the hair colour last changed.
    std::optional<int> beardColor;
};

}  // namespace game
