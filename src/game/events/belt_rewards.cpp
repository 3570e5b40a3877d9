/*
 * Turns the belt bout state left in storage into wallet money, reputation, gear or a recruited
 * fighter, and returns the sums for display. PayBeltRewards looks up the pending category, hands
 * its table row to a Payment that lives for that one call, and lets the title and then the defence
 * add to the same payout. The stored markers are removed as they are handled, so storage rather
 * than a flag in memory decides what is still due. BeltRewardsOwed reads the same markers without
 * changing them.
 */
#include "game/events/belt_rewards.h"

#include "engine/core/resources.h"
#include "game/appearance/owned_items.h"
#include "game/core/bout_keys.h"
#include "game/economy/reputation.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/shell/shell_records.h"

namespace game {
namespace {

class Payment {
public:
    Payment(engine::Storage& stores, engine::Resources& resources, const BeltFighters& belt, std::string fighter)
        : stores(stores), resources(resources), fighter(std::move(fighter)) {
        payout.belt = &belt;
    }

    /// The money, the reputation and the boosts of the category; its top category also gives gear.
    void PayList(bool defence) {
        const BeltFighters& belt = *payout.belt;
        const Wallet wallet(stores);
        // Raises the wallet and the payout together so that the two agree; zero or negative
        // amounts touch neither. The sums grow: a goldReward of 50 paid for the title and again
        // for its first defence reports 100.
        const auto pay = [&](Currency currency, int amount, int& paid) {
            if (amount <= 0) return;
            wallet.Add(currency, amount);
            paid += amount;
        };
        pay(Currency::Gold, belt.goldReward, payout.gold);
        pay(Currency::Silver, belt.cashReward, payout.cash);
        if (belt.reputationReward > 0) {
            EarnedReputation(stores, fighter).Change(belt.reputationReward);
            payout.reputation += belt.reputationReward;
        }
        pay(Currency::Boosts, belt.boostReward, payout.boosts);
        if (belt.Category != kGearCategory) return;
        GiveGear(ItemKind::Gloves, defence ? belt.glovesName_Defence : belt.glovesName, defence);
        GiveGear(ItemKind::Shorts, defence ? belt.shortsName_Defence : belt.shortsName, defence);
    }

    // A name without a template gives nothing, and a fighter already on the roster is paid as
    // gold.
    void GiveFighter() {
        const std::string& name = payout.belt->fighterName;
        const FighterStats* stock = FindFighterTemplate(resources, name);
        if (!stock) return;
        if (Roster(stores).Owns(name)) return Compensate();
        // Joins with a tenth of his attributes, as every won fighter does.
        Roster(stores).Recruit(*stock);
        payout.fighter = name;
    }

    BeltPayout payout;

private:
    // The flag is set even when the piece is already owned and gold is paid for it; payout.gear
    // then stays as it was.
    void GiveGear(ItemKind kind, const std::string& item, bool defence) {
        if (item.empty()) return;
        payout.gearInPlaceOfBoosts = true;
        const OwnedItems owned(stores);
        if (owned.Lists(kind, item, fighter)) return Compensate();
        owned.Add(kind, item, fighter);
        payout.gear = defence ? payout.belt->eqIcon_Defence : payout.belt->eqIcon;
    }

    void Compensate() {
        Wallet(stores).Add(Currency::Gold, payout.belt->compensationReward);
        payout.compensation += payout.belt->compensationReward;
    }

    engine::Storage& stores;
    engine::Resources& resources;
    std::string fighter;
};

}  // namespace

BeltPayout PayBeltRewards(engine::Storage& stores, engine::Resources& resources) {
    const engine::Slot<std::string> pending = kTitleCategory(stores);
    const std::string category = pending.Get();
    const std::string fighter = kCareerFighter(stores).Get();
    const BeltFighters* belt = FindBelt(BeltTable(resources), category);
    const BeltRecord record(stores, category, fighter);
    // A category without a row pays nothing and leaves the stored keys alone.
    if (!belt) return {};
    Payment payment(stores, resources, *belt, fighter);

    if (pending.Exists()) {
        if (record.State() == BeltRecord::Held::Won) payment.PayList(false);
        if (category == kSpecialTitle) payment.GiveFighter();
        pending.Delete();
        kOpenBeltPanel(stores).Set(1);
        payment.payout.title = true;
    }
    if (record.Defence().Exists()) {
        // Read once before the status changes: Won pays and becomes DEFENDED, Defended pays again,
        // and a belt not held pays nothing but still has its defence keys cleared.
        const BeltRecord::Held held = record.State();
        if (held != BeltRecord::Held::No) payment.PayList(true);
        if (held == BeltRecord::Held::Won) record.Status().Set("DEFENDED");
        record.FormerHolder().Delete();
        record.ForgetDefence();
        kOpenBeltPanel(stores).Set(0);
        payment.payout.defence = true;
    }
    return payment.payout;
}

bool BeltRewardsOwed(engine::Storage& stores) {
    const engine::Slot<std::string> pending = kTitleCategory(stores);
    if (!pending.Exists()) return false;
    const BeltRecord belt(stores, pending.Get(), kCareerFighter(stores).Get());
    // The belt is already held when a defence begins, so its status cannot tell how that bout
    // went.
    if (belt.Defence().Exists()) return belt.DefenceResult().Get() == "WON";
    return belt.State() == BeltRecord::Held::Won;
}

}  // namespace game
