#include "game/results/win_board.h"

#include "engine/audio/audio_source.h"
#include "engine/core/content_check.h"
#include "engine/core/declare.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/career/bag_slots.h"
#include "game/career/career_records.h"
#include "game/career/reward_bag.h"
#include "game/career/road_map_rules.h"
#include "game/combat/combat_scene.h"
#include "game/core/bout_keys.h"
#include "game/events/event_records.h"
#include "game/events/run_files.h"
#include "game/events/title_records.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/fighter/fighter_file.h"
#include "game/leagues/cup_groups.h"
#include "game/leagues/league_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/results/ending.h"
#include "game/results/result_records.h"
#include "game/results/reward_rules.h"
#include "game/results/run_completion.h"

namespace game {
namespace {

constexpr Color kGain{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kLoss{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

RC_ENUM(BoardItem, QuitGO, RematchGO, againGO, ContinueCupBTN, ContinueLeagueBTN, ContinueLeagueEventBTN,
        ContinueLeaguePlayOffBTN, ContinueLeagueEVENTPlayOffBTN, celebrateButton, celebrateButtonPrison, celebrateWZ,
        celebrateButtonMP, FinalGrandCelebration, FinalGrandCelebrationBELT, FinalCareerCelebration130,
        LeagueEventCelebration, playOffsPanel, customEventWinPanel, leagueFemaleEventPanelWON,
        leagueFemaleEventPanelLOST);

RC_RECORD(BeltFighters) {
    RC_FIELDS(Category, reputationReward, reputationLost);
}

RC_COMPONENT(WinBoard) {
    RC_FIELDS(bout, ending, fighters, allBeltFighters, VictoryLooseText, lossColor, PunchRow, TotalPointsText,
              TotalGoldText, totalXP, reputationAmount, bagIcon, buffBag, GoldText, eventLogo, celebrationTextCam,
              MissionBorderGO, missionTitle, GoldMIssionText, BoostMissionText, AbilityText, speaker);
    RC_FIELDS(TotalPointsF, YouWonByKOBool, YouWonByPointsBool, YouWonBySubmissionBool);
    RC_FIELDS(CashSound);
    RC_OPERATIONS(CashSoundFunc, HandleLooseAfterFight, ResetCustomModeDelay);
}

RC_CONTENT_RULE(WinBoardsHaveEveryItem, EachScene) {
    for (const Handle<WinBoard>& board : check.world.Scene().GetAllInChildren<WinBoard>())
        for (const std::string_view name : EnumNames(BoardItem{}))
            if (!board->Owner().Find(name))
                check.problems.push_back(fmt::format("the win board of {} lacks {}", check.world.SceneName(), name));
}

void WinBoard::OnStart() {
    Settle();
    Run(ShowWinBoard());
}

void WinBoard::Settle() {
    if (exits) return;
    mode = CurrentGameMode(Stores());
    MultiplayerBool = mode == GameMode::Multiplayer;
    for (const auto& earlierPay : {kDoubleCash, kDoubleGold, kDoubleReputation}) earlierPay(Stores()).Delete();

    const bool completedCompetition = CheckGameMode();
    const bool closedPage = mode == GameMode::Career && kFinalStageMatch(Stores()).Get() == 1;
    const ExitFacts facts{
        .mode = mode,
        .won = Player1Won(),
        .wasFinal = completedCompetition || closedPage,
        .titleBout = (MultiplayerBool ? kOnlineBeltFight : kTitleBout)(Stores()).Get() == 1,
        .rivalsBout = bout->StartScriptS->isRivals,
        .careerComplete = CareerFile(Stores()).Stage().Get() >= kCareerBouts,
    };
    if (mode == GameMode::Career)
        CloseCareerBout(Stores(), facts.won);
    else if (mode == GameMode::QuickFight && facts.titleBout)
        SettleTitleBout();
    else if (facts.rivalsBout)
        SettleRivalsBout();
    // TODO: WinBoard::WonMultiplayer and LooseMultiplayer, with the online reward panel.

    YouWonByPointsBool = WinningByPointsBool && facts.won;
    exits = ExitsFor(facts);
    PayBout();
    MissionSystem_Brellan();
}

bool WinBoard::Player1Won() const {
    return WinningByPointsBool ? Player1_WinningByPoints >= Player2_WinningByPoints : ending->Player1WinsBool;
}

Object& WinBoard::Item(BoardItem item) const {
    return *Owner().Find(ShowValue(item));
}

bool WinBoard::CheckGameMode() {
    if (mode == GameMode::Career && Player1Won()) DropCareerBag();

    const RunProgress progress = AdvanceRun(Stores(), mode, Player1Won(), fighters->TotalStrengthP1);
    for (const int prize : progress.prizes) GiveGoldReward(prize);
    if (progress.tablePrize > 0) CalcGoldPrice(progress);
    if (progress.showsBuffBag) ShowBuffBag();
    if (progress.showsBelt) ShowChampion();
    if (progress.panel) {
        Item(*progress.panel).Parent()->Show();
        Item(*progress.panel).Show();
    }
    return progress.completed;
}

void WinBoard::DropCareerBag() {
    const CareerFile career(Stores());
    if (!career.Stage().Exists() || !FighterFile(Stores(), career.Fighter()).Exists()) return;
    Resources& resources = Service<Resources>();
    if (const auto bag = CareerBag(resources, std::min(career.Stage().Get(), kCareerBouts))) {
        DropBag(Stores(), *bag);
        ShowBag(BagPicture(resources, bag->rarity));
    }
}

void WinBoard::ShowBag(Asset<Texture> picture) {
    bagIcon->picture = std::move(picture);
    bagIcon->Owner().Parent()->Show();
}

void WinBoard::GiveGoldReward(int Amount) {
    Wallet(Stores()).Add(Currency::Gold, Amount);
    ShowGold(Amount);
}

void WinBoard::CalcGoldPrice(const RunProgress& progress) {
    GiveGoldReward(progress.tablePrize + progress.bank);
    kDoubleGold(Stores()).Set(progress.tablePrize);
}

void WinBoard::ShowGold(int amount) {
    You_Won_Gold = true;
    for (const Handle<Text>& text : {TotalGoldText, GoldText}) {
        text->SetText(std::to_string(amount));
        text->Owner().Parent()->Show();
    }
}

void WinBoard::ShowChampion() {
    if (const Handle<Object> belt = fighters->secondaryModel->Find("mixamorig:Hips/Belt")) belt->Show();
    celebrationTextCam->Show();
    CheckEventGraphics();
}

void WinBoard::CheckEventGraphics() {
    const auto& nameKey = kCustomEvent(Stores()).Get() != 0 ? kCurrentCustomEventName : kCurrentEventName;
    if (const CupGroups* event = FindEvent(Service<Resources>(), nameKey(Stores()).Get()))
        eventLogo->SetPicture(event->logo);
}

void WinBoard::SettleTitleBout() {
    const auto named = std::ranges::find(allBeltFighters, kTitleCategory(Stores()).Get(), &BeltFighters::Category);
    const BeltFighters& belt = named == allBeltFighters.end() ? allBeltFighters[0] : *named;
    const int change = Player1Won() ? belt.reputationReward : -belt.reputationLost;
    const Slot<int> reputation = FighterFile(Stores(), kCareerFighter(Stores()).Get())[fighter_tag::kReputation];
    if (reputation.Exists()) reputation.Set(std::max(0, reputation.Get() + change));
    reputationAmount->SetText(std::to_string(change));
    reputationAmount->color = Player1Won() ? kGain : kLoss;
    reputationAmount->Owner().Parent()->Show();

    if (Player1Won()) return RecordTitleWin(Stores(), kPlayer2(Stores()).Get());
    RecordTitleLoss(Stores());
    if (kFinalStageMatch(Stores()).Get() == 1) kFinalStageMatch(Stores()).Set(0);
}

void WinBoard::SettleRivalsBout() {
    const bool ringRules = mode == GameMode::QuickFight;
    if (Player1Won())
        RecordRivalsWin(Stores(), ringRules ? StarsByMarkers(ending->roundCounterP1, ending->roundCounterP2)
                                            : StarsByHealth(ending->p1RemainingHP, ending->p1OriginalHP));
    else if (ringRules)
        RecordRivalsLoss(Stores());
}

void WinBoard::CashSoundFunc() {
    speaker->PlayClip(CashSound);
}

void WinBoard::HandleLooseAfterFight() {
    const std::optional<RunFiles> run = RunFiles::Of(Stores(), mode);
    if (run && !Player1Won()) run->Close(RunFiles::Outcome::Lost);
}

void WinBoard::ResetCustomModeDelay() {
    if (kCustomEvent(Stores()).Get() == 1) kCustomEvent(Stores()).Set(0);
}

}  // namespace game
