/*
 * Turns a profile on disk into holdings and judges two such readings by their differences. The
 * ledger's own game supplies the templates and prices, while each reading opens a storage on the
 * profile it is given. Purchases add up when some combination of prices explains the Gold that
 * went, so the check needs no record of what was bought. The helpers that prepare a profile write
 * through a storage too, and throw if the flush is refused.
 */
#include "support/store_ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/resources.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/economy/buffs.h"
#include "game/economy/fighter_store_records.h"
#include "game/economy/wallet.h"
#include "game/facilities/facility_slots.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/moves/move_records.h"
#include "game/moves/move_rules.h"
#include "game/moves/moves.h"
#include "game/moves/purchase_records.h"

namespace testing_support {

using namespace game;
using engine::Resources;
using engine::Storage;

namespace {
/// The store scene's bag prices, bronze, silver and gold.
constexpr int kBagCosts[] = {250, 450, 900};
}  // namespace

// A fighter who is not on sale gets no price here, so if he joins, only a bag can explain him.
StoreLedger::StoreLedger() {
    for (const FighterStats* fighter : AllFighterTemplates(templates.Service<Resources>()))
        if (fighter->Avaible_Store) fighterPrices[fighter->Name] = fighter->Price;
}

Holdings StoreLedger::Read(const std::filesystem::path& profile) {
    Resources& resources = templates.Service<Resources>();
    Storage stores(profile);
    Holdings held;
    held.gold = Wallet(stores).Balance(Currency::Gold);
    held.pendingBag = BagRankNamed(kPaidFighterBag(stores).Get());
    held.medicalPacks = Wallet(stores).Balance(Currency::MedicalPacks);
    for (const Buff& buff : AllBuffs()) held.buffs += BuffInventory(stores).Count(buff.Name);
    held.buffSlotRunning = FacilitySlot(stores, kBuffCenter, 1).Status() == SlotStatus::Running;
    for (const std::string& name : Roster(stores).Names()) {
        held.fighters.insert(name);
        if (FighterFile(stores, name)[fighter_tag::kInjuryLevel].Exists()) held.injured.insert(name);
        if (!FighterFile(stores, name)[fighter_tag::kName].Exists()) held.broken.push_back(name + " has no file");
        for (const auto* moves : {&StandUpMoveTemplates(resources), &GroundMoveTemplates(resources)})
            for (const Moves& move : *moves) {
                // Ownership and equipment are separate records, so one can be there without the
                // other. Moves without a price are left out of that check.
                const bool owned = kPurchasedMove(stores, name, move.Name).Exists();
                if (owned) held.movesWorth += move.Price;
                if (move.Price > 0 && owned != kEquippedMove(stores, name, move.Name).Exists())
                    held.broken.push_back(fmt::format("{}'s {} is owned or equipped alone", name, move.Name));
            }
        for (const Moves& move : StandUpMoveTemplates(resources)) {
            // A move with no stored level counts as level 1 and adds nothing; one at level 3 adds
            // UpgradePrice(1) + UpgradePrice(2).
            const int level = kMoveLevel(stores, name, move.Name).Find().value_or(1);
            for (int from = 1; from < level; ++from) held.movesWorth += UpgradePrice(from);
        }
    }
    return held;
}

bool StoreLedger::AddsUp(const Holdings& before, const Holdings& after, int sales) const {
    // The rank's value is the index, so kBagCosts must keep the order of BagRank. No bag is worth
    // 0.
    const auto bagWorth = [](const std::optional<BagRank>& bag) { return bag ? kBagCosts[static_cast<int>(*bag)] : 0; };
    // What remains is the Gold that new fighters and sales must explain. Going from 1000 to 300
    // Gold with 250 more in moves and a new silver bag pending leaves 700 - 250 - 450 = 0. When a
    // silver bag is claimed at no change of Gold, the bag's term is -450, so 450 is left for the
    // fighter who came out of it.
    const int spent = before.gold - after.gold - (after.movesWorth - before.movesWorth) -
                      (bagWorth(after.pendingBag) - bagWorth(before.pendingBag));
    // A set, since many ways of paying come to the same sum.
    std::set<int> costs{0};
    for (const std::string& name : after.fighters) {
        if (before.fighters.contains(name)) continue;
        const auto price = fighterPrices.find(name);
        // Each new fighter extends every sum so far by one price. Two fighters from bags give 500,
        // 700, 900, 1150, 1350 or 1800, besides the sums with their store prices. With no new
        // fighter the only cost is 0.
        std::set<int> next;
        for (int sum : costs) {
            if (price != fighterPrices.end()) next.insert(sum + price->second);
            for (int bag : kBagCosts) next.insert(sum + bag);
        }
        costs = std::move(next);
    }
    // Each sale asked for may have lost one bag's unrefunded part, or nothing if it found no bag.
    std::set<int> losses{0};
    // If a pending silver bag is sold, the Gold rises by SaleValue(450) while the bag's worth
    // falls by 450, which leaves 450 - SaleValue(450) spent. The inner loop walks a copy, so that
    // one round adds at most one loss to a sum. Earlier sums stay in the set, which covers sales
    // that found no bag.
    for (int sold = 0; sold < sales; ++sold)
        for (int sum : std::set<int>(losses))
            for (int bag : kBagCosts) losses.insert(sum + bag - SaleValue(bag));
    // The match is exact: Gold that went missing or came in excess fails unless another
    // combination gives the same sum.
    return std::ranges::any_of(costs, [&](int cost) { return losses.contains(spent - cost); });
}

std::string StoreLedger::Joined(const Holdings& before, const Holdings& after) const {
    std::string joined;
    for (const std::string& name : after.fighters) {
        if (before.fighters.contains(name)) continue;
        const auto price = fighterPrices.find(name);
        joined +=
            fmt::format("{} ({}) ", name, price == fighterPrices.end() ? "not on sale" : std::to_string(price->second));
    }
    return joined;
}

bool StoreLedger::HealsAddUp(const Holdings& before, const Holdings& after) {
    // An injury that was not there before fails the check. Past this line the later set is part of
    // the earlier one, so the count of healed fighters cannot be negative.
    if (!std::ranges::includes(before.injured, after.injured)) return false;
    const int healed = static_cast<int>(before.injured.size() - after.injured.size());
    const int spent = before.medicalPacks - after.medicalPacks;
    // Two healed fighters may have cost from 2 to 12 packs. With none healed, the packs must not
    // have changed in either direction.
    return healed == 0 ? spent == 0 : spent >= healed && spent <= healed * kInjuryPacks;
}

void StoreLedger::Injure(const std::filesystem::path& profile, int packs) {
    Storage stores(profile);
    const FighterFile file(stores, kCareerFighter(stores).Get());
    file[fighter_tag::kInjuryLevel].Set(std::string("Cut3"));
    file[fighter_tag::kInjuryLevelMorph].Set(60.0f);
    Wallet(stores).Set(Currency::MedicalPacks, packs);
    kWelcomePackReceived(stores).Set(true);
    kCareerExplained(stores).Set(true);
    if (!stores.Flush()) throw std::runtime_error("the save was refused");
}

bool StoreLedger::ClaimAddsUp(const Holdings& before, const Holdings& after) {
    // A slot that was already running had nothing to claim, so the stock must be the same.
    // Otherwise a period that has started must come with exactly the yield, and a slot still not
    // running with no new buffs.
    if (before.buffSlotRunning) return after.buffs == before.buffs;
    return after.buffs - before.buffs == (after.buffSlotRunning ? kBuffSlotYield : 0);
}

void StoreLedger::ReadyBuffSlot(const std::filesystem::path& profile) {
    Storage stores(profile);
    FacilitySlot(stores, kBuffCenter, 1).Unlock();
    if (!stores.Flush()) throw std::runtime_error("the save was refused");
}

}  // namespace testing_support
