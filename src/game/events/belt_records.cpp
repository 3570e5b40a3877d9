/*
 * Looks up belts in a table decoded from YAML and keeps the saved progress of one fighter in one
 * belt category. The accessors bind a key to the record's stores, category and fighter, and the
 * operations at the end combine those slots. Lose and Reject both finish a belt through
 * ForgetDefence, and Reset builds on Lose. What they change lives in storage, not in the record
 * itself.
 */
#include "game/events/belt_records.h"

#include <algorithm>

#include "engine/core/declare.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"

namespace game {

RC_RECORD(BeltFighters) {
    RC_FIELDS(Category);
    RC_OPTIONAL(fighters, reputationNeeded, startingValue, hiddenValue, categoryBuffDebuff, cashReward,
                reputationReward, reputationLost, goldReward, boostReward, compensationReward, glovesName, shortsName,
                fighterName, eqIcon, glovesName_Defence, shortsName_Defence, eqIcon_Defence, beltName, beltIcon,
                beltTexture);
}

namespace {

using engine::ObscuredKey;
using engine::SaveKey;

/// By category and fighter.
constexpr ObscuredKey<std::string> kCategoryStatus{"BeltFight_Category_Status_{}{}"};
constexpr ObscuredKey<std::string> kDefence{"BeltFight_Defense_{}{}"};
constexpr ObscuredKey<std::string> kDefenceResult{"BeltFight_Defense_Status{}{}"};
constexpr ObscuredKey<int> kBoutsUntilChallenge{"_BeltDefense_{}_StagesUntilChallenge_{}"};
constexpr ObscuredKey<int> kRejections{"_BeltDefense_{}_RejectedTimes_{}"};
constexpr ObscuredKey<int> kBoutsUntilShuffle{"_BeltFight_SlotShuffle{}{}"};
/// By fighter and category.
constexpr SaveKey<std::string> kHolder{"{}_BeltFight_AllOpponents.txt?tag={}"};
constexpr SaveKey<std::string> kFormerHolder{"{}_BeltFight_Opponent.txt?tag={}"};
constexpr SaveKey<int> kBeltsWon{"{}_BeltFight_Belts.txt?tag={}"};

struct BeltTables {
    explicit BeltTables(engine::World& world)
        : table(engine::Decode<engine::List<BeltFighters>>(
              world.Service<engine::Resources>().Yaml("events/belts.yaml")["belts"], {world})) {}

    engine::List<BeltFighters> table;
};

}  // namespace

std::string_view BeltCategory(int slot) {
    // A slot outside the list, such as -1, gives an empty name. std::ssize is signed, so the
    // comparison with an int stays signed.
    return slot >= 0 && slot < std::ssize(kBeltCategories) ? kBeltCategories[slot] : std::string_view{};
}

std::optional<int> BeltSlot(std::string_view category) {
    const auto found = std::ranges::find(kBeltCategories, category);
    // An unknown category has no slot; a known one gives its index, the reverse of BeltCategory,
    // so the third category gives 2.
    if (found == kBeltCategories.end()) return std::nullopt;
    return static_cast<int>(found - kBeltCategories.begin());
}

const engine::List<BeltFighters>& BeltTable(engine::Resources& resources) {
    // Callers get a reference to the table that the world's service holds, not a copy.
    return resources.GetWorld().Service<BeltTables>().table;
}

// The pointer leads into the table passed in, so it must not outlive that table. Null means that
// no row has the category; of two rows with the same one, the first is found.
const BeltFighters* FindBelt(const engine::List<BeltFighters>& table, std::string_view category) {
    const auto found = std::ranges::find(table, category, &BeltFighters::Category);
    return found == table.end() ? nullptr : &*found;
}

BeltRecord::BeltRecord(engine::Storage& stores, std::string_view category, std::string_view fighter)
    : stores(stores), category(category), fighter(fighter) {}

BeltRecord::Held BeltRecord::State() const {
    // Any text but these two counts as No, so deleting the status is how Lose and Reject take the
    // belt away.
    const std::string status = Status().Get();
    if (status == "WON") return Held::Won;
    if (status == "DEFENDED") return Held::Defended;
    return Held::No;
}

engine::Slot<std::string> BeltRecord::Status() const {
    return kCategoryStatus(stores, category, fighter);
}
engine::Slot<std::string> BeltRecord::Defence() const {
    return kDefence(stores, category, fighter);
}
engine::Slot<std::string> BeltRecord::DefenceResult() const {
    return kDefenceResult(stores, category, fighter);
}
TimedSlot BeltRecord::Timer() const {
    return TimedSlot(stores, kDefenceTimerKeys, category, fighter);
}
engine::Slot<int> BeltRecord::BoutsUntilChallenge() const {
    return kBoutsUntilChallenge(stores, category, fighter);
}
engine::Slot<int> BeltRecord::Rejections() const {
    return kRejections(stores, category, fighter);
}
engine::Slot<int> BeltRecord::BoutsUntilShuffle() const {
    return kBoutsUntilShuffle(stores, category, fighter);
}
engine::Slot<std::string> BeltRecord::Holder() const {
    // The three save keys from here on take the fighter first, while the obscured keys above take
    // the category first. Swapped arguments would name a different slot.
    return kHolder(stores, fighter, category);
}
engine::Slot<std::string> BeltRecord::FormerHolder() const {
    return kFormerHolder(stores, fighter, category);
}
engine::Slot<int> BeltRecord::BeltsWon() const {
    return kBeltsWon(stores, fighter, category);
}

void BeltRecord::ForgetDefence() const {
    Timer().Clear();
    Defence().Delete();
    DefenceResult().Delete();
    // This key takes neither category nor fighter, so the multiplier is a single value, cleared
    // whichever belt's defence ends.
    kTitleStrengthMultiplier(stores).Delete();
}

void BeltRecord::Lose() const {
    // Holder, BeltsWon and the counters stay as they were; Reset clears two of those counters as
    // well.
    FormerHolder().Delete();
    Status().Delete();
    ForgetDefence();
}

bool BeltRecord::Reject() const {
    // The countdown goes on every rejection, whether or not this one costs the belt.
    BoutsUntilChallenge().Delete();
    const int rejected = Rejections().Add(1);
    // Reaching the limit is enough to lose the belt. Below it the status and the defence slots
    // stay, and false reports that the belt was kept.
    if (rejected < kRejectionsThatLoseABelt) return false;
    // The count falls by one but not below zero, so 1 becomes 0 and 0 stays 0. A count that was
    // never saved is not created.
    if (const engine::Slot<int> won = BeltsWon(); won.Exists()) won.Set(std::max(0, won.Get() - 1));
    Status().Delete();
    // Calling Lose here instead would also delete FormerHolder, which this path leaves in place.
    ForgetDefence();
    // Cleared so that the next belt in this category starts with no rejections against it.
    Rejections().Delete();
    return true;
}

void BeltRecord::Reset() const {
    Lose();
    // Lose leaves these two counters, and without the deletes an old countdown or rejection would
    // carry over into the next run at the belt.
    Rejections().Delete();
    BoutsUntilChallenge().Delete();
}

}  // namespace game
