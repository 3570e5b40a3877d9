#pragma once

#include <array>

#include "engine/core/actions.h"
#include "game/career/bag_slots.h"
#include "game/career/bag_views.h"
#include "game/timing/timer_rules.h"

namespace game {

class LoadLevel;
class PlayAchievements;
class RewardTimerSystem;
enum class AchievementNames;

/// How long a bag of one rarity takes to unlock, and the Gold that skips the whole wait.
struct BagTerms {
    TimerLength unlockTimer;
    int cost = 0;
};

/// Set while the hub reloads itself to show an opened bag's rewards, so that what greets an arriving player stays shut.
struct HubReload {
    bool quiet = false;
};

/// The career fighter's four bag slots, the extra bag, and the welcome and event packs. Slots are numbered from 0.
/// A bag is granted and its slot cleared in one frame, and so in one commit, before anything is revealed.
class CareerRewardSystem : public GameComponent {
public:
    /// By rarity.
    std::array<BagTerms, kRarityCount> terms;

    Handle<RewardTimerSystem> RTS;
    Handle<LoadLevel> LL;
    Handle<PlayAchievements> PA;
    std::array<Handle<BagView>, kBagSlotCount> slotBags;
    /// The window of one bag; it carries a `BagName`.
    Handle<BagView> bagPanel;
    Handle<PrizePanel> prizePanel;
    Handle<Object> extraRewardPanel;
    /// Offers an ad that opens the lowest bag of the slots and puts the extra bag in its place; shown only while there
    /// is such a bag.
    Handle<Object> exchangeAdButton;
    Handle<Image> newRarityBag;
    Handle<Object> welcomeBagPanel;
    Handle<Object> epicEventRewardPanel;
    Handle<Object> miniGoldShop;
    /// The sounds of each outcome.
    Actions opened;
    Actions refused;

    /// Null for a free slot, and for one that names no template.
    std::shared_ptr<const RewardBag> BagIn(int slot) const;
    /// Only for a slot that holds a bag.
    const BagTerms& TermsOf(int slot) const { return terms[static_cast<size_t>(BagIn(slot)->rarity)]; }

    /// Starts afresh with the slots of whoever is the career fighter now.
    void ShowCurrentFightersBags();
    /// Redraws the slots from their keys.
    void ReStart();
    /// Show the panels of the extra bag, and of the event and welcome packs, if those wait.
    void CheckForExtraBags();
    void CheckEventRewards();

    void SelectPack(int id);
    /// Starts the slot's unlock, buys the bag open, or opens a ready one.
    void OpenPack(int slotID);
    /// Opens the bag of slot number `bagSlot`, from 1, for free and puts the extra bag in its place.
    void BagExchange(const std::string& bagName, int bagSlot);
    void DiscardBag();
    void ClearPack(int id);
    void ClaimWelcomePack();
    void ClaimEpicPack();
    void OpenMiniGoldShop() { miniGoldShop->Show(); }
    /// Closes the prizes, lets the balances count up to what they hold, and then reloads the hub.
    void ReloadScene();

private:
    void OnStart() override;
    /// The slot, from 0, of the first bag of the lowest rarity below Epic.
    std::optional<int> LowestBagSlot() const;
    BagFace FaceOf(int slot) const;
    void StartUnlock(int slot);
    void OpenSlot(int slot, const RewardBag& bag);
    void GiveRewards(const RewardBag& RB);
    Routine ReloadAfterPrize();
    void Claim(AchievementNames achievement) const;

    /// Whether a bag was unlocking or ready when the slots were last started; no other can start until they are again.
    bool unlockStarted = false;
};

}  // namespace game
