#include "game/economy/store_parts.h"

#include <algorithm>
#include <limits>

#include "engine/core/declare.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/currency_displays.h"
#include "game/economy/wallet_declare.h"
#include "game/util/list_extensions.h"

namespace game {
namespace {

/// Canvas units that a finger must travel across a pager to turn it.
constexpr float kSwipe = 60.0f;

/// The whole number that a shown price reads, whatever sets its thousands apart; none without digits. A price too
/// long for an int is more than any balance.
std::optional<int> AmountShown(std::string_view shown) {
    constexpr long long kMost = std::numeric_limits<int>::max();
    std::optional<long long> amount;
    for (const char c : shown) {
        if (c < '0' || c > '9') continue;
        amount = std::min(amount.value_or(0) * 10 + (c - '0'), kMost);
    }
    if (!amount) return std::nullopt;
    return static_cast<int>(*amount);
}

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
    RC_OPTIONAL(currencyName, pays);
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
    hiding.Cancel();
    hiding = After(seconds, [this] { Owner().Hide(); });
}

RC_COMPONENT(Pager) {
    RC_FIELDS(previous, next, dots, pages);
    RC_OPERATIONS(Previous, Next);
}

void ItemCard::OnLateFrame() {
    if (shownPrice && Stores().Revision() != seenRevision) ColourPrice();
}

void ItemCard::ColourPrice() {
    seenRevision = Stores().Revision();
    if (!amountColor) amountColor = priceAmount->color;
    priceAmount->color = FallsShort(Stores(), *shownPrice) ? shortColor : *amountColor;
}

bool FallsShort(engine::Storage& stores, const CurrencyAmount& price) {
    return Wallet(stores).Balance(price.currency) < price.amount;
}

std::optional<CurrencyAmount> PriceButton::Asked(const std::string& shown) const {
    // A balance on the button, as the boosts' buttons show, is what the player has, not what he pays.
    if (pays || amount->Owner().Get<CurrencyDisplay>() || !currency->picture) return std::nullopt;
    const std::string& pictured = currency->picture->Name();
    std::optional<Currency> paidIn = CurrencyNamed(currencyName);
    if (!paidIn || PictureOf(*paidIn) != fmt::format("Currencies/{}", pictured)) paidIn = CurrencyNamed(pictured);
    const std::optional<int> asked = AmountShown(shown);
    if (!paidIn || !asked) return std::nullopt;
    return CurrencyAmount{*paidIn, *asked};
}

void PriceButton::OnLateFrame() {
    std::string shown = amount->Shown();
    const engine::Texture* picture = currency->picture.get();
    if (ownColor && Stores().Revision() == seenRevision && shown == seenShown && picture == seenPicture) return;
    if (!ownColor) ownColor = amount->color;
    seenRevision = Stores().Revision();
    seenPicture = picture;
    seenShown = std::move(shown);
    const std::optional<CurrencyAmount> asked = Asked(seenShown);
    amount->color = asked && FallsShort(Stores(), *asked) ? shortColor : *ownColor;
}

void ItemCard::Show(const CardFace& face) {
    caption->SetText(face.caption);
    picture->SetPicture(face.picture);
    if (!tintless) tintless = picture->color;
    picture->color = face.tint.value_or(*tintless);
    const bool priced = face.price && !face.owned && price;
    if (price) price->SetActive(priced);
    if (priced) {
        priceCurrency->SetPicture(PictureOf(face.price->currency));
        priceAmount->SetText(DottedThousands(face.price->amount));
    }
    shownPrice = priced ? face.price : std::nullopt;
    if (shownPrice) ColourPrice();
    ownedMark->SetActive(face.owned && !face.equipped);
    if (equippedMark) equippedMark->SetActive(face.equipped);
    lockedMark->SetActive(face.locked);
    selectedMark->SetActive(face.selected);
    if (noteMark) noteMark->SetActive(!face.note.empty());
    if (note) note->SetText(face.note);
}

void ItemGrid::OnStart() {
    if (!items.empty()) Fill(items);
}

void ItemGrid::Fill(const List<CardFace>& catalogue) {
    PoolExtensions::ClearPool(cards);
    for (int item = 0; item < catalogue.Count(); ++item) {
        Object& card = GetWorld().Instantiate(pattern, pattern->Parent());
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
    ListExtensions::RemoveList(cards, object);
    object->Destroy();
}

void Pager::OnStart() {
    // With no pages given, no dot shows until a store marks its own.
    Mark(0, pages);
}

void Pager::Mark(int index, int count) {
    if (!dots || dots->Children().empty()) return;
    const Handle<Object> first(dots->Children()[0]);
    while (dots->Children().Count() < count) GetWorld().Instantiate(first, dots);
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
    if (swept <= -kSwipe) next();
    if (swept >= kSwipe) previous();
    swept = 0.0f;
}

}  // namespace game
