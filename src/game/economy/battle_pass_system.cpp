/*
 * Fetches the season from the backend, copies the player's progress into storage and draws the
 * stage marks and both reward rows from it. CheckBattlePass hands a running season to ShowSeason,
 * which must set `season` before WriteClaimRecords and Redraw, since both dereference it. Claim
 * records link drawing and tapping: none for a stage not passed yet, 0 for a reward waiting, 1 for
 * one claimed. A tap goes through Claim, which grants, records, queues and reports the reward in
 * that order. The queue is pruned and sent again at each reply with a running season.
 */
#include "game/economy/battle_pass_system.h"

#include <fmt/format.h>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/repeater.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/appearance/owned_items.h"
#include "game/backend/backend.h"
#include "game/backend/database_first_session_manager.h"
#include "game/backend/upload_db.h"
#include "game/core/notices.h"
#include "game/economy/account_records.h"
#include "game/economy/fighter_store_records.h"
#include "game/economy/season_pass_records.h"
#include "game/economy/store_parts.h"
#include "game/economy/wallet.h"
#include "game/services/games_service.h"
#include "server/protocol.h"

namespace game {

RC_COMPONENT(BattlePassStageView) {
    RC_FIELDS(label, bar, marker);
}

RC_COMPONENT(BattlePassSystem) {
    RC_FIELDS(seasonLeftoverTimeText, seasonOverPanel, seasonOverTimeText, premiumIcon, premiumBPMask, stageMarks,
              gridFree, gridPremium, rewardPanel, rewardIcon, rewardAmountText, claimed);
    // These two are tested for null before use; the handles listed above are dereferenced
    // unchecked, so a panel without one of them cannot work.
    RC_OPTIONAL(reel, premiumShutNote);
    RC_OPERATIONS(StartBattlePass, AttemptClaim, AttemptClaimPREMIUM, DEBUG_ResetBattlePassData);
}

namespace {

constexpr const char* kNoAccount = "NOID";

// A kind without a case here becomes gold, so callers sort out the others first: Grant asks
// IsCurrency, and PictureOf has cases for gear, fighters and packs. A new currency kind needs its
// own case, or it is paid and pictured as gold.
Currency WalletCurrency(SeasonReward kind) {
    switch (kind) {
        case SeasonReward::Cash: return Currency::Silver;
        case SeasonReward::Boost: return Currency::Boosts;
        case SeasonReward::Blueprints: return Currency::Blueprints;
        case SeasonReward::Medical: return Currency::MedicalPacks;
        default: return Currency::Gold;
    }
}

constexpr const char* kFighterStoreScene = "Store";

/// The picture of a reward; none for gear whose name cannot be trusted in a path.
std::string PictureOf(const SeasonSlotReward& reward) {
    switch (reward.kind) {
        case SeasonReward::EQ_Gloves: return IsSafeItemName(reward.name) ? "ShortsIcons/" + reward.name : "";
        case SeasonReward::EQ_Shorts: return IsSafeItemName(reward.name) ? "GlovesIcons/" + reward.name : "";
        case SeasonReward::Fighter: return "";
        case SeasonReward::FighterPackBRONZE: return "Bags/Bronze";
        case SeasonReward::FighterPackSILVER: return "Bags/Silver";
        case SeasonReward::FighterPackGOLD: return "Bags/Gold";
        default: return PictureOf(WalletCurrency(reward.kind));
    }
}

/// What the slot writes under its picture; amounts are grouped as the balances at the top of the screen are.
std::string CaptionOf(const SeasonSlotReward& reward) {
    if (IsCurrency(reward.kind)) return engine::FormatThousands(reward.amount);
    if (IsFighterPack(reward.kind)) return fmt::format("{} FIGHTER", PackRank(reward.kind));
    return reward.kind == SeasonReward::Fighter ? "UNIQUE FIGHTER" : "UNIQUE EQ";
}

bool Listed(const std::vector<int>& stages, int stage) {
    return std::ranges::find(stages, stage) != stages.end();
}

}  // namespace

void BattlePassStageView::Fill(const SeasonStageMark& mark) {
    label->SetText(mark.wins);
    bar->fill = mark.fill;
    // Without a marker only the text and the bar are drawn. With one, just the x of its anchor
    // follows the fill, so its height stays as laid out.
    if (!marker) return;
    marker->SetActive(mark.current);
    // The marker may pass the bar's end, as a stage's wins may pass its need until the backend moves the stage on.
    if (const Handle<Rect> place = marker->Get<Rect>()) place->anchor = {mark.fill, place->anchor.y};
}

Routine BattlePassSystem::CheckBattlePass() {
    const bool signedIn = Service<GamesService>().SignedIn();
    const std::string accountID = signedIn ? Service<GamesService>().PlayerId() : kNoAccount;
    // A signed-out player ends the check here, and a failed call ends it below. Both leave the
    // panel and the stored progress untouched and publish no notice.
    if (accountID == kNoAccount) {
        LogDebug("User is not logged in!");
        co_return;
    }
    LogDebug("User is logged in! Checking battle pass status!");
    const auto call = Service<Backend>().PostAsPlayer(server::kSeasonPassProgressPath);
    co_await UntilDone(call);
    LogDebug("Response received: {}", Service<Backend>().ForLog(call->Reply()));
    if (!call->Reply().Succeeded()) co_return;

    // The reply is one of several types: no season, a season with progress, or one still to come.
    // The last branch catches a body that could not be read, which changes nothing on screen.
    SeasonReply reply = ReadSeasonReply(call->Reply().body);
    if (std::holds_alternative<NoSeason>(reply)) {
        seasonOverPanel->Show();
        seasonOverTimeText->SetText("SOON!");
        LogDebug("No BP For now!");
    } else if (auto* progress = std::get_if<SeasonProgress>(&reply)) {
        ShowSeason(*progress);
    } else if (const auto* next = std::get_if<UpcomingSeason>(&reply)) {
        upcoming = next->start;
        seasonOverPanel->Show();
        seasonOverTimeText->SetText(TimeLeftText(Time().WallNow(), next->start));
        LogDebug("Next Battle Pass Info!");
        // The exchange returns the old flag, so the first pass sees false and starts the loop, and
        // later ones see true. ShowSeason uses the same flag, because the one loop serves both
        // texts.
        if (!std::exchange(startDateOnce, true)) Run(CountDown());
    } else {
        LogDebug("The season pass's reply does not read");
    }
    Notices<SeasonPassChanged>::Of(GetWorld()).Publish({});
}

void BattlePassSystem::ShowSeason(const SeasonProgress& reply) {
    Storage& stores = Stores();
    // Stored before the end is checked, so a season that is already over still updates the premium
    // flag, stage and points on the device. DrawRow and Claim read the premium flag from there,
    // not from `season`.
    kSeasonPassPremium(stores).Set(reply.premium ? 1 : 0);
    kSeasonPassStage(stores).Set(reply.currentStage);
    kSeasonPassPoints(stores).Set(reply.points);
    if (reply.end <= Time().WallNow()) {
        LogDebug("Battle pass is over!");
        seasonOverPanel->Show();
        seasonOverTimeText->SetText("SOON!");
        return;
    }
    LogDebug("Battle pass is still active!");
    // A season that has begun since an earlier check takes the place of the notice.
    seasonOverPanel->Hide();
    // From here on `season` has a value. An ended season returns above without setting it, so taps
    // stay without effect if no running season was shown before.
    season = reply;
    seasonLeftoverTimeText->SetText(TimeLeftText(Time().WallNow(), season->end));
    if (!std::exchange(startDateOnce, true)) Run(CountDown());

    const int stageCount = static_cast<int>(season->stages.size());
    currentStage = reply.currentStage;
    // The backend counts one past the last stage when all are passed. With 5 stages, a reply of 5
    // sets `completed` and brings `currentStage` back to 4, a valid index; a reply of 4 means that
    // the last stage is still under way.
    completed = currentStage >= stageCount;
    if (completed) currentStage = stageCount - 1;
    WriteClaimRecords();
    Redraw();
    if (reel) reel->ScrollToStart();
}

void BattlePassSystem::WriteClaimRecords() {
    Storage& stores = Stores();
    // The list lives in storage, so claims not yet confirmed outlast a restart. It is pruned
    // before the records are written, because the records are worked out from what remains.
    const Slot<std::string> unsentSlot = kSeasonUnsentClaims(stores);
    std::vector<PendingClaim> unsent = ReadPendingClaims(unsentSlot.Get());
    // What the backend lists, or what belongs to another season, needs sending no more.
    std::erase_if(unsent, [&](const PendingClaim& claim) {
        return claim.season != season->seasonId ||
               Listed(claim.premium ? season->claimedPremium : season->claimedFree, claim.stage);
    });
    unsentSlot.Set(WritePendingClaims(unsent));

    const bool premium = season->premium;
    const auto claimedHere = [&](bool premiumRow, int stage) {
        return std::ranges::find(unsent, PendingClaim{season->seasonId, premiumRow, stage}) != unsent.end();
    };
    // Includes the current stage, since in a completed season that is the last one passed.
    // Otherwise the loop further down deletes its record again: at stage 2 of 5, records 0 and 1
    // stay and those from 2 on go; when completed, 0 to 4 all stay.
    for (int stage = 0; stage <= currentStage; ++stage) {
        // The conditional binds looser than `||`, so either source gives 1. Without the unsent
        // claims, a reward paid here but not yet listed would return to 0 and could be paid twice.
        kSeasonFreeClaim(stores, stage).Set(Listed(season->claimedFree, stage) || claimedHere(false, stage) ? 1 : 0);
        // Without premium the row's records are left as they are; DrawRow and Claim check the
        // premium flag before they let the row be used.
        if (premium)
            kSeasonPremiumClaim(stores, stage)
                .Set(Listed(season->claimedPremium, stage) || claimedHere(true, stage) ? 1 : 0);
    }
    // Records of stages not passed yet are cleared, so that they are taken from the next reply.
    if (!completed)
        for (int stage = currentStage; stage < kSeasonPassMaxStages; ++stage) {
            kSeasonFreeClaim(stores, stage).Delete();
            if (premium) kSeasonPremiumClaim(stores, stage).Delete();
        }
    for (const PendingClaim& claim : unsent) {
        // The stage comes from storage and may not fit this season's list, so it is checked before
        // it is used as an index. Such a claim is passed over but stays in the queue.
        if (claim.stage < 0 || claim.stage >= static_cast<int>(season->stages.size())) continue;
        const SeasonStageInfo& stage = season->stages[claim.stage];
        SendClaimData(claim.premium, claim.stage, (claim.premium ? stage.premium : stage.free).kind);
    }
}

void BattlePassSystem::Redraw() {
    const int points = kSeasonPassPoints(Stores()).Get();
    List<SeasonStageMark> marks;
    for (int stage = 0; stage < static_cast<int>(season->stages.size()); ++stage) {
        const int need = season->stages[stage].requiredWins;
        const bool passed = completed || stage < currentStage;
        // Passed stages show their full need, later ones 0, and the one under way the stored
        // points. With a need of 5 and 3 points that is "3/5" and a fill of 0.6; with 7 points the
        // text says "7/5", but the fill is held at 1.
        const int shown = passed ? need : stage == currentStage ? points : 0;
        const float fill = passed ? 1.0f : stage == currentStage ? static_cast<float>(points) / need : 0.0f;
        marks.push_back({fmt::format("{}/{}", shown, need), std::min(fill, 1.0f), !passed && stage == currentStage});
    }
    stageMarks->Fill<BattlePassStageView>(marks);

    const bool premium = kSeasonPassPremium(Stores()).Get() == 1;
    premiumBPMask->SetActive(!premium);
    if (premiumShutNote) premiumShutNote->SetActive(!premium);
    premiumIcon->SetActive(premium);
    DrawRow(false);
    DrawRow(true);
}

void BattlePassSystem::DrawRow(bool premium) {
    Storage& stores = Stores();
    const bool open = !premium || kSeasonPassPremium(stores).Get() == 1;
    List<CardFace> faces;
    for (int stage = 0; stage < static_cast<int>(season->stages.size()); ++stage) {
        const SeasonSlotReward& reward = premium ? season->stages[stage].premium : season->stages[stage].free;
        // Find keeps a missing record apart from a stored 0, which Get would not show: the first
        // is a stage not passed, the second a reward waiting.
        const auto record = (premium ? kSeasonPremiumClaim : kSeasonFreeClaim)(stores, stage).Find();
        const SlotLook look = LookOf(stage, currentStage, completed, open, record);
        faces.push_back({.caption = CaptionOf(reward),
                         .picture = PictureOf(reward),
                         .owned = look == SlotLook::Claimed,
                         .locked = look == SlotLook::Locked,
                         .selected = look == SlotLook::Claimable});
    }
    (premium ? gridPremium : gridFree)->Fill(faces);
}

void BattlePassSystem::Claim(bool premium, int stage) {
    // Until a running season has been shown there is nothing to index, so an early tap does
    // nothing.
    if (!season || stage < 0 || stage >= static_cast<int>(season->stages.size())) return;
    Storage& stores = Stores();
    if (premium && kSeasonPassPremium(stores).Get() != 1) return;
    const SeasonSlotReward& reward = premium ? season->stages[stage].premium : season->stages[stage].free;
    const Slot<int> record = (premium ? kSeasonPremiumClaim : kSeasonFreeClaim)(stores, stage);
    const std::string_view row = premium ? "PREMIUM " : "";
    // A 0 goes on to the payment and any other value stops as claimed. A missing record stops too,
    // unless the season is completed, when every stage counts as passed.
    if (const std::optional<int> value = record.Find()) {
        LogDebug("Reward {}{} is at stage {}", row, reward.name, *value);
        if (*value != 0) return LogDebug("Reward {}{} already claimed!", row, reward.name);
    } else {
        LogDebug("Reward {} not unlocked yet!", reward.name);
        if (!completed) return;
    }
    // Nothing is recorded unless the grant succeeds, so a refused reward, such as a second pack
    // while a bag waits, can still be claimed later.
    if (!Grant(reward)) return;
    LogDebug("Claiming {}reward {}!", row, reward.name);
    record.Set(1);
    // Kept claimed on this device, and reported again, until the backend lists it.
    std::vector<PendingClaim> unsent = ReadPendingClaims(kSeasonUnsentClaims(stores).Get());
    unsent.push_back({season->seasonId, premium, stage});
    kSeasonUnsentClaims(stores).Set(WritePendingClaims(unsent));

    ShowPopup(reward);
    SendClaimData(premium, stage, reward.kind);
    Redraw();
    // Called once the record is stored and the rows are redrawn, so whoever listens finds the
    // claim already made.
    claimed();
    Notices<SeasonPassChanged>::Of(GetWorld()).Publish({});
}

// The result decides whether Claim marks the slot. Gear that is already owned and a named fighter
// return true though they add nothing, so their slots close; a kind that no branch handles returns
// false and its slot stays open.
bool BattlePassSystem::Grant(const SeasonSlotReward& reward) {
    Storage& stores = Stores();
    if (IsCurrency(reward.kind)) {
        Wallet(stores).Add(WalletCurrency(reward.kind), reward.amount);
        return true;
    }
    if (reward.kind == SeasonReward::EQ_Gloves || reward.kind == SeasonReward::EQ_Shorts) {
        // The name comes from the backend and becomes part of a save address and a picture's path.
        if (!IsSafeItemName(reward.name)) {
            LogInfo("The season's gear \"{}\" is no item's name, so it is not paid", reward.name);
            return false;
        }
        const ItemKind list = reward.kind == SeasonReward::EQ_Gloves ? ItemKind::Shorts : ItemKind::Gloves;
        const OwnedItems owned(stores);
        if (owned.Lists(list, reward.name))
            LogDebug("Already have this item!");
        else
            owned.Add(list, reward.name);
        return true;
    }
    if (IsFighterPack(reward.kind)) {
        // The store opens the pack's bag when it next starts. It keeps one waiting bag, so a second pack is not
        // claimed until that one has been opened: the store is opened for it instead.
        const Slot<std::string> waiting = kSeasonFighterBag(stores);
        // A missing slot and an empty text both mean that no bag waits. `free` is taken before the
        // write, which would otherwise make it false.
        const bool free = !waiting.Exists() || waiting.Get().empty();
        if (free) waiting.Set(std::string(PackRank(reward.kind)));
        GetWorld().LoadScene(kFighterStoreScene);
        return free;
    }
    // A fighter named by the pass pays nothing.
    return reward.kind == SeasonReward::Fighter;
}

void BattlePassSystem::ShowPopup(const SeasonSlotReward& reward) {
    rewardIcon->SetPicture(PictureOf(reward));
    const bool gear = reward.kind == SeasonReward::EQ_Gloves || reward.kind == SeasonReward::EQ_Shorts;
    rewardAmountText->SetText(gear ? "UNIQUE EQ!" : CaptionOf(reward));
    rewardPanel->Show();
}

// Returning early loses no claim: Claim has queued it already, and WriteClaimRecords sends it
// again after a later reply. Only the row and the stage are sent, not the amount.
void BattlePassSystem::SendClaimData(bool premium, int stage, SeasonReward kind) {
    if (!Service<GamesService>().SignedIn()) return;
    const Handle<UploadDB> cloud = Database_FirstSessionManager::Instance(GetWorld()).DatabaseScript();
    if (!cloud) return;
    const std::string rowName(premium ? server::kSeasonPremiumRow : server::kSeasonFreeRow);
    LogDebug("Claiming {} reward at stage {}!", rowName, stage);
    // Gear has an upload of its own; everything else, packs and fighters included, goes through
    // the currency upload.
    if (kind == SeasonReward::EQ_Gloves || kind == SeasonReward::EQ_Shorts)
        cloud->UploadEquipment_BATTLEPASS(rowName, stage);
    else
        cloud->UploadGlobalCurrenciesBP(rowName, stage);
}

// Waits before its first update, so whoever starts it sets the text first. The loop has no end of
// its own, and a second one would only repeat its work.
Routine BattlePassSystem::CountDown() {
    while (true) {
        co_await Seconds(1.0f);
        if (upcoming) seasonOverTimeText->SetText(TimeLeftText(Time().WallNow(), *upcoming));
        if (season) seasonLeftoverTimeText->SetText(TimeLeftText(Time().WallNow(), season->end));
    }
}

// Covers every stage that a season may have, not just those of the current one. Nothing is
// redrawn, and the next check writes the backend's progress back.
void BattlePassSystem::DEBUG_ResetBattlePassData() {
    Storage& stores = Stores();
    for (int stage = 0; stage < kSeasonPassMaxStages; ++stage) {
        kSeasonFreeClaim(stores, stage).Delete();
        kSeasonPremiumClaim(stores, stage).Delete();
    }
    kSeasonPassStage(stores).Set(0);
    kSeasonPassPoints(stores).Set(0);
    kSeasonPassPremium(stores).Set(0);
}

}  // namespace game
