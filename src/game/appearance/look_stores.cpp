#include "game/appearance/look_stores.h"

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/appearance/skin_script.h"
#include "game/economy/shop.h"
#include "game/economy/store_parts.h"

namespace game {
namespace {

template <class Store>
void DeclareLookStore(engine::Declaration<Store>& declare) {
    declare.template Field<&Store::card>("card");
    declare.template Field<&Store::Show>("Show", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::Hide>("Hide", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::pager>("pager", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::countText>("countText", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::bought>("bought");
    declare.template Field<&Store::refused>("refused");
    declare.template Field<&Store::goldShort>("goldShort", engine::FieldInfo::Use::Optional);
    declare.template Operation<&Store::Activate_Visual_Store>("Activate_Visual_Store");
    declare.template Operation<&Store::SwipeLeft>("SwipeLeft");
    declare.template Operation<&Store::SwipeRight>("SwipeRight");
    declare.template Operation<&Store::BuyShown>("BuyShown");
    declare.template Operation<&Store::Hide_Show_GOS>("Hide_Show_GOS");
}

/// What the card shows as the price: Gold when the item has one, else Cash.
std::optional<CurrencyAmount> ShownPrice(const SkinScript& item) {
    if (item.Gold_PriceInt >= 1) return CurrencyAmount{Currency::Gold, item.Gold_PriceInt};
    if (item.Silver_PriceInt != 0) return CurrencyAmount{Currency::Silver, item.Silver_PriceInt};
    return std::nullopt;
}

}  // namespace

RC_COMPONENT(Hair_Store) {
    DeclareLookStore(declare);
}
RC_COMPONENT(Shorts_Store) {
    DeclareLookStore(declare);
}
RC_COMPONENT(Tattoo_Store) {
    DeclareLookStore(declare);
}
RC_COMPONENT(Gloves_Store) {
    DeclareLookStore(declare);
}

bool LookSwipeStore::Listed(const SkinScript& item) {
    if (item.AvaibleByStart || OwnedItems(Stores()).Owns(kind, item.NameString)) return false;
    // Gear kept out of the store is a prize, not a product.
    const bool gear = kind == ItemKind::Shorts || kind == ItemKind::Gloves;
    return !gear || (!item.NameString.empty() && !item.NotInStore);
}

void LookSwipeStore::OnStart() {
    available.clear();
    for (const Handle<SkinScript>& item : Catalogue(GetWorld(), kind))
        if (item && Listed(*item)) available.push_back(item);
    position = 0;
    ShowItem();
}

void LookSwipeStore::Activate_Visual_Store() {
    Owner().Show();
    if (available.empty()) return Hide_Show_GOS();
    if (stepsBackOnOpen) return Step(-1);
    ShowItem();
}

void LookSwipeStore::Hide_Show_GOS() {
    for (const Handle<Object>& object : Show)
        if (object) object->Show();
    for (const Handle<Object>& object : Hide)
        if (object) object->Hide();
}

void LookSwipeStore::Step(int direction) {
    if (available.empty()) return Hide_Show_GOS();
    const int count = available.Count();
    position = ((position + direction) % count + count) % count;
    ShowItem();
}

void LookSwipeStore::ShowItem() {
    if (available.empty()) return Hide_Show_GOS();
    // Whatever moved the position, the card shows the item that BUY would take.
    position = std::clamp(position, 0, available.Count() - 1);
    if (pager) pager->Mark(position, available.Count());
    if (countText) countText->SetText(fmt::format("{}/{}", position + 1, available.Count()));
    const SkinScript& item = *available[position];
    card->Show({.caption = item.NameString, .picture = item.IconName(), .price = ShownPrice(item)});
}

void LookSwipeStore::BuyShown() {
    if (!available.HasIndex(position)) return;
    // The bought item makes way for the next, which the second tap of a double tap must not buy.
    const double now = GetWorld().Time().RealNow();
    if (now - lastPurchaseAt < kDoubleTapSeconds) return;
    const Handle<SkinScript> item = available[position];
    const std::string name = item->NameString;
    const ItemKind sold = kind;
    bool refusedOnce = false;
    for (const CurrencyAmount price : {CurrencyAmount{Currency::Gold, item->Gold_PriceInt},
                                       CurrencyAmount{Currency::Silver, item->Silver_PriceInt}}) {
        if (price.amount == 0) continue;
        const Receipt receipt =
            Buy(GetWorld(), {
                                .item = name,
                                .prices = {price},
                                .grant = [&](Storage& stores) { OwnedItems(stores).Add(sold, name); },
                                .owned = [&](Storage& stores) { return OwnedItems(stores).Owns(sold, name); },
                                .upload = CloudChannel::Equipment,
                            });
        if (receipt.Repeated()) return;
        if (receipt) {
            lastPurchaseAt = now;
            available.erase(available.begin() + position);
            // The item that took the bought one's place, or the first after the last.
            if (position >= available.Count()) position = 0;
            ShowItem();
            return bought();
        }
        if (!refusedOnce) refused();
        refusedOnce = true;
        if (receipt.ShortOfGold()) goldShort();
    }
}

}  // namespace game
