/*
 * Supplies what a claim pays in each of the two centres, while the base class runs the slots. The
 * buff center draws its buffs in Yield and keeps them until Claimed shows them; the training
 * center adds its points to the wallet and has nothing to keep.
 */
#include "game/facilities/centres.h"

#include "engine/core/declare.h"
#include "game/economy/buffs.h"
#include "game/economy/wallet.h"
#include "game/facilities/buff_system.h"
#include "game/facilities/facility_declare.h"

namespace game {

RC_COMPONENT(BuffCenterSystem) {
    RC_FIELDS(slots, views, BS, unlocked, claimed, refused, goldShort);
    RC_OPERATIONS(RefreshCenters, UnlockCenter, ClaimPointsFromCenter);
}

void BuffCenterSystem::Yield(Storage& stores, int slot, int /*amount*/) {
    // Slots count from 1 and stages from 0, so slot 1 draws stage 0.
    drawn = BuffInventory(stores).ClaimRun(slot - 1, Rng());
}

void BuffCenterSystem::Claimed(int /*slot*/) {
    // The exchange leaves drawn empty, so no claim's buffs are shown twice.
    BS->ShowRun(std::exchange(drawn, {}));
}

RC_COMPONENT(TrainingCenterSystem) {
    RC_FIELDS(slots, views, built, unlocked, claimed, refused, goldShort);
    RC_OPERATIONS(RefreshCenters, BuildCenter, UnlockCenter, ClaimPointsFromCenter);
}

TrainingCenterSystem::TrainingCenterSystem()
    : FacilityCentre(kTrainingCenter, ChannelCarrying(Currency::AbillityPoints).value_or(CloudChannel::Fighters)) {}

void TrainingCenterSystem::Yield(Storage& stores, int /*slot*/, int amount) {
    Wallet(stores).Add(Currency::AbillityPoints, amount);
}

}  // namespace game
