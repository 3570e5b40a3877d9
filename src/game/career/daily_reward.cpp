/*
 * Decides which step of the ladder opens today, pays a claim and starts the ladder over.
 * InitRewardSystem sets ActiveDateTime, LoadRSData fills the count and the last claim, and
 * CheckForAvailableReward then brings buttons, texts and banner in line with them, so they run in
 * that order. CheckDaily rules both on what opens and on whether a claim pays. The marker in the
 * save file gates loading and saving, so after a reset nothing is written until CreateSaveFile
 * sets it again.
 */
#include "game/career/daily_reward.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/economy/wallet.h"

namespace game {

RC_COMPONENT(RewardSystem) {
    RC_FIELDS(ShowBannerGO, DummyBtnsGOs, Gold_text, UseDebugOutput, MaxRewardsCount, Claim_RewardButtons, UnboxingGO);
    RC_OPERATIONS(CreateSaveFile, LoadRSData, CheckForAvailableReward, UnlockReward, ClaimReward, ResetRewards,
                  SaveRSData, AddOneDay);
}

namespace {

constexpr std::string_view kFile = "DailyRewardFile2.txt";
// Only the presence of this tag is tested here; its value is not read back.
constexpr std::string_view kMarkerTag = "RewardSystem";
constexpr std::string_view kCountTag = "ClaimedRewardsCount";
constexpr std::string_view kLastClaimTag = "Last_ClaimedRewardDateTimeString";
constexpr const char* kMarker = "Created";
constexpr float kHideAfter = 0.75f;
constexpr Color kStepColour{199.0f / 255.0f, 161.0f / 255.0f, 67.0f / 255.0f, 1.0f};
// Steps count from 0, so this is the fifth, for which DailyGold gives 0.
constexpr int kBoxStep = 4;

SaveFile LadderFile(Storage& stores) {
    return stores.Saves().File(kFile);
}

/// The text on a step's button.
Handle<Text> StatusOf(const Handle<Button>& button) {
    // A null result is normal here, so callers test it before they write the text.
    const Handle<Object> status = button ? button->Owner().Find("Status") : nullptr;
    return status ? status->Get<Text>() : nullptr;
}

}  // namespace

bool RewardSystem::InitRewardSystem() {
    if (LadderFile(Stores()).Has(kMarkerTag)) {
        // Without the marker ActiveDateTime keeps its former value, so after CreateSaveFile this
        // has to be called again before a check.
        ActiveDateTime = GetOnlineDateTime();
        return true;
    }
    if (UseDebugOutput) LogError("Reward System Deactivated!");
    return false;
}

LocalTime RewardSystem::GetOnlineDateTime() const {
    const LocalTime now = LocalTimeOf(Time().WallNow());
    if (UseDebugOutput) LogDebug("Local time: {}", WriteClaimDate(now));
    return now;
}

void RewardSystem::SetLastClaim(LocalTime time) {
    // The date goes through its text form and back, so memory holds just what a later load will
    // read. The text has no seconds: 16:55:42 becomes 16:55:00.
    Last_ClaimedRewardDateTimeString = WriteClaimDate(time);
    LastClaimedRewardDateTime = ReadClaimDate(Last_ClaimedRewardDateTimeString);
}

void RewardSystem::CreateSaveFile() {
    SetLastClaim(GetOnlineDateTime() - std::chrono::days{1});
    // The marker has to come before SaveRSData, which refuses to write without it.
    LadderFile(Stores()).Set(kMarkerTag, std::string(kMarker));
    SaveRSData();
}

void RewardSystem::LoadRSData() {
    const SaveFile file = LadderFile(Stores());
    if (!file.Has(kMarkerTag)) return LogError("Reward System Save File not Found! Load Reward System Data Failed.");
    ClaimedRewardsCount = file.Get<int>(kCountTag);
    Last_ClaimedRewardDateTimeString = file.Get<std::string>(kLastClaimTag);
    LastClaimedRewardDateTime = ReadClaimDate(Last_ClaimedRewardDateTimeString);
}

void RewardSystem::CheckForAvailableReward() {
    // Shuts the whole ladder first; only the Unlock case below opens a step again, so a step left
    // open by an earlier check cannot stay so.
    for (int step = 0; step < Claim_RewardButtons.Count(); ++step) {
        const Handle<Button>& button = Claim_RewardButtons[step];
        if (!button) continue;
        button->SetInteractable(false);
        if (const Handle<Text> status = StatusOf(button)) status->SetText(step < ClaimedRewardsCount ? "CLAIMED" : "");
    }
    for (const Handle<Object>& dummy : DummyBtnsGOs)
        if (dummy) dummy->Hide();
    switch (CheckDaily(ActiveDateTime, LastClaimedRewardDateTime, ClaimedRewardsCount, MaxRewardsCount)) {
        case DailyCheck::Reset: return ResetRewards();
        case DailyCheck::Unlock:
            UnlockReward(ClaimedRewardsCount);
            if (ShowBannerGO) ShowBannerGO->Show();
            return;
        case DailyCheck::Nothing: return;
    }
}

// DayNumber is an index from 0, which is why the claimed count itself names the next step: with 2
// claimed, index 2 opens.
void RewardSystem::UnlockReward(int DayNumber) {
    if (Claim_RewardButtons.HasIndex(DayNumber) && Claim_RewardButtons[DayNumber]) {
        Claim_RewardButtons[DayNumber]->SetInteractable(true);
        // The step has no button of its own: its card says that a tap claims it.
        if (const Handle<Text> status = StatusOf(Claim_RewardButtons[DayNumber])) status->SetText("CLAIM");
    }
    for (int step = 0; step < Gold_text.Count(); ++step) {
        if (!Gold_text[step]) continue;
        Color colour = kStepColour;
        // The open step's amount stands at full strength, the others at half.
        colour.a = step == DayNumber ? 1.0f : 0.5f;
        Gold_text[step]->color = colour;
    }
    if (DummyBtnsGOs.HasIndex(DayNumber) && DummyBtnsGOs[DayNumber]) DummyBtnsGOs[DayNumber]->Show();
}

void RewardSystem::ClaimReward(int DayNumber) {
    // Only the step that waits today pays: a second tap that lands before the button has shut finds it paid.
    const bool waits = DayNumber == ClaimedRewardsCount &&
                       CheckDaily(ActiveDateTime, LastClaimedRewardDateTime, ClaimedRewardsCount, MaxRewardsCount) ==
                           DailyCheck::Unlock;
    // A full count passes this test, so that a tap on a finished ladder reaches the reset below,
    // which pays nothing.
    if (ClaimedRewardsCount < MaxRewardsCount && !waits) return;
    if (Claim_RewardButtons.HasIndex(DayNumber) && Claim_RewardButtons[DayNumber]) {
        const Handle<Button>& button = Claim_RewardButtons[DayNumber];
        if (const Handle<Text> status = StatusOf(button)) status->SetText("CLAIMED");
        button->SetInteractable(false);
    }
    if (DummyBtnsGOs.HasIndex(DayNumber) && DummyBtnsGOs[DayNumber]) DummyBtnsGOs[DayNumber]->Hide();
    if (ClaimedRewardsCount >= MaxRewardsCount) return ResetRewards();
    ++ClaimedRewardsCount;
    // The Gold, the count and the day are written in one frame, so a kill keeps the whole claim or none of it.
    Wallet(Stores()).Add(Currency::Gold, DailyGold(DayNumber));
    Run(DelayHide(DayNumber));
    // From here CheckDaily finds 0 days since the last claim, so the next step stays shut until
    // the date changes.
    SetLastClaim(ActiveDateTime);
    SaveRSData();
}

// Runs on after ClaimReward has returned, and touches only the box and the banner, not the saved
// state.
Routine RewardSystem::DelayHide(int DayInt) {
    co_await Seconds(kHideAfter);
    if (DayInt == kBoxStep && UnboxingGO) UnboxingGO->Show();
    if (ShowBannerGO) ShowBannerGO->Hide();
}

void RewardSystem::ResetRewards() {
    LadderFile(Stores()).DeleteFile();
    ClaimedRewardsCount = 0;
    // Today must become the last claim before the check below. With the old date CheckDaily would
    // answer Reset again and the two methods would call each other without end.
    SetLastClaim(ActiveDateTime);
    CheckForAvailableReward();
    if (ShowBannerGO) ShowBannerGO->Hide();
    // With the file gone there is nothing to save until the screen creates it again.
}

void RewardSystem::SaveRSData() {
    const SaveFile file = LadderFile(Stores());
    if (!file.Has(kMarkerTag)) return LogError("Reward System Save File not Found! Save Reward System Data Failed.");
    file.Set(kCountTag, ClaimedRewardsCount);
    file.Set(kLastClaimTag, Last_ClaimedRewardDateTimeString);
}

void RewardSystem::AddOneDay() {
    // Cutting to midnight first moves the date by exactly one day: 12/29 16:55 becomes 12/30
    // 00:00. The move is in memory only, and the next InitRewardSystem that finds the marker
    // replaces it.
    ActiveDateTime = std::chrono::floor<std::chrono::days>(ActiveDateTime) + std::chrono::days{1};
    CheckForAvailableReward();
}

}  // namespace game
