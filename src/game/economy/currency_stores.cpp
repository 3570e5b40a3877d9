/*
 * Sells packs of one currency for another. StoreScript keeps its three products in one table, and
 * every purchase of it runs through BuyProduct; CurrencyPacks does the same job for a single
 * currency set in its fields. Both fill their grids through PackFaces and hand an offer to Buy,
 * whose receipt decides whether the bought or the refused actions run. The function that names the
 * price currency on a card also names the one charged, so the two cannot differ.
 */
#include "game/economy/currency_stores.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/core/game_mode.h"
#include "game/economy/shop.h"
#include "game/economy/wallet_declare.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"

namespace game {

RC_COMPONENT(StoreScript) {
    RC_FIELDS(MultiplayerBool, ticketPrices, ticketAmount, permboostPrices, permboostAmount, mapPrices, mapAmount,
              ticketGrid, permboostGrid, mapGrid, bought, refused, goldShort);
    RC_OPERATIONS(BuyTickets, BuyPermBoost, BuyMultiplayerAB, BuyProduct);
}

RC_COMPONENT(CurrencyPacks) {
    RC_FIELDS(gives, pays, paysEach, prices, amounts, grid, bought, refused);
    RC_OPTIONAL(received);
    RC_OPERATIONS(BuyPack);
}

RC_COMPONENT(reset_GoldStore) {}

namespace {

/// The Part of the packs of one product.
struct Product {
    // BuyProduct looks a product up by this exact text.
    std::string_view name;
    Currency key;
    // Pointers to members let one constant table serve every StoreScript, while the lists
    // themselves stay with each component.
    const List<int> StoreScript::*prices;
    const List<int> StoreScript::*amounts;
};

// The order must match the array of grids in OnStart, which pairs the two by index.
constexpr std::array kProducts{
    Product{"TrainingTickets", Currency::TrainingTickets, &StoreScript::ticketPrices, &StoreScript::ticketAmount},
    Product{"PermanentBoosts", Currency::PermanentBoosts, &StoreScript::permboostPrices, &StoreScript::permboostAmount},
    Product{"MultiplayerAbillityPoints", Currency::MultiplayerAbillityPoints, &StoreScript::mapPrices,
            &StoreScript::mapAmount},
};

/// Ticket packs 2 and 3 cost Gold, the others Cash; every other pack costs Gold.
Currency PriceCurrency(const Product& product, int pack) {
    if (product.key != Currency::TrainingTickets) return Currency::Gold;
    return pack >= 2 ? Currency::Gold : Currency::Silver;
}

/// Raises the fighter's own count and its key together. The fighter's file holds tickets and permanent boosts, and
/// the key mirrors it; online ability points are the key's, which the attribute screen spends, and the file copies it.
void Grant(Storage& stores, Currency key, const std::string& fighter, int amount) {
    // Tickets and boosts count from the file, online points from the key, and both places end up
    // with the same sum. With 3 in the file, 5 in the key and 10 bought, tickets become 13 in both
    // and online points 15 in both.
    const Slot<int> tag = FighterFile(stores, fighter).At<int>(NameOf(key));
    const Slot<int> mirror = Wallet(stores).Key(key);
    const int sum = (key == Currency::MultiplayerAbillityPoints ? mirror.Get() : tag.Get()) + amount;
    mirror.Set(sum);
    tag.Set(sum);
}

// The shorter list sets the number of cards: 4 prices with 3 amounts give 3 cards. A card's
// position is the pack number that the buying operations take.
List<CardFace> PackFaces(Currency item, const List<int>& prices, const List<int>& amounts,
                         const std::function<Currency(int)>& pays) {
    List<CardFace> faces;
    for (int pack = 0; pack < std::min(prices.Count(), amounts.Count()); ++pack)
        faces.push_back({.caption = fmt::format("X{}", DottedThousands(amounts[pack])),
                         .picture = PictureOf(item),
                         .price = CurrencyAmount{pays(pack), prices[pack]}});
    return faces;
}

}  // namespace

void StoreScript::OnWake() {
    // Before the scene's ticket displays start, which show this fighter's.
    if (!MultiplayerBool) SettleCareerFighter(Stores());
}

void StoreScript::OnStart() {
    const std::array grids{ticketGrid, permboostGrid, mapGrid};
    for (size_t i = 0; i < kProducts.size(); ++i) {
        const Product& product = kProducts[i];
        // The captured reference points into the constant table, so it stays valid however long
        // the grid keeps the function.
        grids[i]->Fill(PackFaces(product.key, this->*product.prices, this->*product.amounts,
                                 [&product](int pack) { return PriceCurrency(product, pack); }));
    }
}

std::string StoreScript::BuyingFighter() const {
    return MultiplayerBool ? kMultiplayerFighter(Stores()).Get() : kCareerFighter(Stores()).Get();
}

void StoreScript::BuyTickets(int ID) {
    BuyProduct("TrainingTickets", ID);
}

void StoreScript::BuyPermBoost(int ID) {
    BuyProduct("PermanentBoosts", ID);
}

void StoreScript::BuyMultiplayerAB(int ID) {
    BuyProduct("MultiplayerAbillityPoints", ID);
}

void StoreScript::BuyProduct(std::string productName, int productID) {
    const auto product = std::ranges::find(kProducts, productName, &Product::name);
    // An unknown name ends here without a sale and without either outcome's actions.
    if (product == kProducts.end()) return;
    const Product& sold = *product;
    const std::string fighter = BuyingFighter();
    // The grant captures locals by reference, so the offer must not be kept beyond this call.
    Offer pack =
        PackOffer(productName, this->*sold.prices, this->*sold.amounts, productID, PriceCurrency(sold, productID),
                  [&](Storage& stores, int amount) { Grant(stores, sold.key, fighter, amount); });
    // A currency that no channel carries is uploaded with the general currencies.
    pack.upload = ChannelCarrying(sold.key).value_or(CloudChannel::Currencies);
    const Receipt receipt = Buy(GetWorld(), pack);
    // A repeated purchase runs no actions at all, neither bought nor refused.
    if (receipt.Repeated()) return;
    // Used for the log alone; a pack number outside the list is logged as 0.
    const int amount = (this->*sold.amounts).HasIndex(productID) ? (this->*sold.amounts)[productID] : 0;
    if (!receipt) {
        LogDebug("Failed to purchase {} {}, not enough currency!", amount, productName);
        refused();
        if (receipt.ShortOfGold() && sold.key != Currency::MultiplayerAbillityPoints) goldShort();
        return;
    }
    LogDebug("Succesfully purchased {} {}!", amount, productName);
    bought();
}

void CurrencyPacks::OnStart() {
    grid->Fill(PackFaces(gives, prices, amounts, [this](int pack) { return PaidFor(pack); }));
}

Currency CurrencyPacks::PaidFor(int pack) const {
    // With two entries in the list, packs 0 and 1 use their own currency and pack 2 falls back to
    // the common one.
    return paysEach.HasIndex(pack) ? paysEach[pack] : pays;
}

void CurrencyPacks::BuyPack(int pack) {
    const Receipt receipt = Buy(GetWorld(), CurrencyPack(prices, amounts, pack, PaidFor(pack), gives));
    if (receipt.Repeated()) return;
    if (!receipt) return refused();
    // The amount is indexed only after the receipt has succeeded.
    if (received) received->SetText(DottedThousands(amounts[pack]));
    bought();
}

void reset_GoldStore::OnStart() {
    SetGameMode(Stores(), GameMode::QuickFight);
}

}  // namespace game
