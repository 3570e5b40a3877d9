/*
 * Pays out a reward bag and converts rarities to and from their names. GrantBag adds the
 * currencies that Amounts lists, then hands over the gear and the fighter. The helpers that do so
 * report earlier ownership, and their answers both trigger the compensation and form the result.
 */
#include "game/career/reward_bag.h"

#include <algorithm>
#include <array>

#include "game/appearance/owned_items.h"
#include "game/fighter/fighter_stats.h"
#include "game/fighter/roster.h"

namespace game {
namespace {

// The order must match Rarity, because both conversions use the position as the enum value: "Gold"
// at index 3 is Rarity::Gold.
constexpr std::array<std::string_view, kRarityCount> kRarityNames{"Common", "Bronze", "Silver",
                                                                  "Gold",   "Epic",   "Legendary"};

/// Answers whether the career fighter had the item already.
bool GiveGear(engine::Storage& stores, ItemKind kind, const std::string& item) {
    if (item.empty()) return false;
    const OwnedItems owned(stores);
    const std::string fighter = kCareerFighter(stores).Get();
    // Asked before Add, or a newly given item would count as owned and be compensated.
    const bool had = owned.Lists(kind, item, fighter);
    owned.Add(kind, item, fighter);
    return had;
}

/// Answers whether the player had the fighter already.
bool GiveFighter(engine::Storage& stores, const FighterStats* fighter) {
    const Roster roster(stores);
    // Without a template or a roster nobody is recruited, and the false answer means that no
    // compensation is paid either.
    if (!fighter || !roster.Exists()) return false;
    if (roster.Owns(fighter->Name)) return true;
    roster.Recruit(*fighter);
    return false;
}

}  // namespace

std::string_view NameOf(Rarity rarity) {
    return kRarityNames[static_cast<size_t>(rarity)];
}

std::optional<Rarity> ParseRarity(std::string_view name) {
    // The match is exact, so "gold" gives nothing.
    const auto found = std::ranges::find(kRarityNames, name);
    if (found == kRarityNames.end()) return std::nullopt;
    return static_cast<Rarity>(found - kRarityNames.begin());
}

std::vector<CurrencyAmount> RewardBag::Amounts() const {
    std::vector<CurrencyAmount> amounts{
        {Currency::AbillityPoints, abilityPoints},    {Currency::Silver, cash},           {Currency::Gold, gold},
        {Currency::TrainingTickets, trainingTickets}, {Currency::Blueprints, blueprints}, {Currency::Boosts, boosts},
        {Currency::PermanentBoosts, permBoosts},      {Currency::MedicalPacks, medPacks},
    };
    // Negative amounts are dropped too, so no entry of this list can lower a balance.
    std::erase_if(amounts, [](const CurrencyAmount& entry) { return entry.amount <= 0; });
    return amounts;
}

Compensated GrantBag(engine::Storage& stores, const RewardBag& bag, const FighterStats* fighter) {
    const Wallet wallet(stores);
    for (const auto& [currency, amount] : bag.Amounts()) wallet.Add(currency, amount);

    const Compensated owned{.shorts = GiveGear(stores, ItemKind::Shorts, bag.shorts),
                            .gloves = GiveGear(stores, ItemKind::Gloves, bag.gloves),
                            .fighter = GiveFighter(stores, fighter)};
    // Shorts and gloves both owned already, with a currencyValue of 50, add 100.
    for (bool due : {owned.shorts, owned.gloves, owned.fighter})
        if (due) wallet.Add(bag.currencyName, bag.currencyValue);
    return owned;
}

}  // namespace game
