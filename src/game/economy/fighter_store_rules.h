#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/fighter/fighter_stats.h"

/// What the fighter store offers and what its bags yield: pure arithmetic over the stock fighters.
namespace game {

/// The three fighter bags, in the order of their prices, cards and colours.
enum class BagRank { Bronze, Silver, Gold };

inline constexpr std::array kBagRanks{BagRank::Bronze, BagRank::Silver, BagRank::Gold};

/// "BRONZE", "SILVER" or "GOLD": the name that pending bags are stored under and that the reveal is coloured by.
std::string_view NameOf(BagRank rank);
std::optional<BagRank> BagRankNamed(std::string_view name);
/// A bag draws one weight class: bronze the heavyweights, silver the lightweights, gold the middleweights.
BagRank BagOfWeightClass(FighterStats::WeightClass weightClass);

/// The fighters on sale, in the carousel's order, and each bag's share of them.
struct StoreStock {
    std::vector<const FighterStats*> offered;
    std::array<std::vector<const FighterStats*>, kBagRanks.size()> bags;

    const std::vector<const FighterStats*>& Bag(BagRank rank) const { return bags[static_cast<size_t>(rank)]; }
    /// Takes a fighter who has just joined the roster out of the carousel and his bag.
    void Remove(std::string_view name);
};

/// The templates marked for the store that `owned` does not name, ordered by surname; equal surnames keep the
/// templates' order.
StoreStock StockOf(const std::vector<const FighterStats*>& templates,
                   const std::function<bool(std::string_view)>& owned);

/// A carousel position moved by `step` places, wrapping at both ends; 0 for an empty carousel.
int Wrapped(int position, int count, int step = 0);
/// Where the carousel stands once the fighter at `position` has been bought and `left` fighters remain: two places
/// before his, or the last when that falls before the first.
int PositionAfterPurchase(int position, int left);

/// A fighter costs more than the Gold in hand: a balance just equal to the price is refused.
constexpr bool AffordsFighter(int gold, int price) {
    return gold > price;
}
/// Selling a drawn fighter back pays half the bag's price, the odd Gold dropped.
constexpr int SaleValue(int bagCost) {
    return bagCost / 2;
}

/// The strength that a bought fighter starts with, a tenth of his template's, and what he can grow to.
int StartingStrength(const FighterStats& fighter);
int FullStrength(const FighterStats& fighter);
/// The strength that the reveal announces: the rounded total, divided by ten and rounded again.
int RevealedStrength(const FighterStats& fighter);
/// The fighter's reputation with the gear he arrives in, to the nearest whole number, halves to even.
int ArrivingReputation(int startingReputation, float glovesReputation, float shortsReputation);

}  // namespace game
