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

namespace game {
namespace {

constexpr float kRowSeconds = 0.65f;
constexpr float kRewardSeconds = 1.0f;
constexpr float kMissionSeconds = 1.5f;
constexpr float kBarSeconds = 0.5f;
constexpr int kMostProbeFrames = 100;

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
    for (const BoardItem exit : exits->atOnce) Item(exit).Show();
    ending->notExitedBeforeTime = true;
    co_await UploadIfReachable();
    co_await Seconds(kRowSeconds);

    const StrikeRow::Count punches1 = PunchesOf(bout->Human());
    const StrikeRow::Count punches2{Player2TotalPunches, PunchesOf(bout->Computer()).started};
    PunchRow->Reveal(punches1, punches2);
    co_await Seconds(kRowSeconds);

    // No attack is a kick, so a row of kicks would only read 0 and a row of strikes would repeat the punches.
    VictoryLooseText->SetText(Player1Won() ? Tr("WIN") : Tr("LOST"));
    if (!Player1Won()) VictoryLooseText->gradient = VictoryLooseText->color = lossColor;
    VictoryLooseText->Owner().Show();
    co_await Seconds(kRowSeconds);

    // TODO: AdCommands' double reward, behind adBoostLeft and adBoostRight.
    ShowBoutPay();
    Run(AnnounceMissions());
    co_await Seconds(kRewardSeconds);
    for (const BoardItem exit : exits->revealed) Item(exit).Show();
}

Routine WinBoard::UploadIfReachable() {
    const Handle<UploadDB> cloud = Database_FirstSessionManager::Instance(GetWorld()).DatabaseScript();
    Backend& backend = Service<Backend>();
    if (!cloud || MultiplayerBool || !backend.IsOn()) co_return;

    // Any answer at all, even "not found", shows that the server is there.
    const auto probe = backend.Post("/", {});
    for (int frame = 0; frame < kMostProbeFrames && !probe->Done(); ++frame) co_await NextFrame();
    if (!probe->Done() || !probe->Reply().error.empty()) co_return;

    if (!Player1Won()) cloud->ConnectToDB_GlobalCurrencies(Connection::Upload);
    cloud->ConnectToDB_FighterData(Connection::Upload);
    if (Player1Won()) cloud->UploadGC_BattlePass_Points();
}

void WinBoard::PayBout() {
    const StrikeRow::Count punches2 = PunchesOf(bout->Computer());
    Player1TotalPunches = PunchesOf(bout->Human()).landed;
    Player2TotalPunches = std::max(0, std::min(punches2.landed, punches2.started));
    TotalPointsF = BoutPoints(mode, {.strength = fighters->TotalStrengthP1,
                                     .opponentStrength = fighters->TotalStrengthP2,
                                     .punchesLanded = Player1TotalPunches,
                                     .won = Player1Won()});
    const BoutPay pay = PayFor(TotalPointsF);
    Wallet(Stores()).Add(Currency::Silver, pay.cash);
    kDoubleCash(Stores()).Set(pay.roundedCash);
    if (Player1Won()) kSeasonPassPoints(Stores()).Add(1);
    if (MultiplayerBool) return;

    kExperience(Stores()).Add(pay.experience);
    if (mode == GameMode::Career) {
        FighterFile(Stores(), kCareerFighter(Stores()).Get())[fighter_tag::kReputation].Add(pay.experience);
        kDoubleReputation(Stores()).Set(pay.experience);
    }
    // TODO: the analytics event "match_played".
}

void WinBoard::ShowBoutPay() {
    const BoutPay pay = PayFor(TotalPointsF);
    if (!You_Won_Gold) CountUp(*TotalPointsText, *ParseInt(FormatFixed(TotalPointsF)));
    if (!MultiplayerBool) CountUp(*totalXP, pay.experience);
    if (mode == GameMode::Career) CountUp(*reputationAmount, pay.experience);
    CashSoundFunc();
}

void WinBoard::MissionSystem_Brellan() {
    const MissionBout facts{
        .mode = mode,
        .wonByKnockOut = YouWonByKOBool,
        .wonOnPoints = YouWonByPointsBool,
        .wonBySubmission = YouWonBySubmissionBool,
        .player = {fighters->Script_Prefab_Player1.Name, fighters->TotalStrengthP1, Player1TotalPunches},
        .opponent = {fighters->Script_Prefab_Player2.Name, fighters->TotalStrengthP2, Player2TotalPunches},
    };
    completedMissions = MissionLog(Stores()).Credit(AllMissions(GetWorld()), facts);
}

Routine WinBoard::AnnounceMissions() {
    for (const MissionPrefab* mission : completedMissions) {
        missionTitle->SetText(mission->MissionName);
        GoldMIssionText->SetText(std::to_string(mission->RewardGold));
        BoostMissionText->SetText(std::to_string(mission->RewardBoost));
        AbilityText->SetText(std::to_string(mission->RewardAbiilityPoints));
        MissionBorderGO->Show();
        CashSoundFunc();
        co_await Seconds(kMissionSeconds);
        MissionBorderGO->Hide();
    }
}

}  // namespace game
