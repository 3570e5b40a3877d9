/*
 * Draws and colours the pieces that the stores share: item cards, priced buttons, grids of cards,
 * a passing note and a pager. A grid clones its hidden pattern for each catalogue entry and hands
 * that entry to the clone's card, which fills its own labels and marks. Prices are compared with
 * the wallet, and cards and buttons colour them again on a late frame once the storage revision
 * has moved. The pager adds up finger travel and calls its actions; the store behind it answers by
 * calling Mark.
 */
#include "game/economy/store_parts.h"

#include <algorithm>

#include "engine/core/declare.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/wallet_declare.h"
#include "game/util/list_extensions.h"

namespace game {
namespace {

/// Canvas units that a finger must travel across a pager to turn it.
constexpr float kSwipe = 60.0f;

}  // namespace

RC_RECORD(CardFace) {
    RC_FIELDS(caption, picture, price, owned, equipped, locked, selected);
}

RC_COMPONENT(ItemCard) {
    RC_FIELDS(caption, picture, ownedMark, lockedMark, selectedMark, shortColor);
    // A card of rewards has no price and is never worn.
    RC_OPTIONAL(price, priceCurrency, priceAmount, equippedMark, noteMark, note);
}

RC_COMPONENT(PriceButton) {
    RC_FIELDS(currency, amount, shortColor);
    RC_OPTIONAL(currencyName, price);
}

RC_COMPONENT(ItemGrid) {
    RC_FIELDS(pattern, picked, items);
}

RC_COMPONENT(BoughtNote) {
    RC_FIELDS(name, seconds);
}

void BoughtNote::Show(const std::string& bought) {
    name->SetText(bought);
    Owner().Show();
    // Without this, the timer of an earlier purchase would hide the new name too soon. With 2.5
    // seconds, a note shown at 0 and again at 2 hides at 4.5.
    hiding.Cancel();
    hiding = After(seconds, [this] { Owner().Hide(); });
}

RC_COMPONENT(Pager) {
    RC_FIELDS(previous, next, dots, pages);
    RC_OPERATIONS(Previous, Next);
}

void ItemCard::OnLateFrame() {
    // While the revision stands still the balance is not read again, and a card with no price on
    // show skips the check altogether.
    if (shownPrice && Stores().Revision() != seenRevision) ColourPrice();
}

void ItemCard::ColourPrice() {
    seenRevision = Stores().Revision();
    // Taken once, because on a later call the label may already wear shortColor, which would then
    // pass for its own colour.
    if (!amountColor) amountColor = priceAmount->color;
    priceAmount->color = FallsShort(Stores(), *shownPrice) ? shortColor : *amountColor;
}

bool FallsShort(engine::Storage& stores, const CurrencyAmount& price) {
    // An equal balance is enough: 500 against a price of 500 does not fall short, 499 does.
    // Wallet::TrySpend draws the line at the same place.
    return Wallet(stores).Balance(price.currency) < price.amount;
}

void PriceButton::OnStart() {
    const std::optional<Currency> named = CurrencyNamed(currencyName);
    // A price that Ask set before this start wins over content's. With neither, `asked` stays
    // empty and Colour keeps the amount in its own colour.
    if (!asked && named && price > 0) asked = CurrencyAmount{*named, price};
    Colour();
}

void PriceButton::Ask(const CurrencyAmount& price, const std::string& shown) {
    currency->SetPicture(PictureOf(price.currency));
    Show(price, shown);
}

void PriceButton::Ask(const CurrencyAmount& price) {
    Ask(price, DottedThousands(price.amount));
}

void PriceButton::Ask(int price, const std::string& shown) {
    // The picture is content's, which may tell apart what the currency's own picture cannot.
    const std::optional<Currency> named = CurrencyNamed(currencyName);
    // Without a known currency there is no balance to compare with, so just the text is written.
    if (named)
        Show(CurrencyAmount{*named, price}, shown);
    else
        amount->SetText(shown);
}

void PriceButton::Show(const CurrencyAmount& price, const std::string& shown) {
    amount->SetText(shown);
    asked = price;
    Colour();
}

void PriceButton::OnLateFrame() {
    if (Stores().Revision() != seenRevision) Colour();
}

void PriceButton::Colour() {
    seenRevision = Stores().Revision();
    if (!ownColor) ownColor = amount->color;
    amount->color = asked && FallsShort(Stores(), *asked) ? shortColor : *ownColor;
}

void ItemCard::Show(const CardFace& face) {
    caption->SetText(face.caption);
    picture->SetPicture(face.picture);
    // Remembered before the first tint, so that a card redrawn from a tinted face to a plain one
    // gets its own colour back.
    if (!tintless) tintless = picture->color;
    picture->color = face.tint.value_or(*tintless);
    // An owned item shows no price even if its face carries one. The test of the optional `price`
    // handle also keeps a card of rewards away from the price labels below.
    const bool priced = face.price && !face.owned && price;
    if (price) price->SetActive(priced);
    if (priced) {
        priceCurrency->SetPicture(PictureOf(face.price->currency));
        priceAmount->SetText(DottedThousands(face.price->amount));
    }
    // Emptying this for an unpriced face stops OnLateFrame from colouring a price that is hidden.
    shownPrice = priced ? face.price : std::nullopt;
    if (shownPrice) ColourPrice();
    // The owned mark gives way to the equipped one, so the two never show together.
    ownedMark->SetActive(face.owned && !face.equipped);
    if (equippedMark) equippedMark->SetActive(face.equipped);
    lockedMark->SetActive(face.locked);
    selectedMark->SetActive(face.selected);
    if (noteMark) noteMark->SetActive(!face.note.empty());
    if (note) note->SetText(face.note);
}

void ItemGrid::OnStart() {
    // An empty list is left alone: Fill clears the pool first and would throw away cards that a
    // store made before this start.
    if (!items.empty()) Fill(items);
}

void ItemGrid::Fill(const List<CardFace>& catalogue) {
    PoolExtensions::ClearPool(cards);
    for (int item = 0; item < catalogue.Count(); ++item) {
        Object& card = GetWorld().Instantiate(pattern, pattern->Parent());
        // The name carries the catalogue position plus one, so item 0 of a pattern "Card" is
        // "Card1". CardOf searches by it, which is why dropping one card does not shift the
        // others.
        card.name = fmt::format("{}{}", pattern->name, item + 1);
        card.Get<ItemCard>()->Show(catalogue[item]);
        card.Get<Button>()->tap.Add([this, item] { picked(item); });
        card.Show();
        ListExtensions::AddList(cards, Handle<Object>(card));
    }
}

Handle<ItemCard> ItemGrid::CardOf(int item) const {
    for (const Handle<Object>& card : cards)
        if (card && card->name == fmt::format("{}{}", pattern->name, item + 1)) return card->Get<ItemCard>();
    return nullptr;
}

void ItemGrid::Redraw(int item, const CardFace& face) {
    if (const Handle<ItemCard> card = CardOf(item)) card->Show(face);
}

void ItemGrid::Drop(int item) {
    const Handle<ItemCard> card = CardOf(item);
    if (!card) return;
    const Handle<Object> object(&card->Owner());
    // The card leaves the pool before it is destroyed, so Count and CardOf no longer see it.
    ListExtensions::RemoveList(cards, object);
    object->Destroy();
}

void Pager::OnStart() {
    // With no pages given, no dot shows until a store marks its own.
    Mark(0, pages);
}

void Pager::Mark(int index, int count) {
    // The first child is the model for the other dots, so a row without one cannot grow.
    if (!dots || dots->Children().empty()) return;
    const Handle<Object> first(dots->Children()[0]);
    while (dots->Children().Count() < count) GetWorld().Instantiate(first, dots);
    // Read again after the loop to include the new dots. Surplus dots are hidden, not destroyed:
    // with five made, Mark(1, 3) shows the first three and lights the second.
    const List<Object*> shown = dots->Children();
    for (int dot = 0; dot < shown.Count(); ++dot) {
        shown[dot]->SetActive(dot < count);
        shown[dot]->Find("On")->SetActive(dot == index);
    }
}

void Pager::OnPress(const engine::Pointer& /*pointer*/) {
    swept = 0.0f;
}

void Pager::OnDrag(const engine::Pointer& pointer) {
    swept += pointer.delta.x;
}

void Pager::OnRelease(bool /*tapped*/) {
    // The travel is net, so 80 units left and 30 back make -50 and turn nothing, while exactly -60
    // turns to the next page.
    if (swept <= -kSwipe) next();
    if (swept >= kSwipe) previous();
    swept = 0.0f;
}

}  // namespace game
