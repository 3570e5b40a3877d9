/*
 * Takes the career fighter's bags from waiting through unlocking to the granted prize. `FaceOf`
 * derives a slot's offer from its stored status, and both the drawing in `ReStart` and the press
 * in `OpenPack` go by it, so what is shown and what happens agree. Bags from slots leave through
 * `OpenSlot`, which empties the slot before it grants; the welcome and event packs go straight to
 * `GiveRewards`. `unlockStarted` is worked out only in `ShowCurrentFightersBags`, so a change of
 * fighter or a new unlock has to pass through there.
 */
#include "game/career/career_reward_system.h"

#include "engine/core/declare.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "game/career/career_records.h"
#include "game/career/reward_timer_system.h"
#include "game/career/road_map_rules.h"
#include "game/core/notices.h"
#include "game/economy/currency_displays.h"
#include "game/economy/shop.h"
#include "game/fighter/fighter_templates.h"
#include "game/services/ad_records.h"
#include "game/services/play_achievements.h"
#include "game/shell/load_level.h"
#include "game/shell/shell_records.h"
#include "game/timing/timer_declare.h"

namespace game {

RC_RECORD(BagTerms) {
    RC_FIELDS(unlockTimer, cost);
}

RC_COMPONENT(CareerRewardSystem) {
    RC_FIELDS(terms, RTS, LL, slotBags, bagPanel, prizePanel, extraRewardPanel, newRarityBag, welcomeBagPanel,
              epicEventRewardPanel, miniGoldShop, opened, refused);
    RC_OPTIONAL(PA, exchangeAdButton);
    RC_OPERATIONS(ReStart, CheckForExtraBags, CheckEventRewards);
    RC_OPERATIONS(SelectPack, OpenPack, BagExchange, DiscardBag, ClearPack, ClaimWelcomePack, ClaimEpicPack,
                  OpenMiniGoldShop, ReloadScene);
}

void CareerRewardSystem::OnStart() {
    ShowCurrentFightersBags();
    CheckForExtraBags();
    CheckEventRewards();
    Notices<RewardedAdPaid>::Of(GetWorld()).Listen(*this, [this](const RewardedAdPaid& paid) {
        if (paid.reward != "ExtraBag") return;
        // Only a bag that waits for room is swapped in; without one, or without a bag to give up, nothing changes.
        const std::optional<std::string> extra = ExtraBag(Stores()).Find();
        const std::optional<int> slot = LowestBagSlot();
        // `LowestBagSlot` counts from 0 and `BagExchange` from 1: slot 2 is handed over as 3 and
        // turned back into 2 there.
        if (extra && slot) BagExchange(*extra, *slot + 1);
    });
}

std::optional<int> CareerRewardSystem::LowestBagSlot() const {
    // Epic and Legendary bags are never given up for another.
    std::optional<int> lowest;
    Rarity lowestRarity = Rarity::Epic;
    for (int slot = 0; slot < kBagSlotCount; ++slot) {
        const auto bag = BagIn(slot);
        // The strict comparison keeps the first of equally low bags: if slots 1 and 3 tie for the
        // lowest rarity, slot 1 is returned.
        if (bag && bag->rarity < lowestRarity) {
            lowest = slot;
            lowestRarity = bag->rarity;
        }
    }
    return lowest;
}

std::shared_ptr<const RewardBag> CareerRewardSystem::BagIn(int slot) const {
    if (slot < 0 || slot >= kBagSlotCount) return nullptr;
    return FindBag(Service<Resources>(), BagSlot(Stores(), slot).Bag().Get());
}

void CareerRewardSystem::ShowCurrentFightersBags() {
    RTS->ChangeFighterBlock();
    unlockStarted = false;
    for (int slot = 0; slot < kBagSlotCount; ++slot) {
        const SlotStatus status = BagSlot(Stores(), slot).Status();
        // A ready bag counts as well as a running one, so the next unlock has to wait until it has
        // been opened. A status left on a slot without a bag does not count.
        if (BagIn(slot) && (status == SlotStatus::Running || status == SlotStatus::Ready)) unlockStarted = true;
    }
    ReStart();
}

void CareerRewardSystem::ReStart() {
    // The timers are loaded before any face is drawn, because a running slot takes its remaining
    // time and price from `RTS`.
    RTS->LoadTime();
    for (int slot = 0; slot < kBagSlotCount; ++slot) {
        const BagFace face = FaceOf(slot);
        if (face.offer == BagOffer::Claim) BagSlot(Stores(), slot).ForgetPrice();
        slotBags[slot]->Show(face);
    }
    // The window is redrawn too, for the slot chosen last. A slot number out of range yields an
    // empty face, since `BagIn` returns null for it.
    bagPanel->Show(FaceOf(bagPanel->Owner().Get<BagName>()->bagSlot));
}

BagFace CareerRewardSystem::FaceOf(int slot) const {
    const auto bag = BagIn(slot);
    if (!bag) return {};
    // `TermsOf` dereferences the slot's bag, so this has to stay below the null check.
    const BagTerms& full = TermsOf(slot);
    switch (BagSlot(Stores(), slot).Status()) {
        case SlotStatus::Waiting:
            // One unlock at a time: while slot 0 is unlocking, a waiting bag in slot 2 can only be
            // bought, at its full cost.
            return {bag->rarity, unlockStarted ? BagOffer::BuyWaiting : BagOffer::StartUnlock,
                    full.unlockTimer.Seconds(), full.cost};
        case SlotStatus::Running:
            return {bag->rarity, BagOffer::BuyUnlocking, RTS->RemainingSeconds(slot), RTS->FallingPrice(slot)};
        case SlotStatus::Ready: return {bag->rarity, BagOffer::Claim};
        case SlotStatus::None: break;
    }
    return {bag->rarity};
}

void CareerRewardSystem::SelectPack(int id) {
    const auto bag = BagIn(id);
    if (!bag) return;
    // An Epic bag skips the window, so the press acts at once on whatever its face offers.
    if (bag->rarity == Rarity::Epic) return OpenPack(id);
    bagPanel->Owner().Get<BagName>()->bagSlot = id;
    bagPanel->Owner().Show();
    // The redraw follows the change of `bagSlot`, or the window would still show the bag chosen
    // before.
    ReStart();
}

void CareerRewardSystem::OpenPack(int slotID) {
    const BagFace face = FaceOf(slotID);
    if (face.offer == BagOffer::Nothing) return;
    if (face.offer == BagOffer::StartUnlock) return StartUnlock(slotID);
    // The bag is granted in the same frame as it is paid for, so that both are stored or neither.
    const Offer openNow{.item = BagSlot(Stores(), slotID).Bag().Get(), .prices = {{Currency::Gold, face.price}}};
    if (face.offer != BagOffer::Claim) {
        const Receipt receipt = Buy(GetWorld(), openNow);
        // A repeated purchase ends here: it neither opens the bag a second time nor counts as a
        // refusal.
        if (receipt.Repeated()) return;
        if (!receipt) {
            refused();
            return OpenMiniGoldShop();
        }
    }
    // The pointer returned by `BagIn` lives until the call ends, so the bag stays valid after
    // `OpenSlot` has cleared its slot.
    OpenSlot(slotID, *BagIn(slotID));
    ReStart();
}

void CareerRewardSystem::StartUnlock(int slot) {
    if (slot == 0) Claim(AchievementNames::LetMeSeeIt);
    BagSlot(Stores(), slot).StartUnlock(TermsOf(slot).unlockTimer.Seconds(), TermsOf(slot).cost);
    Notices<BagUnlockStarted>::Of(GetWorld()).Publish({slot});
    bagPanel->Owner().Hide();
    // Works out `unlockStarted` again from the stored statuses, so that the other waiting bags
    // stop offering an unlock of their own.
    ShowCurrentFightersBags();
    LL->LoadLevelFunc(kCareerScene);
}

void CareerRewardSystem::OpenSlot(int slot, const RewardBag& bag) {
    RTS->Stop(slot);
    BagSlot(Stores(), slot).Clear();
    Notices<BagLeftSlot>::Of(GetWorld()).Publish({slot});
    bagPanel->Owner().Hide();
    GiveRewards(bag);
}

void CareerRewardSystem::GiveRewards(const RewardBag& RB) {
    // A price paid shows at once; what the bag holds counts up only once the player has seen it and collects.
    HoldGrowingBalances(GetWorld(), prizePanel->Owner());
    // The grant comes before the panel, which needs its result as well as the bag.
    const Compensated owned = GrantBag(Stores(), RB, FindFighterTemplate(Service<Resources>(), RB.fighter));
    prizePanel->Show(RB, owned);
    opened();
}

void CareerRewardSystem::CheckForExtraBags() {
    const auto extra = FindBag(Service<Resources>(), ExtraBag(Stores()).Get());
    if (!extra) return;
    newRarityBag->picture = BagPicture(Service<Resources>(), extra->rarity);
    if (exchangeAdButton) exchangeAdButton->SetActive(LowestBagSlot().has_value());
    extraRewardPanel->Show();
}

void CareerRewardSystem::BagExchange(const std::string& /*bagName*/, int bagSlot) {
    const int slot = bagSlot - 1;
    const auto bag = BagIn(slot);
    const std::optional<std::string> extra = ExtraBag(Stores()).Find();
    // Both bags must be there before anything changes. The name passed in is ignored; the stored
    // extra bag is what moves into the slot.
    if (!bag || !extra) return;
    OpenSlot(slot, *bag);
    // Has to follow `OpenSlot`, whose clearing of the slot would otherwise wipe out the bag just
    // put there.
    BagSlot(Stores(), slot).Put(*extra);
    ExtraBag(Stores()).Delete();
    extraRewardPanel->Hide();
    Claim(AchievementNames::OneMansTrash);
    ReStart();
}

void CareerRewardSystem::DiscardBag() {
    ExtraBag(Stores()).Delete();
    LL->LoadLevelFunc(kCareerScene);
}

void CareerRewardSystem::ClearPack(int id) {
    if (id >= 0 && id < kBagSlotCount) BagSlot(Stores(), id).SetStatus(SlotStatus::None);
}

void CareerRewardSystem::CheckEventRewards() {
    // A pack already claimed has moved on to `PackClaimed`, so its panel does not come back on
    // later visits.
    if (CareerFile(Stores()).CompletedEvent().Get() == EventProgress::Won) {
        Claim(AchievementNames::EventWon);
        epicEventRewardPanel->Show();
    }
    if (!kWelcomePackReceived(Stores()).Get()) welcomeBagPanel->Show();
}

void CareerRewardSystem::ClaimWelcomePack() {
    const auto pack = FindBag(Service<Resources>(), "Welcome");
    // Checked before the mark is set, so that a missing template or a career not yet begun does
    // not use up the one welcome pack.
    if (!pack || !CareerFile(Stores()).Exists() || kWelcomePackReceived(Stores()).Get()) return;
    kWelcomePackReceived(Stores()).Set(true);
    welcomeBagPanel->Hide();
    GiveRewards(*pack);
    Claim(AchievementNames::WelcomeToVKR);
}

void CareerRewardSystem::ClaimEpicPack() {
    const CareerFile career(Stores());
    // The pack is the gate's, whatever bouts have been won since.
    const int stage = career.ReadStage();
    // Rounds down to the gate last passed: with ten bouts to a page, stage 23 gives 23 - 3 = 20.
    const auto pack = EventPack(Service<Resources>(), stage - stage % kBoutsPerPage);
    epicEventRewardPanel->Hide();
    if (!pack || career.CompletedEvent().Get() != EventProgress::Won) return;
    // Marked before the grant, so that another press finds the event no longer `Won` and gives
    // nothing.
    career.CompletedEvent().Set(EventProgress::PackClaimed);
    GiveRewards(*pack);
    Claim(AchievementNames::EpicBag);
}

void CareerRewardSystem::ReloadScene() {
    prizePanel->Owner().Hide();
    Run(ReloadAfterPrize());
}

Routine CareerRewardSystem::ReloadAfterPrize() {
    constexpr float kDelay = 0.9f;
    co_await Seconds(kDelay);
    // The hub comes back only once no finger holds one of its controls, whose tap would otherwise come too late: the
    // first way out taken wins. One taken meanwhile also keeps the hub's next visit from being a quiet one.
    const auto held = [this] {
        return std::ranges::any_of(GetWorld().Scene().GetAllInChildren<engine::Control>(),
                                   [](const Handle<engine::Control>& control) { return control->IsHeld(); });
    };
    while (held()) co_await NextFrame();
    if (GetWorld().WayOutTaken()) co_return;
    // Set only when this reload is certain to go ahead. `CareerStageSwiping::OnStart` reads it and
    // clears it in one go.
    Service<HubReload>().quiet = true;
    LL->LoadLevelFunc(kCareerScene);
}

void CareerRewardSystem::Claim(AchievementNames achievement) const {
    if (PA) PA->ClaimAchievement(achievement);
}

}  // namespace game
