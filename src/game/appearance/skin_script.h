#pragma once

#include <optional>
#include <string>

#include "game/appearance/owned_items.h"
#include "game/core/game_component.h"
#include "game/economy/shop.h"

namespace game {

/// The catalogue record of one cosmetic item, on its template in the folder of its kind.
class SkinScript : public GameComponent {
public:
    bool hair = false;
    bool beard = false;
    /// 0 when it is not sold for that currency.
    int Gold_PriceInt = 0;
    int Silver_PriceInt = 0;
    /// What it adds to its wearer's reputation.
    float Reputation = 0.0f;
    /// Counts as owned whether or not a list holds it.
    bool AvaibleByStart = false;
    bool NotInStore = false;
    /// Gloves and shorts of the second gear style.
    bool MuayThai = false;
    /// The template's name, which also names the texture or head object that shows the item.
    std::string NameString;
    /// The resource folder of its icon.
    std::string icons;
    /// The body shapes that a skin brings with it.
    float Afrof = 0.0f;
    float Chinesef = 0.0f;

    /// What the customization screen shows and charges: Cash before Gold; nothing for an item that is not for sale.
    std::optional<CurrencyAmount> Price() const;

    std::string IconName() const { return icons + "/" + NameString; }

    void OnBuild() override;
};

/// Empty when the catalogue has no such item.
Handle<SkinScript> FindItem(World& world, ItemKind kind, std::string_view name);
/// In name order.
List<Handle<SkinScript>> Catalogue(World& world, ItemKind kind);

/// The customization screen's purchase: charges the price, adds the item to the owned list and puts it on `fighter`.
/// A refusal changes nothing; an item owned already is not sold again. Sounds, labels and the upload are the screen's.
Receipt BuyAndWear(World& world, ItemKind kind, const SkinScript& item, std::string_view fighter);

}  // namespace game
