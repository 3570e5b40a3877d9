#include "game/appearance/skin_script.h"

#include "engine/core/declare.h"
#include "game/fighter/fighter_file.h"

namespace game {

RC_COMPONENT(SkinScript) {
    RC_FIELDS(NameString, hair, beard, Gold_PriceInt, Silver_PriceInt, Reputation, AvaibleByStart, NotInStore, MuayThai,
              icons, Afrof, Chinesef);
}

void SkinScript::OnBuild() {
    if (NameString.empty()) NameString = Owner().name;
}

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
    for (const Handle<Object>& item : world.Templates(InfoOf(kind).folder)) items.push_back(item->Get<SkinScript>());
    return items;
}

PurchaseResult BuyAndWear(Storage& stores, ItemKind kind, const SkinScript& item, std::string_view fighter) {
    const std::optional<CurrencyAmount> price = item.Price();
    if (!price) return PurchaseResult::NotForSale;
    if (!Wallet(stores).TrySpend(price->currency, price->amount))
        return price->currency == Currency::Gold ? PurchaseResult::ShortOfGold : PurchaseResult::ShortOfCash;

    OwnedItems(stores).Add(kind, item.NameString);
    FighterFile(stores, fighter).Set(InfoOf(kind).wornTag, item.NameString);
    kChangedData(stores).Set(1);
    return PurchaseResult::Bought;
}

}  // namespace game
