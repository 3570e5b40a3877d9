/*
 * Runs the fighter store, where fighters are bought directly or drawn from a bag. The list of
 * offered fighters and one position in it drive the preview and the slot grid, so whatever changes
 * either has to redraw. A bag goes through BuyBag, OpenBag and SelectCard, and ends in Claim or
 * SellReward; its saved key lasts until that end, so OnStart can open it again. The settled flag
 * lets only one ending happen, after which Leave uploads and reloads the store.
 */
#include "game/economy/store_fighter.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/appearance/owned_items.h"
#include "game/backend/upload_db.h"
#include "game/core/bout_keys.h"
#include "game/economy/fighter_reveal.h"
#include "game/economy/fighter_store_records.h"
#include "game/economy/shop.h"
#include "game/economy/store_parts.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/moves/moves.h"
#include "game/shell/shell_records.h"
#include "game/util/pool_extensions.h"

namespace game {

RC_COMPONENT(Store_Fighter) {
    RC_FIELDS(preview, card, StartPrice_Text, fighterReputation, TotalStartStrength, TotalEndStrength, gridSlotP1,
              fighterPanel, soldOut, fighterSlotGrid, bagCosts, bagGrid, cardPanel, cards, cardGraphics, saleAmount,
              sellButton, storePanel, currencyPanel, cinematic, sync, bought, refused, goldShort);
    RC_OPERATIONS(SwipeRight, SwipeLeft, TapFighterSpecific, PickSlot, BuyFighter, BuyBagButton, BuyBag, SelectCard,
                  SellReward, TryCurrentFighter);
}

namespace {

/// The reveal follows the card pick after this long, while the chosen card turns.
constexpr float kCardTurnSeconds = 2.5f;

/// The moves that earn a picture beside the preview.
bool IsShowpiece(const Moves& move) {
    // Any one of the four marks is enough.
    return move.signature || move.specialCombo || move.critical || move.knockout;
}

/// A copy of the template with its derived names filled in, as the labels and the reveal show them.
FighterStats Shown(const FighterStats& stock) {
    // Works on a copy because the two calls below fill in fields of the fighter itself, and the
    // stock holds its templates as const.
    FighterStats fighter = stock;
    fighter.Weight_Classes();
    fighter.Fighting_Style();
    return fighter;
}

/// Joins a fighter from the store to the roster as the career fighter and player 1, with the gear he wears. A fighter
/// who has a save file already keeps it, and what he has trained with it.
void Recruit(Storage& stores, const FighterStats& fighter) {
    Roster(stores).Recruit(fighter, kWriteStoreFighter);
    OwnedItems(stores).GiveWornGear(fighter.Name, fighter.Gloves_Name, fighter.Shorts_Name);
    kCareerFighter(stores).Set(fighter.Name);
    kPlayer1(stores).Set(fighter.Name);
}

}  // namespace

// Builds the stock first, since the preview, the bag cards, the slots and the pending bags are all
// read from it.
void Store_Fighter::OnStart() {
    const Roster roster(Stores());
    stock = StockOf(AllFighterTemplates(Service<Resources>()),
                    [&roster](std::string_view name) { return roster.Owns(name); });
    // A remembered fighter is used for one visit: the position moves to him and the key is
    // deleted. If he is no longer offered, the position stays as it was.
    if (kLastStoreFighter(Stores()).Exists()) {
        const std::string last = kLastStoreFighter(Stores()).Get();
        for (int i = 0; i < static_cast<int>(stock.offered.size()); ++i)
            if (stock.offered[i]->Name == last) position = i;
        kLastStoreFighter(Stores()).Delete();
    }
    Preview();

    List<CardFace> bags;
    // A card's place in the grid is its rank's place in kBagRanks, the same numbering by which
    // BuyBagButton finds the rank. A rank with no fighters left is shown locked.
    for (BagRank rank : kBagRanks)
        bags.push_back({.caption = std::string(NameOf(rank)),
                        .picture = cardGraphics.HasIndex(static_cast<int>(rank)) ? cardGraphics[static_cast<int>(rank)]
                                                                                 : std::string(),
                        .price = CurrencyAmount{Currency::Gold, BagCost(rank)},
                        .locked = stock.Bag(rank).empty()});
    bagGrid->Fill(bags);
    FillSlots();

    // A bag paid for and left unopened comes first; a season's free bag waits behind it. A paid bag that has nothing
    // left to draw, because its last fighters have joined since, gives its price back.
    const auto paid = BagRankNamed(kPaidFighterBag(Stores()).Get());
    // The refund and the deletion belong together: with the key left in place, the same Gold would
    // be paid again at the next start.
    if (paid && stock.Bag(*paid).empty()) {
        Wallet(Stores()).Add(Currency::Gold, BagCost(*paid));
        kPaidFighterBag(Stores()).Delete();
    } else if (paid) {
        // Returning here keeps the season's bag waiting, as only one bag can be open; its key is
        // untouched and is looked at on the next start.
        return OpenBag(*paid, true);
    }
    // A season's bag with nothing to draw is neither opened nor refunded, and its key stays.
    if (const auto free = BagRankNamed(kSeasonFighterBag(Stores()).Get()); free && !stock.Bag(*free).empty())
        OpenBag(*free, false);
}

int Store_Fighter::BagCost(BagRank rank) const {
    const int index = static_cast<int>(rank);
    return bagCosts.HasIndex(index) ? bagCosts[index] : 0;
}

void Store_Fighter::Preview() {
    const bool any = !stock.offered.empty();
    fighterPanel->SetActive(any);
    soldOut->SetActive(!any);
    // With nothing offered, the position points at no fighter, so the lines below must not run.
    if (!any) return;
    const FighterStats fighter = Shown(*stock.offered[position]);
    preview->Show(fighter);
    card->Show(fighter);
    StartPrice_Text->Ask(fighter.Price, DottedThousands(fighter.Price));
    const float gloves = ItemReputation(GetWorld(), ItemKind::Gloves, fighter.Gloves_Name);
    const float shorts = ItemReputation(GetWorld(), ItemKind::Shorts, fighter.Shorts_Name);
    LogDebug("Reputation of {}: {} + gloves {} + shorts {}", fighter.Name, fighter.startingReputation, gloves, shorts);
    // The number shown joins the fighter's own reputation with that of the gloves and shorts he
    // wears, because he arrives with both.
    fighterReputation->SetText(std::to_string(ArrivingReputation(fighter.startingReputation, gloves, shorts)));
    TotalStartStrength->SetText(std::to_string(StartingStrength(fighter)));
    TotalEndStrength->SetText(std::to_string(FullStrength(fighter)));
    ShowSpecials(fighter);
    // Goes over every slot, so the mark on the slot chosen before is cleared in the same pass.
    for (int slot = 0; slot < fighterSlotGrid->Count(); ++slot)
        if (const Handle<ItemCard> shown = fighterSlotGrid->CardOf(slot))
            shown->selectedMark->SetActive(slot == position);
}

// Rebuilds the row of move pictures for each preview. The child named "Icon" is the pattern for
// the copies and must survive the clearing; without it the next preview would have nothing to
// copy.
void Store_Fighter::ShowSpecials(const FighterStats& fighter) {
    const Handle<Object> pattern = gridSlotP1->Find("Icon");
    for (Object* icon : gridSlotP1->Children())
        if (icon != pattern.Get()) icon->Destroy();
    for (const std::string& name : fighter.Specials) {
        const auto move = Moves::Load(Service<Resources>(), "MovesPrefab/" + name);
        // A move that does not load is left out, and the rest are still shown.
        if (!move || !IsShowpiece(*move)) continue;
        Object& icon = GetWorld().Instantiate(pattern, gridSlotP1);
        icon.Get<Image>()->SetPicture("MoveSprites/" + name);
        icon.Show();
    }
}

// Slots are filled in the order of the stock, so slot number and position are the same index.
// PickSlot and the marking in Preview depend on that.
void Store_Fighter::FillSlots() {
    List<CardFace> faces;
    for (const FighterStats* fighter : stock.offered) {
        LogDebug("Store slot for {}", fighter->Name);
        faces.push_back({.caption = fighter->Surname,
                         .picture = "Icons/" + fighter->Name,
                         .price = CurrencyAmount{Currency::Gold, fighter->Price}});
    }
    fighterSlotGrid->Fill(faces);
    // The position must already be valid for the current stock, which is why BuyFighter corrects
    // it before calling this.
    if (!stock.offered.empty()) fighterSlotGrid->CardOf(position)->selectedMark->Show();
}

void Store_Fighter::SwipeRight() {
    position = Wrapped(position, static_cast<int>(stock.offered.size()), 1);
    Preview();
}

void Store_Fighter::SwipeLeft() {
    position = Wrapped(position, static_cast<int>(stock.offered.size()), -1);
    Preview();
}

// A name that is not offered leaves the choice as it was and only redraws it.
void Store_Fighter::TapFighterSpecific(std::string name) {
    for (int i = 0; i < static_cast<int>(stock.offered.size()); ++i)
        if (stock.offered[i]->Name == name) position = i;
    Preview();
}

void Store_Fighter::PickSlot(int slot) {
    // A grid slot with no fighter behind it is ignored.
    if (slot < 0 || slot >= static_cast<int>(stock.offered.size())) return;
    position = slot;
    Preview();
}

void Store_Fighter::BuyFighter() {
    // While a bag is open its card is picked first: the claim that follows a purchase would end the bag unopened.
    if (stock.offered.empty() || settled || openBag) return;
    // The bought fighter makes way for the next, whom the second tap of a double tap must not buy.
    const double now = GetWorld().Time().RealNow();
    // Buy cannot catch this double tap itself: it compares item names, and the fighter who moves
    // into the preview has another name.
    if (now - lastPurchaseAt < kDoubleTapSeconds) return;
    const FighterStats& fighter = *stock.offered[position];
    // The price must be exceeded, not met.
    if (!AffordsFighter(Wallet(Stores()).Balance(Currency::Gold), fighter.Price)) {
        refused();
        goldShort();
        return;
    }
    // Buy alone would accept a balance equal to the price, so the stricter test above has to come
    // first. The grant recruits the fighter at once, before any cinematic plays.
    const Receipt receipt =
        Buy(GetWorld(), {.item = "Fighter " + fighter.Name,
                         .prices = {{Currency::Gold, fighter.Price}},
                         .grant = [&fighter](Storage& stores) { Recruit(stores, fighter); },
                         .owned = [&fighter](Storage& stores) { return Roster(stores).Owns(fighter.Name); },
                         .upload = CloudChannel::Fighters});
    if (receipt.Repeated()) return;
    if (!receipt) return refused();
    lastPurchaseAt = now;
    LogDebug("Bought {}, weight class {}", fighter.Name, static_cast<int>(fighter.weightclass));
    bought();

    // Copied before the stock changes, because the cinematic and the removal below still need the
    // fighter's details.
    const FighterStats shown = Shown(fighter);
    cinematic->selectedCategory = std::string(NameOf(BagOfWeightClass(fighter.weightclass)));
    cinematic->ReceiveFighterInstant(shown);
    // No bag is open on this path, so the sell button is hidden: a fighter bought directly cannot
    // be sold back.
    BeginBagRewardCinematic();
    cinematic->InstantPurchaseCinematic();

    // Counted before the removal, as the number of fighters who will remain. Then the order is
    // fixed: remove, correct the position, refill the slots, redraw the preview.
    const int left = static_cast<int>(stock.offered.size()) - 1;
    stock.Remove(shown.Name);
    position = PositionAfterPurchase(position, left);
    FillSlots();
    Preview();
}

// Maps a button number to a rank and ignores numbers outside kBagRanks.
void Store_Fighter::BuyBagButton(int bag) {
    if (bag < 0 || bag >= static_cast<int>(kBagRanks.size())) return;
    BuyBag(std::string(NameOf(kBagRanks[bag])));
}

void Store_Fighter::BuyBag(std::string type) {
    const std::optional<BagRank> rank = BagRankNamed(type);
    if (!rank || settled || openBag) return;
    // An empty bag is refused before it is paid for.
    if (stock.Bag(*rank).empty()) return refused();
    // The purchase gives only the bag's name under a saved key; the fighter is drawn later. That
    // key also counts as ownership, so a second bag cannot be paid for while one is pending. It
    // goes unannounced because Leave uploads once the bag is claimed or sold.
    const Receipt receipt = Buy(GetWorld(), {.item = "Bag " + type,
                                             .prices = {{Currency::Gold, BagCost(*rank)}},
                                             .grant = [type](Storage& stores) { kPaidFighterBag(stores).Set(type); },
                                             .owned = [](Storage& stores) { return kPaidFighterBag(stores).Exists(); },
                                             .announced = false});
    if (Declined(receipt, refused, goldShort)) return;
    bought();
    OpenBag(*rank, true);
}

// Opens a bag of either origin. Whether it was paid for decides which of the two saved keys Claim
// or SellReward deletes, so a wrong value here would leave the opened bag pending.
void Store_Fighter::OpenBag(BagRank rank, bool paid) {
    openBag = rank;
    openBagPaid = paid;
    picked = false;
    const int index = static_cast<int>(rank);
    for (const Handle<Image>& shown : cards) {
        if (cardGraphics.HasIndex(index)) shown->SetPicture(cardGraphics[index]);
        shown->Owner().Show();
    }
    cinematic->selectedCategory = std::string(NameOf(rank));
    cinematic->TintCards(cards);
    // The sale value comes from the rank's price, for a season's free bag as well.
    saleAmount->SetText(DottedThousands(SaleValue(BagCost(rank))));
    cardPanel->Show();
}

void Store_Fighter::SelectCard(int chosen) {
    if (!openBag || picked) return;
    const std::vector<const FighterStats*>& bag = stock.Bag(*openBag);
    if (bag.empty()) return;
    // Set before the draw, so a tap on another card during the turn cannot draw a second fighter.
    picked = true;
    for (int i = 0; i < cards.Count(); ++i) cards[i]->Owner().SetActive(i == chosen);
    // The tapped card decides only which card stays visible; the fighter is drawn at random from
    // the open rank.
    const FighterStats& drawn = *bag[GetWorld().Rng().Int(0, static_cast<int>(bag.size()))];
    cinematic->ReceiveFighter(Shown(drawn));
    After(kCardTurnSeconds, [this] { BeginBagRewardCinematic(); });
}

void Store_Fighter::BeginBagRewardCinematic() {
    // Serves both paths: the reward can be sold only when it came out of a bag.
    sellButton->SetActive(openBag.has_value());
    storePanel->Hide();
    currencyPanel->Hide();
    cardPanel->Hide();
    cinematic->Begin();
}

void Store_Fighter::SellReward() {
    // Only a fighter drawn and shown can be sold, and only once.
    if (!openBag || !picked || settled) return;
    // Also shuts out Claim and further purchases while the upload and the reload are on their way.
    settled = true;
    // The Gold and the end of the pending bag reach the disk together.
    Wallet(Stores()).Add(Currency::Gold, SaleValue(BagCost(*openBag)));
    (openBagPaid ? kPaidFighterBag : kSeasonFighterBag)(Stores()).Delete();
    Leave(false);
}

// Takes the shown fighter into the roster and answers whether this call did it; a second call, or
// one after a sale, changes nothing and gives false. After a direct purchase no bag is open, so
// neither bag key is touched.
bool Store_Fighter::Claim(const FighterStats& fighter) {
    if (settled) return false;
    settled = true;
    Recruit(Stores(), fighter);
    if (openBag) (openBagPaid ? kPaidFighterBag : kSeasonFighterBag)(Stores()).Delete();
    Leave(true);
    return true;
}

void Store_Fighter::Leave(bool fighters) {
    // Signed out, nothing is sent and the store loads at once.
    sync->LoadAfterUpload("Store");
    // A claim changes the roster and a sale only the Gold, so each sends its own part of the save.
    if (fighters)
        sync->ConnectToDB_FighterData(Connection::Upload);
    else
        sync->ConnectToDB_GlobalCurrencies(Connection::Upload);
}

// Makes the previewed fighter player 1 without recruiting him; the career fighter stays the same.
void Store_Fighter::TryCurrentFighter() {
    if (stock.offered.empty()) return;
    kPlayer1(Stores()).Set(stock.offered[position]->Name);
}

}  // namespace game
