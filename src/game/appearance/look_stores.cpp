/*
 * Sells unowned looks one card at a time and tries them on a model. Each store filters the
 * catalogue at start into `available`, and `position` picks the item that the card, the preview
 * and the purchase all use. Stepping and buying move the position and then call `ShowItem`, which
 * hands the item's name to the preview; the preview only notes it and dresses the model late in
 * the frame. A purchase goes through `BuyGoldFirst`, and a sold item leaves the list. Once the
 * list is empty, `Hide_Show_GOS` swaps the card for the objects in `Show`.
 */
#include "game/appearance/look_stores.h"

#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/ui/text.h"
#include "game/appearance/customization.h"
#include "game/appearance/skin_script.h"
#include "game/economy/shop.h"
#include "game/economy/store_parts.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"

namespace game {
namespace {

// One declaration serves the three stores, whose members all come from `LookSwipeStore`. `card` is
// declared without `Optional` and `ShowItem` uses it without a null test, while the optional
// handles are tested before use.
template <class Store>
void DeclareLookStore(engine::Declaration<Store>& declare) {
    declare.template Field<&Store::card>("card");
    declare.template Field<&Store::Show>("Show", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::Hide>("Hide", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::pager>("pager", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::countText>("countText", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::preview>("preview", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::boughtNote>("boughtNote", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::bought>("bought");
    declare.template Field<&Store::refused>("refused");
    declare.template Field<&Store::goldShort>("goldShort", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::NormalBacktnGO>("NormalBacktnGO", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::BackBtn_Multiplayer_GO>("BackBtn_Multiplayer_GO", engine::FieldInfo::Use::Optional);
    declare.template Operation<&Store::Activate_Visual_Store>("Activate_Visual_Store");
    declare.template Operation<&Store::SwipeLeft>("SwipeLeft");
    declare.template Operation<&Store::SwipeRight>("SwipeRight");
    declare.template Operation<&Store::BuyShown>("BuyShown");
    declare.template Operation<&Store::Hide_Show_GOS>("Hide_Show_GOS");
}

}  // namespace

// Keeps the order of `BuyGoldFirst`, so that the card names the price tried first: an item at 5
// Gold and 2000 Cash shows 5 Gold. With both prices 0 there is nothing to show, and `BuyGoldFirst`
// makes no offer.
std::optional<CurrencyAmount> ShownPrice(const SkinScript& item) {
    if (item.Gold_PriceInt >= 1) return CurrencyAmount{Currency::Gold, item.Gold_PriceInt};
    if (item.Silver_PriceInt != 0) return CurrencyAmount{Currency::Silver, item.Silver_PriceInt};
    return std::nullopt;
}

// Makes a separate offer for each currency, so that a Gold refusal can be followed by a Cash
// attempt. Take an item at 5 Gold and 2000 Cash and a player with 3 Gold and 2500 Cash: the Gold
// offer fails, `refused` and `goldShort` run, then the Cash offer succeeds and its receipt is
// returned. So only the receipt tells whether the item was bought, not whether `refused` ran. When
// both offers fail, the caller gets the Cash receipt.
Receipt BuyGoldFirst(World& world, ItemKind kind, const SkinScript& item, const Actions& refused,
                     const Actions& goldShort, const std::function<void(Storage&)>& wear) {
    const std::string name = item.NameString;
    Receipt last;
    bool refusedOnce = false;
    for (const CurrencyAmount price :
         {CurrencyAmount{Currency::Gold, item.Gold_PriceInt}, CurrencyAmount{Currency::Silver, item.Silver_PriceInt}}) {
        if (price.amount == 0) continue;
        const Receipt receipt =
            Buy(world, {
                           .item = name,
                           .prices = {price},
                           .grant =
                               [&](Storage& stores) {
                                   OwnedItems(stores).Add(kind, name);
                                   if (wear) wear(stores);
                               },
                           .owned = [&](Storage& stores) { return OwnedItems(stores).Owns(kind, name); },
                           .upload = CloudChannel::Equipment,
                       });
        // A repeated tap must end the loop here, or the same item would next be offered for Cash.
        if (receipt || receipt.Repeated()) return receipt;
        if (!refusedOnce) refused();
        refusedOnce = true;
        if (receipt.ShortOfGold()) goldShort();
        last = receipt;
    }
    return last;
}

RC_COMPONENT(LookPreview) {
    RC_FIELDS(stand);
    RC_OPTIONAL(MultiplayerBool);
}

void LookPreview::OnWake() {
    if (OnOnlineScreens(Stores())) MultiplayerBool = true;
}

// Keeps at most one entry for each kind, so a later item replaces the earlier one while different
// kinds are worn together.
void LookPreview::TryOn(ItemKind kind, const std::string& name) {
    const auto tried = std::ranges::find(trying, kind, &std::pair<ItemKind, std::string>::first);
    if (tried == trying.end())
        trying.emplace_back(kind, name);
    else
        tried->second = name;
    stale = true;
}

std::string LookPreview::TriedOn(ItemKind kind) const {
    const auto tried = std::ranges::find(trying, kind, &std::pair<ItemKind, std::string>::first);
    return tried == trying.end() ? std::string() : tried->second;
}

void LookPreview::OnLateFrame() {
    // Dressed once a frame, however many stores stepped in it.
    if (!stale) return;
    // Cleared before the template check, so a fighter without a template is not tried again until
    // the next `TryOn`.
    stale = false;
    const std::string fighter = EditedFighter(Stores(), MultiplayerBool);
    if (!FindFighterTemplate(Service<Resources>(), fighter)) return;
    FighterStats look = LoadOwnFighter(GetWorld(), fighter);
    // The tried items go into this freshly loaded record, which the method does not save.
    for (const auto& [kind, name] : trying) look.*InfoOf(kind).worn = name;
    Object& model = stand->Show(look);
    // A height of 0 leaves the scale alone; a fighter a tenth taller than `kModelledHeight` is
    // scaled to 1.1.
    if (look.Height > 0) model.SetLocalScale(Vec3(look.Height / kModelledHeight));
}

RC_COMPONENT(Hair_Store) {
    DeclareLookStore(declare);
}
RC_COMPONENT(Shorts_Store) {
    DeclareLookStore(declare);
}
RC_COMPONENT(Tattoo_Store) {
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
    // The list is filled only here and afterwards shrinks through `BuyShown`. A handle is null
    // when its template carries no `SkinScript`.
    for (const Handle<SkinScript>& item : Catalogue(GetWorld(), kind))
        if (item && Listed(*item)) available.push_back(item);
    position = 0;
    ShowItem();
    if (!OnOnlineScreens(Stores())) return;
    if (NormalBacktnGO) NormalBacktnGO->Hide();
    if (BackBtn_Multiplayer_GO) BackBtn_Multiplayer_GO->Show();
    if (activatedOnline) Activate_Visual_Store();
}

void LookSwipeStore::Activate_Visual_Store() {
    Owner().Show();
    if (available.empty()) return Hide_Show_GOS();
    // Right after the start the position is 0, so the step back wraps to the last item. A later
    // call steps back once more from wherever the position stands.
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
    // A negative number has a negative remainder in C++, so the count is added before the second
    // remainder: a step back from 0 among 12 gives -1, then 11.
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
    if (preview) preview->TryOn(kind, item.NameString);
}

void LookSwipeStore::BuyShown() {
    if (!available.HasIndex(position)) return;
    // The bought item makes way for the next, which the second tap of a double tap must not buy.
    const double now = GetWorld().Time().RealNow();
    if (now - lastPurchaseAt < kDoubleTapSeconds) return;
    const std::string name = available[position]->NameString;
    const Receipt receipt = BuyGoldFirst(GetWorld(), kind, *available[position], refused, goldShort);
    if (!receipt) return;
    // Noted only after a success, so a refused purchase can be tried again at once.
    lastPurchaseAt = now;
    if (boughtNote) boughtNote->Show(name);
    // With three items left, buying at position 1 keeps 1, now the former third; buying at 2
    // leaves two items and returns to 0.
    available.erase(available.begin() + position);
    // The item that took the bought one's place, or the first after the last.
    if (position >= available.Count()) position = 0;
    ShowItem();
    // Runs last, so its listeners find the list and the card already moved on.
    bought();
}

}  // namespace game
