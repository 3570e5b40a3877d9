/*
 * Shows a box's contents and pays them out on request. OnEnable fixes the amounts in waiting,
 * Reveal only animates them, and CollectItems empties waiting and grants what it held. A panel
 * closed uncollected therefore keeps its contents for the next opening.
 */
#include "game/career/unboxing.h"

#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"

namespace game {

RC_COMPONENT(Unboxing) {
    RC_FIELDS(UnboxingRewardSystemBool, LoopBool, Do_Not_Disable_It, rewardObjects, amounts, revealed, collected);
    RC_OPERATIONS(BlizzardFunc, CollectItems);
}

void Unboxing::BlizzardFunc() {
    // Hiding first makes Show enable the panel anew, even when it was already open.
    Owner().Hide();
    Owner().Show();
}

void Unboxing::OnEnable() {
    // Amounts not yet collected are kept, so reopening the panel cannot draw new random ones.
    if (!waiting) waiting = Contents();
    amounts[0]->SetText(FormatThousands(waiting->trainingTickets));
    amounts[1]->SetText(FormatThousands(waiting->gold));
    amounts[2]->SetText(FormatThousands(waiting->boosts));
    revealed();
    Run(Reveal());
}

BoxReward Unboxing::Contents() const {
    constexpr int kLot = 5;
    if (!UnboxingRewardSystemBool) return CareerBoxReward(CareerFile(Stores()).ReadStage());
    return {
        .trainingTickets = Rng().Int(1, 3) * kLot, .gold = Rng().Int(40, 80) * kLot, .boosts = Rng().Int(2, 5) * kLot};
}

Routine Unboxing::Reveal() {
    constexpr float kFirstAfter = 0.15f;
    constexpr float kNextAfter = 0.75f;
    do {
        for (const Handle<Object>& reward : rewardObjects) reward->Hide();
        for (size_t i = 0; i < rewardObjects.size(); ++i) {
            // The rewards appear 0.15, 0.9 and 1.65 seconds into a round.
            co_await Seconds(i == 0 ? kFirstAfter : kNextAfter);
            rewardObjects[i]->Show();
        }
    } while (LoopBool);
    if (!Do_Not_Disable_It) Owner().Hide();
}

void Unboxing::CollectItems() {
    if (!waiting) return;
    // Emptied before anything is granted, so a second call returns above without paying again.
    const BoxReward reward = *std::exchange(waiting, std::nullopt);
    const CareerFile career(Stores());
    if (!UnboxingRewardSystemBool) career.BoxStage().Set(career.ReadStage() / kStagesPerBoxEntry);

    const Wallet wallet(Stores());
    // Runs before the wallet is credited, so an entry created here holds the balance without this
    // reward; an existing entry is kept.
    FighterFile(Stores(), career.Fighter())[fighter_tag::kTrainingTickets].SetIfAbsent(
        wallet.Key(Currency::TrainingTickets).Get());
    wallet.Add(Currency::TrainingTickets, reward.trainingTickets);
    wallet.Add(Currency::Gold, reward.gold);
    wallet.Add(Currency::Boosts, reward.boosts);
    Owner().Hide();
    collected();
}

}  // namespace game
