/*
 * Carries out every purchase that is described by an Offer: Check asks whether it may go through,
 * and Buy pays, grants and announces it. Buy remembers the last success in a world service, so
 * that double taps are caught across screens. Declined turns a Receipt into the screen's refusal
 * actions, while PackOffer and CurrencyPack build offers from price lists.
 */
#include "game/economy/shop.h"

#include "game/core/notices.h"
#include "game/economy/shop_records.h"

namespace game {
namespace {

/// The world's last purchase, which a second tap of a double tap would repeat.
struct LastPurchase {
    std::string item;
    std::vector<CurrencyAmount> prices;
    // Starts one double-tap span before zero, so a purchase at time 0 is not taken for a repeat.
    double at = -kDoubleTapSeconds;

    bool RepeatedBy(const Offer& offer, double now) const {
        // A stepped offer matches by item alone, because its next step has another price.
        return now - at < kDoubleTapSeconds && offer.item == item && (offer.prices == prices || offer.stepped);
    }
};

}  // namespace

// Sets each refusal before asking its question, so an early return carries the right outcome.
Receipt Check(engine::Storage& stores, const Offer& offer) {
    Receipt receipt{.upload = offer.upload};
    if (!offer.forSale) return receipt;
    receipt.outcome = Outcome::OwnedAlready;
    if (offer.owned && offer.owned(stores)) return receipt;
    receipt.outcome = Outcome::Locked;
    if (offer.locked && offer.locked(stores)) return receipt;

    const Wallet wallet(stores);
    for (const CurrencyAmount& price : offer.prices) {
        if (wallet.Balance(price.currency) >= price.amount) continue;
        receipt.outcome = Outcome::ShortOfCurrency;
        receipt.shortOf = price.currency;
        return receipt;
    }
    receipt.outcome = Outcome::Bought;
    return receipt;
}

Receipt Buy(engine::World& world, const Offer& offer) {
    engine::Storage& stores = world.Service<engine::Storage>();
    LastPurchase& last = world.Service<LastPurchase>();
    const double now = world.Time().RealNow();
    // Asked before Check, which could otherwise answer the second tap with OwnedAlready or a
    // currency shortage and make the screen show a refusal.
    if (last.RepeatedBy(offer, now)) return {.outcome = Outcome::Repeated, .upload = offer.upload};
    const Receipt receipt = Check(stores, offer);
    if (!receipt) return receipt;
    // Only a successful purchase is remembered, so a refused offer may be tried again at once.
    last = {offer.item, offer.prices, now};

    const Wallet wallet(stores);
    for (const CurrencyAmount& price : offer.prices) wallet.Add(price.currency, -price.amount);
    if (offer.grant) offer.grant(stores);
    if (!offer.announced) return receipt;
    kChangedData(stores).Set(1);
    Notices<PurchaseMade>::Of(world).Publish({offer.item, offer.prices, offer.upload});
    return receipt;
}

bool Declined(const Receipt& receipt, const engine::Actions& refused, const engine::Actions& goldShort) {
    // A repeat must leave before the refusal actions, since its receipt also converts to false.
    if (receipt.Repeated()) return true;
    if (receipt) return false;
    refused();
    if (receipt.ShortOfGold()) goldShort();
    return true;
}

Offer PackOffer(std::string item, const engine::List<int>& prices, const engine::List<int>& amounts, int index,
                Currency pays, std::function<void(engine::Storage&, int amount)> grant) {
    Offer offer{.item = std::move(item)};
    offer.forSale = prices.HasIndex(index) && amounts.HasIndex(index);
    // Leaves before either list is indexed; the offer then has no price and no grant.
    if (!offer.forSale) return offer;
    offer.prices = {{pays, prices[index]}};
    offer.grant = [grant = std::move(grant), amount = amounts[index]](engine::Storage& stores) {
        grant(stores, amount);
    };
    return offer;
}

Offer CurrencyPack(const engine::List<int>& prices, const engine::List<int>& amounts, int index, Currency pays,
                   Currency gives) {
    Offer pack = PackOffer(std::string(NameOf(gives)), prices, amounts, index, pays,
                           [gives](engine::Storage& stores, int amount) { Wallet(stores).Add(gives, amount); });
    // A currency that no channel carries falls back to the Currencies channel.
    pack.upload = ChannelCarrying(gives).value_or(CloudChannel::Currencies);
    return pack;
}

}  // namespace game
