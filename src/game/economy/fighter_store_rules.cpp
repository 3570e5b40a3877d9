/*
 * Picks the fighters that the store offers and does the sums around a purchase. StockOf filters
 * and sorts the templates, then deals them into bags by weight class, and Remove takes a fighter
 * out of both. The stock holds borrowed pointers, so the templates must outlive it.
 */
#include "game/economy/fighter_store_rules.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// In the order of BagRank and kBagRanks, since names and ranks are matched by index.
constexpr std::array<std::string_view, kBagRanks.size()> kRankNames{"BRONZE", "SILVER", "GOLD"};

int HalfEven(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace

std::string_view NameOf(BagRank rank) {
    return kRankNames[static_cast<size_t>(rank)];
}

std::optional<BagRank> BagRankNamed(std::string_view name) {
    const auto found = std::ranges::find(kRankNames, name);
    if (found == kRankNames.end()) return std::nullopt;
    return kBagRanks[static_cast<size_t>(found - kRankNames.begin())];
}

BagRank BagOfWeightClass(FighterStats::WeightClass weightClass) {
    switch (weightClass) {
        case FighterStats::WeightClass::Lightweight: return BagRank::Silver;
        case FighterStats::WeightClass::Middleweight: return BagRank::Gold;
        case FighterStats::WeightClass::Heavyweight: return BagRank::Bronze;
    }
    // A value that matches no case still gets a bag, so StockOf can index by the result.
    return BagRank::Bronze;
}

void StoreStock::Remove(std::string_view name) {
    const auto named = [name](const FighterStats* fighter) { return fighter->Name == name; };
    std::erase_if(offered, named);
    for (auto& bag : bags) std::erase_if(bag, named);
}

StoreStock StockOf(const std::vector<const FighterStats*>& templates,
                   const std::function<bool(std::string_view)>& owned) {
    StoreStock stock;
    for (const FighterStats* fighter : templates)
        if (fighter->Avaible_Store && !owned(fighter->Name)) stock.offered.push_back(fighter);
    std::ranges::stable_sort(stock.offered, {}, &FighterStats::Surname);
    // Dealt after the sort, so that each bag keeps the surname order too.
    for (const FighterStats* fighter : stock.offered)
        stock.bags[static_cast<size_t>(BagOfWeightClass(fighter->weightclass))].push_back(fighter);
    return stock;
}

int Wrapped(int position, int count, int step) {
    if (count <= 0) return 0;
    // A remainder takes the sign of its dividend, so the count is added back: one step left from 0
    // of 5 gives -1, then 4.
    return ((position + step) % count + count) % count;
}

int PositionAfterPurchase(int position, int left) {
    if (left <= 0) return 0;
    const int before = position - 2;
    // With 4 left, position 1 gives -1 and so 3; position 5 gives 3.
    return before < 0 ? left - 1 : std::min(before, left - 1);
}

int StartingStrength(const FighterStats& fighter) {
    return static_cast<int>(fighter.Total() / 10.0f);
}

int FullStrength(const FighterStats& fighter) {
    return static_cast<int>(fighter.Total());
}

int RevealedStrength(const FighterStats& fighter) {
    // A total of 87 gives 9 here, where StartingStrength cuts it to 8; 85 gives 8.5 and so 8.
    return HalfEven(static_cast<float>(HalfEven(fighter.Total())) / 10.0f);
}

int ArrivingReputation(int startingReputation, float glovesReputation, float shortsReputation) {
    // Rounded once, after the sum, so two halves of gear add a whole point.
    return HalfEven(static_cast<float>(startingReputation) + glovesReputation + shortsReputation);
}

}  // namespace game
