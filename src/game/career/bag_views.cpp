/*
 * Draws bags on the career screens: the state of a slot and the contents of a bag. BagFace::Slot
 * translates an offer into the face of a timed slot, which BagView shows beside the picture, and
 * BagName passes a press on to the reward system. PrizePanel builds one card per prize, each
 * appearing a little after the one before.
 */
#include "game/career/bag_views.h"

#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/career/career_reward_system.h"

namespace game {
namespace {

// Indexed by the numeric value of Rarity, so the titles must stay in the enum's order.
constexpr std::array<const char*, kRarityCount> kBagTitles{Tr("COMMON BAG"), Tr("BRONZE BAG"), Tr("SILVER BAG"),
                                                           Tr("GOLD BAG"),   Tr("EPIC BAG"),   Tr("LEGENDARY BAG")};

struct CurrencyLook {
    Currency currency;
    const char* picture;
    const char* caption;
};

// Picture and caption for each currency that can have a prize card.
constexpr std::array kCurrencyLooks{
    CurrencyLook{Currency::Silver, "Currencies/Cash", Tr("CASH")},
    CurrencyLook{Currency::Gold, "Currencies/Gold", Tr("GOLD")},
    CurrencyLook{Currency::Boosts, "Currencies/Boosts", Tr("BOOSTS")},
    CurrencyLook{Currency::PermanentBoosts, "Currencies/PermanentBoosts", Tr("PERMANENT BOOSTS")},
    CurrencyLook{Currency::TrainingTickets, "Currencies/TrainingTickets", Tr("TRAINING TICKETS")},
    CurrencyLook{Currency::Blueprints, "Currencies/Blueprints", Tr("BLUEPRINTS")},
    CurrencyLook{Currency::AbillityPoints, "Currencies/AbilityPoints", Tr("ABILITY POINTS")},
    CurrencyLook{Currency::MedicalPacks, "Currencies/MedicalPacks", Tr("MEDICAL PACKS")},
};

void ShowRarity(Image& picture, const Handle<Text>& title, Rarity rarity) {
    picture.picture = BagPicture(picture.Service<Resources>(), rarity);
    if (title) title->SetText(kBagTitles[static_cast<size_t>(rarity)]);
}

}  // namespace

RC_COMPONENT(BagView) {
    RC_FIELDS(picture, slot, whenEmpty);
    RC_OPTIONAL(title);
}

// Waiting bags share one status whether they can be unlocked or bought; only the price tells the
// two faces apart. A bag that is ready carries neither time nor price.
SlotFace BagFace::Slot() const {
    switch (offer) {
        case BagOffer::StartUnlock: return {SlotStatus::Waiting, seconds};
        case BagOffer::BuyWaiting: return {SlotStatus::Waiting, seconds, price};
        case BagOffer::BuyUnlocking: return {SlotStatus::Running, seconds, price};
        case BagOffer::Claim: return {SlotStatus::Ready};
        case BagOffer::Nothing: break;
    }
    return {};
}

void BagView::Show(const BagFace& face) {
    // The `whenEmpty` objects and the picture are opposites: without a rarity the former are
    // active and the picture is not. The slot is updated in both cases.
    for (const Handle<Object>& empty : whenEmpty) empty->SetActive(!face.rarity);
    picture->Owner().SetActive(face.rarity.has_value());
    if (face.rarity) ShowRarity(*picture, title, *face.rarity);
    slot->Show(face.Slot());
}

RC_COMPONENT(BagName) {
    RC_FIELDS(bagSlot, CRS);
    RC_OPERATIONS(OpenSlot);
}

void BagName::OpenSlot() {
    CRS->OpenPack(bagSlot);
}

RC_COMPONENT(PrizePanel) {
    RC_FIELDS(picture, title, prizeCard, prizes);
}

void PrizePanel::Show(const RewardBag& bag, Compensated owned) {
    Owner().Show();
    ShowRarity(*picture, title, bag.rarity);
    // Cards of an earlier bag are removed and the count restarts, so a reused panel neither mixes
    // prizes nor carries over the old delay.
    prizes->DestroyChildren();
    cardsShown = 0;
    for (const CurrencyAmount& prize : bag.Amounts()) AddCard(prize);

    const auto addItem = [&](const char* icons, const std::string& name, const char* caption, bool compensated) {
        // From Gold upwards, an item flagged as compensated is replaced by a card for the bag's
        // substitute currency, one per flagged item. Below Gold the flag changes nothing: a Silver
        // bag with owned gloves still shows the gloves. An item with no name and no compensation
        // adds no card.
        if (compensated && bag.rarity >= Rarity::Gold)
            AddCard({bag.currencyName, bag.currencyValue});
        else if (!name.empty())
            AddCard(icons + name, 1, caption);
    };
    addItem("ShortsIcons/", bag.shorts, Tr("SHORTS"), owned.shorts);
    addItem("GlovesIcons/", bag.gloves, Tr("GLOVES"), owned.gloves);
    addItem("Icons/", bag.fighter, Tr("NEW FIGHTER"), owned.fighter);
}

void PrizePanel::AddCard(CurrencyAmount prize) {
    const auto look = std::ranges::find(kCurrencyLooks, prize.currency, &CurrencyLook::currency);
    // A currency without a row in the table is skipped without a card.
    if (look != kCurrencyLooks.end()) AddCard(look->picture, prize.amount, look->caption);
}

void PrizePanel::AddCard(const std::string& picture, int amount, const std::string& caption) {
    constexpr float kSecondsBetweenCards = 0.18f;
    Object& card = GetWorld().Instantiate(prizeCard, prizes);
    // The count is raised before it is multiplied, so the first card waits 0.18 seconds and the
    // third 0.54. The delay is set before the card is shown at the end.
    card.Get<Appear>()->delay = kSecondsBetweenCards * ++cardsShown;
    // The card template must have children named "Picture", "Amount" and "Caption", as none of
    // them is tested for null.
    card.Find("Picture")->Get<Image>()->SetPicture(picture);
    card.Find("Amount")->Get<Text>()->SetText(FormatThousands(amount));
    card.Find("Caption")->Get<Text>()->SetText(caption);
    card.Show();
}

}  // namespace game
