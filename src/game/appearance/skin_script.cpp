/*
 * Finds cosmetic items among the world's templates and sells them for the customization screen. A
 * kind's folder and an item's name form the template's path, and the `SkinScript` on that template
 * holds the prices and the reputation. `BuyAndWear` turns such a record into an offer and leaves
 * the payment to `Buy`.
 */
#include "game/appearance/skin_script.h"

#include "engine/core/declare.h"
#include "game/fighter/fighter_file.h"

namespace game {

RC_COMPONENT(SkinScript) {
    RC_FIELDS(NameString, hair, beard, Gold_PriceInt, Silver_PriceInt, Reputation, AvaibleByStart, NotInStore, MuayThai,
              icons, Afrof, Chinesef);
}

// An unset name falls back to the template's own, the one that `FindItem` searches by.
void SkinScript::OnBuild() {
    if (NameString.empty()) NameString = Owner().name;
}

// Cash wins when both prices are set: 5 Gold and 2000 Cash gives 2000 Cash, the reverse of
// `ShownPrice`. `BuyAndWear` offers this price alone, so Gold is not tried after it.
std::optional<CurrencyAmount> SkinScript::Price() const {
    if (Silver_PriceInt != 0) return CurrencyAmount{Currency::Silver, Silver_PriceInt};
    if (Gold_PriceInt != 0) return CurrencyAmount{Currency::Gold, Gold_PriceInt};
    return std::nullopt;
}

Handle<SkinScript> FindItem(World& world, ItemKind kind, std::string_view name) {
    const Handle<Object> item = world.Template(fmt::format("{}/{}", InfoOf(kind).folder, name));
    return item ? item->Get<SkinScript>() : nullptr;
}

List<Handle<SkinScript>> Catalogue(World& world, ItemKind kind) {
    List<Handle<SkinScript>> items;
    // A template without the record adds a null handle, so callers must test each one.
    for (const Handle<Object>& item : world.Templates(InfoOf(kind).folder)) items.push_back(item->Get<SkinScript>());
    return items;
}

float WornReputation(World& world, ItemKind kind, std::string_view item) {
    if (item.empty()) return 0.0f;
    const Handle<Object> found = world.Template(std::string(InfoOf(kind).folder) + "/" + std::string(item));
    const Handle<SkinScript> record = found ? found->Get<SkinScript>() : Handle<SkinScript>{};
    return record ? record->Reputation : 0.0f;
}

Receipt BuyAndWear(World& world, ItemKind kind, const SkinScript& item, std::string_view fighter) {
    const std::optional<CurrencyAmount> price = item.Price();
    Offer offer{
        .item = item.NameString,
        .forSale = price.has_value(),
        .grant =
            [&](Storage& stores) {
                OwnedItems(stores).Add(kind, item.NameString);
                FighterFile(stores, fighter).Set(InfoOf(kind).wornTag, item.NameString);
            },
        .owned = [&](Storage& stores) { return item.AvaibleByStart || OwnedItems(stores).Owns(kind, item.NameString); },
        .upload = CloudChannel::Equipment,
    };
    if (price) offer.prices = {*price};
    return Buy(world, offer);
}

float ItemReputation(World& world, ItemKind kind, std::string_view name) {
    const Handle<SkinScript> item = FindItem(world, kind, name);
    return item ? item->Reputation : 0.0f;
}

}  // namespace game
