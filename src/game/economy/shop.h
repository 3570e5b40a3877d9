#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/world.h"
#include "game/backend/sync/channel.h"
#include "game/economy/wallet.h"

/// One way to buy anything: an offer is checked, then paid and granted at once, and answers with its outcome.
///
///     const Receipt receipt = Buy(GetWorld(), {.item = "Quiff", .prices = {{Currency::Gold, 20}},
///                                              .grant = [](Storage& stores) { ... },
///                                              .owned = [](Storage& stores) { return ...; }});
///     if (receipt.Repeated()) return;
///     if (!receipt) return receipt.ShortOfGold() ? shortOfGold() : refused();
///
/// A purchase plays no sound and shows nothing: its screen wires each outcome to its sounds and panels.
namespace game {

/// Seconds of real time within which the same offer again is the second tap of a double tap, not a second purchase.
inline constexpr double kDoubleTapSeconds = 0.4;

enum class Outcome {
    Bought,
    /// No price, a pack that the screen lacks, or an item kept out of the store.
    NotForSale,
    OwnedAlready,
    /// Not to be had yet.
    Locked,
    /// A balance is below its price.
    ShortOfCurrency,
    /// The offer just bought, again within a double tap: nothing is paid, and the screen, which answered the first
    /// tap, answers nothing.
    Repeated,
};

struct Offer {
    /// What the screen calls it; the notice passes it on.
    std::string item;
    /// Paid all together or not at all. An empty list is free.
    std::vector<CurrencyAmount> prices;
    bool forSale = true;
    /// Writes what the purchase gives, after the prices are taken and in the same frame.
    std::function<void(engine::Storage&)> grant;
    std::function<bool(engine::Storage&)> owned;
    std::function<bool(engine::Storage&)> locked;
    /// The part of the cloud save that the grant changes. The cloud save uploads it after the purchase, together with
    /// the parts that carry the prices' currencies.
    CloudChannel upload = CloudChannel::Currencies;
    /// One step of something that rises, such as a move's level: the next step within a double tap is the same tap
    /// again, although it costs more.
    bool stepped = false;
    /// False for a purchase whose screen uploads when it is done with it, such as a fighter bag, which is claimed or
    /// sold next: then "_ChangedData" stays as it is and no notice goes out.
    bool announced = true;
};

struct Receipt {
    Outcome outcome = Outcome::NotForSale;
    /// The first currency that fell short.
    std::optional<Currency> shortOf;
    /// What the caller should upload after a purchase.
    CloudChannel upload = CloudChannel::Currencies;

    explicit operator bool() const { return outcome == Outcome::Bought; }
    bool ShortOfGold() const { return shortOf == Currency::Gold; }
    bool Repeated() const { return outcome == Outcome::Repeated; }
};

/// What `Buy` would answer, changing nothing, a double tap aside. Asks in this order: for sale, owned, locked, then
/// each price.
Receipt Check(engine::Storage& stores, const Offer& offer);

/// Checks, then takes every price, grants, and unless the offer is not `announced` sets "_ChangedData" and publishes
/// `PurchaseMade`. The stores commit a frame's writes as one, so a game killed at any moment keeps the whole purchase
/// or none of it. The same item at the same prices within `kDoubleTapSeconds` of its purchase is `Outcome::Repeated`,
/// whichever screen asks.
Receipt Buy(engine::World& world, const Offer& offer);

/// What a screen does with a purchase that did not go through: nothing for a double tap's second tap, and for a
/// refusal `refused`, then `goldShort` too when Gold fell short. False when the purchase went through.
bool Declined(const Receipt& receipt, const engine::Actions& refused, const engine::Actions& goldShort);

/// The pack at `index` of a screen's price and amount lists, or an offer that is not for sale.
Offer PackOffer(std::string item, const engine::List<int>& prices, const engine::List<int>& amounts, int index,
                Currency pays, std::function<void(engine::Storage&, int amount)> grant);

/// A `PackOffer` of the balance of `gives`, named after it, which uploads the part of the cloud save that carries it.
Offer CurrencyPack(const engine::List<int>& prices, const engine::List<int>& amounts, int index, Currency pays,
                   Currency gives);

}  // namespace game
