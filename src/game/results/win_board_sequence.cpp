#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/backend.h"
#include "game/backend/database_first_session_manager.h"
#include "game/backend/upload_db.h"
#include "game/combat/combat_scene.h"
#include "game/combat/input_script.h"
#include "game/economy/account_records.h"
#include "game/economy/wallet.h"
#include "game/fight/spawn_script.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"
#include "game/results/ending.h"
#include "game/results/missions.h"
#include "game/results/result_records.h"
#include "game/results/reward_rules.h"
#include "game/results/win_board.h"
#include "game/services/house_ads.h"

namespace game {
namespace {

constexpr float kRowSeconds = 0.65f;
constexpr float kRewardSeconds = 1.0f;
constexpr float kMissionSeconds = 1.5f;
constexpr float kBarSeconds = 0.5f;
constexpr int kMostProbeFrames = 100;
/// The punches, the verdict, the pay and then the ways on.
constexpr std::size_t kRevealSteps = 4;

StrikeRow::Count PunchesOf(const Boxer& boxer) {
    return {boxer.attacks.TotalPunches, boxer.attacks.TotalPunchesStarted};
}

void CountUp(Text& text, int amount) {
    text.Owner().Parent()->Show();
    text.CountTo(0, amount);
}

}  // namespace

RC_RECORD(StrikeTexts) {
    RC_FIELDS(landed, started, percentage, bar);
}

RC_COMPONENT(StrikeRow) {
    RC_FIELDS(player1, player2);
}

void StrikeRow::Reveal(Count count1, Count count2) {
    Owner().Show();
    Fill(player1, count1);
    Fill(player2, count2);
}

void StrikeRow::Fill(const StrikeTexts& texts, Count count) {
    const float accuracy = count.started == 0 ? 0.0f : static_cast<float>(count.landed) / count.started;
    texts.landed->SetText(std::to_string(count.landed));
    texts.started->SetText(std::to_string(count.started));
    texts.percentage->SetText(count.started == 0 ? "-" : FormatFixed(accuracy * 100.0f) + "%");
    Tween(0.0f, Clamp01(accuracy), kBarSeconds, [bar = texts.bar](float fill) { bar->fill = fill; });
}

Routine WinBoard::ShowWinBoard() {
    for (const BoardItem exit : receipt->exits.atOnce) Item(exit).Show();
    ending->notExitedBeforeTime = true;
    co_await UploadIfReachable();
    for (std::size_t step = 0; step < kRevealSteps; ++step) {
        co_await Seconds(step + 1 == kRevealSteps ? kRewardSeconds : kRowSeconds);
        if (revealed == step) Reveal(revealed++);
    }
}

void WinBoard::Reveal(std::size_t step) {
    switch (step) {
        case 0: {
            const StrikeRow::Count punches1 = PunchesOf(bout->Human());
            const StrikeRow::Count punches2{receipt->punches2, PunchesOf(bout->Computer()).started};
            return PunchRow->Reveal(punches1, punches2);
        }
        case 1:
            // No attack is a kick, so a row of kicks would only read 0 and a row of strikes would repeat the punches.
            VictoryLooseText->SetText(receipt->won ? Tr("WIN") : Tr("LOST"));
            if (!receipt->won) VictoryLooseText->gradient = VictoryLooseText->color = lossColor;
            if (receipt->runEnded) ShowRunEnd(*receipt->runEnded);
            return VictoryLooseText->Owner().Show();
        case 2:
            ShowBoutPay();
            Run(AnnounceMissions());
            return;
        default:
            for (const BoardItem exit : receipt->exits.revealed) Item(exit).Show();
    }
}

void WinBoard::FinishShowing() {
    while (revealed < kRevealSteps) Reveal(revealed++);
    for (const Handle<Text>& count : {TotalPointsText, totalXP, reputationAmount, TotalGoldText})
        if (count) count->FinishCount();
}

Routine WinBoard::UploadIfReachable() {
    const Handle<UploadDB> cloud = Database_FirstSessionManager::Instance(GetWorld()).DatabaseScript();
    Backend& backend = Service<Backend>();
    if (!cloud || receipt->mode == GameMode::Multiplayer || !backend.IsOn()) co_return;

    // Any answer at all, even "not found", shows that the server is there.
    const auto probe = backend.Post("/", {});
    for (int frame = 0; frame < kMostProbeFrames && !probe->Done(); ++frame) co_await NextFrame();
    if (!probe->Done() || !probe->Reply().error.empty()) co_return;

    if (!receipt->won) cloud->ConnectToDB_GlobalCurrencies(Connection::Upload);
    cloud->ConnectToDB_FighterData(Connection::Upload);
    if (receipt->won) cloud->UploadGC_BattlePass_Points();
}

void WinBoard::ShowBoutPay() {
    // Cash paid beside Gold is shown too; a board of Gold alone leaves out a cash of nothing.
    if (receipt->gold.empty() || receipt->pay.cash > 0) CountUp(*TotalPointsText, receipt->pay.cash);
    if (receipt->mode != GameMode::Multiplayer) CountUp(*totalXP, receipt->pay.experience);
    if (receipt->reputation && !receipt->reputationAtStake) CountUp(*reputationAmount, *receipt->reputation);
    CashSoundFunc();
}

Routine WinBoard::AnnounceMissions() {
    // The bout's ad may still stand, or be loading, when the missions' turn comes, and a note behind it would go
    // unread: each note waits for the screen to clear, and its time runs only while it is in view.
    for (const MissionPrefab* mission : receipt->missions) {
        co_await InView(0.0f);
        missionTitle->SetText(mission->MissionName);
        GoldMIssionText->SetText(std::to_string(mission->RewardGold));
        BoostMissionText->SetText(std::to_string(mission->RewardBoost));
        AbilityText->SetText(std::to_string(mission->RewardAbiilityPoints));
        MissionBorderGO->Show();
        CashSoundFunc();
        co_await InView(kMissionSeconds);
        MissionBorderGO->Hide();
    }
}

Routine WinBoard::InView(float seconds) {
    const HouseAds& ads = Service<HouseAds>();
    while (ads.Covering()) co_await NextFrame();
    for (float left = seconds; left > 0.0f;) {
        co_await NextFrame();
        if (!ads.Covering()) left -= Time().Delta();
    }
}

}  // namespace game
