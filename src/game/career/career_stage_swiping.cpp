/*
 * Runs the career hub: it prepares the save, shows a page of the road map and launches the next
 * bout or event. On start, `Load_On_Start` completes the list of opponents, reads the stage into
 * `CurrentStageCounter` and draws the page; `CalculateRoadMapStage` then stores the slot and page
 * of the next bout. After a page's last win the career stands at a gate, which `CheckEvent`
 * announces and `ContinueToEvent` turns into an event with its own strength. `StartFight` and
 * `ContinueToEvent` read the stage from the save again instead of relying on the counter.
 */
#include "game/career/career_stage_swiping.h"

#include <utility>

#include "engine/core/declare.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/career/career.h"
#include "game/career/career_energy_system.h"
#include "game/career/career_pages.h"
#include "game/career/career_records.h"
#include "game/career/career_reward_system.h"
#include "game/career/event_gate.h"
#include "game/career/place_card.h"
#include "game/career/stage_sound_manager.h"
#include "game/career/unboxing.h"
#include "game/core/bout_keys.h"
#include "game/economy/currency_displays.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_templates.h"
#include "game/leagues/cup_groups.h"
#include "game/services/play_achievements.h"
#include "game/shell/load_level.h"

namespace game {
namespace {

using enum AchievementNames;

// Indexed by page, so the order must follow the road map. A name too few would still compile and
// leave the last pages with a zero value.
constexpr std::array<AchievementNames, kCareerPages> kPageAchievements{
    WelcomeFavela, WelcomeMexico,   WelcomeBeijing, WelcomeDubai, WelcomeBelgrade,    WelcomeMoscow,  WelcomeDublin,
    WelcomeLondon, WelcomeBrooklyn, WelcomeBronx,   BigLeague,    WelcomeBerlin,      WelcomeManilla, WelcomeTokyo,
    ReturnMexico,  WelcomeHavana,   ThisIsMadness,  NewChampion,  CalmBeforeTheStorm, LastStretch,
};

}  // namespace

RC_RECORD(StrengthCurve) {
    RC_FIELDS(streetMin, streetMax, ringMin, ringMax);
}

RC_COMPONENT(CareerStageSwiping) {
    RC_FIELDS(strength, DummyFighter_LW, END_Career_Fight_LW, hub, CES, stageSounds, GAP, LoadingScreenGO,
              unboxing_script, place, nextOpponent, CareerStage_Text, stageCounterText, fightButtons, upcomingBtn,
              careerWelcomeExplainer, preEventPanel, BoxPanel, BlockingLayer, boxPressed, CurrentStageCounter);
    RC_OPTIONAL(PA, rewards, eventButton, laterButton, readyNotice, comingNotice, eventTitle);
    RC_OPERATIONS(Load_On_Start, CalculateRoadMapStage, StartFight, CheckIfEmptyEnergy, CheckEvent, ContinueToEvent,
                  InitiateEvent, ResetEventStatus);
    RC_OPERATIONS(CheckCurrentStage, CheckStage, SwipeStageLeft, SwipeStageRight, Calc_If_Box, PressOnBox);
    RC_OPERATIONS(CareerWelcomePanelDisable, ChooseTrainingLoc, RefreshCareer, ResetStats, SimulateFight,
                  Debug_SkipStage);
}

const List<CareerStage>& CareerStageSwiping::Stages() const {
    return CareerPages(Service<Resources>());
}

int CareerStageSwiping::MaxStages() const {
    return Stages().Count() * kBoutsPerPage;
}

void CareerStageSwiping::OnWake() {
    // The explainer waits for the welcome pack and returns on each visit until
    // `CareerWelcomePanelDisable` writes the key, whose mere presence ends it.
    if (!kCareerExplained(Stores()).Exists() && kWelcomePackReceived(Stores()).Get()) careerWelcomeExplainer->Show();
}

void CareerStageSwiping::OnStart() {
    if (kCareerEnergy(Stores()).Get() < 1) CheckIfEmptyEnergy();
    ShowCareer();
    // The gate's notice greets a player who arrives, not one who has just opened a bag.
    if (!std::exchange(Service<HubReload>().quiet, false)) CheckEvent();
}

void CareerStageSwiping::ShowCareer() {
    // Comes first because `CalculateRoadMapStage` returns early when the career has no file.
    Load_On_Start();
    CalculateRoadMapStage();
}

void CareerStageSwiping::Load_On_Start() {
    if (!CareerFile(Stores()).HasOpponents()) First_Time_Career();
    const CareerFile career(Stores());
    // A length below zero is a damaged save's, not that of an older career.
    if (const int length = career.MaxStages().Get(); length >= 0 && length < MaxStages()) ExpandCareer(length);
    career.BoxStage().SetIfAbsent(0);

    CurrentStageCounter = career.ReadStage();
    stageCounterText->SetText(std::to_string(CurrentStageCounter));
    // The last bout alone does not finish the career: the fight buttons stay until the event of
    // the final gate is won too.
    const bool finished = CurrentStageCounter >= kCareerBouts && career.CompletedEvent().Get() != EventProgress::NotWon;
    for (const Handle<Object>& button : fightButtons) button->SetActive(!finished);
    upcomingBtn->SetActive(finished);
    if (finished && PA) PA->ClaimAchievement(PARAGONCHAMPION);

    CheckCurrentStage();
    GAP->RefreshAP();
}

void CareerStageSwiping::CalculateRoadMapStage() {
    const CareerFile career(Stores());
    if (!career.Exists()) return;
    const int stage = career.ReadStage();
    // A stage without a place on the map keeps the place known before, so `nextBout.page` remains
    // usable as an index below.
    nextBout = PlaceOfStage(stage).value_or(nextBout);
    if (stage < kCareerBouts && PA) PA->ClaimAchievement(kPageAchievements[nextBout.page]);
    // Compared before the stored page is overwritten further down; the other way round, the two
    // would be equal and no new page would be welcomed.
    if (career.RoadMapStage().Get() != nextBout.page) stageSounds->WelcomeTo(nextBout.page);

    career.MatchStage().Set(nextBout.slot);
    career.RoadMapStage().Set(nextBout.page);
    career.BeltFightCounter().Set(nextBout.slot);
}

void CareerStageSwiping::CheckCurrentStage() {
    const CareerFile career(Stores());
    // The gate's state is passed along because the division alone is not enough: stage 20 gives
    // page 2, yet until its event is won the player is still on page 1.
    ShowPage(OpeningPage(CurrentStageCounter, career.WaitsAtGate(), CurrentStageCounter / kBoutsPerPage));
}

void CareerStageSwiping::ShowPage(int page) {
    currentStage = std::clamp(page, 0, Stages().Count() - 1);
    place->Show(currentStage);
    CareerStage_Text->SetText(fmt::format("{}/{}", currentStage + 1, Stages().Count()));
    // Counted from the start of the page on show, so it can lie outside the page: at stage 23,
    // page 1 gives 13, page 2 gives 3 and page 3 gives -7.
    hub->currentMatchStage = CurrentStageCounter - currentStage * kBoutsPerPage;
    hub->SetSlots();
    ShowNextOpponent();
}

void CareerStageSwiping::ShowNextOpponent() {
    const CareerFile career(Stores());
    const FighterStats* stock = FindFighterTemplate(Service<Resources>(), career.Opponent(CurrentStageCounter).Get());
    // At a gate the next bout is the main event, not the first bout of the next page.
    const bool billed = !career.PendingEvent().Get() && CurrentStageCounter / kBoutsPerPage == currentStage;
    // The card appears only on the page that holds the next bout; an opponent name without a
    // template hides it as well.
    nextOpponent->Owner().SetActive(stock && billed);
    if (stock) nextOpponent->Show(BilledCareerOpponent(*stock, CurrentStageCounter));
}

void CareerStageSwiping::CheckEvent() {
    const CareerFile career(Stores());
    const int stage = career.ReadStage();
    if (!IsGateStage(stage) || career.CompletedEvent().Get() != EventProgress::NotWon) return;
    ShowEventPanel(stage);
    if (stage == kBoutsPerPage && PA) PA->ClaimAchievement(TimeToShine);
}

void CareerStageSwiping::ShowEventPanel(int stage) {
    const CupGroups* event = EventAt(CareerEvents(Service<Resources>()), GateIndex(stage));
    // An event counts as running only if the gate has one and a scene exists for its kind.
    // Otherwise the panel still opens, with the later button and the coming notice.
    const bool runs = event && EventScene(Stores(), ParseGameMode(event->EventName));
    if (eventButton) eventButton->SetActive(runs);
    if (laterButton) laterButton->SetActive(!runs);
    if (readyNotice) readyNotice->SetActive(runs);
    if (comingNotice) comingNotice->SetActive(!runs);
    if (eventTitle) eventTitle->SetText(event ? engine::ToUpper(event->Name) : "");
    preEventPanel->Show();
}

void CareerStageSwiping::ContinueToEvent() {
    const CareerFile career(Stores());
    if (!career.Stage().Exists() || career.CompletedEvent().Get() != EventProgress::NotWon) return;
    const int stage = career.ReadStage();
    if (!IsGateStage(stage)) return;
    // Each event's bouts are as strong as the last bout before its gate.
    const std::vector<CupGroups>& events = CareerEvents(Service<Resources>());
    // Holds the strengths of the bouts already behind the player: at stage 20 these are bouts 0 to
    // 19, the last being the one just before the gate.
    std::vector<float> strengths(stage);
    for (int before = 0; before < stage; ++before) strengths[before] = strength.At(before);
    const std::vector<EventInfo> multipliers = CalculateEventMultipliers(events, strengths);
    const int gate = GateIndex(stage);
    // There may be fewer events than gates; a gate without one leaves everything as it was.
    if (gate >= std::ssize(multipliers)) return;
    // Stored before `InitiateEvent`, which may already start loading the event's scene.
    kCareerStageMultiplier(Stores()).Set(multipliers[gate]._multiplier);
    InitiateEvent(multipliers[gate]._event->Name, gate);
}

void CareerStageSwiping::InitiateEvent(const std::string& eventName, int eventID) {
    const CupGroups* event = EventAt(CareerEvents(Service<Resources>()), eventID);
    if (!event) return;
    const GameMode kind = ParseGameMode(event->EventName);
    const std::optional<EventSceneLoad> scene = EventScene(Stores(), kind);
    if (!scene) return;
    // Done only after both lookups have succeeded, so nothing is handed over for an event that has
    // no scene to play.
    HandOverEvent(Stores(), eventName, eventID, kind);
    if (scene->instant)
        LoadingScreenGO->LoadLevelFuncInstant(scene->name);
    else
        LoadingScreenGO->LoadLevelFunc(scene->name);
}

void CareerStageSwiping::ResetEventStatus() {
    CareerFile(Stores()).PendingEvent().Set(false);
}

void CareerStageSwiping::CheckIfEmptyEnergy() {
    if (kFreeRefillTaken(Stores()).Get()) return;
    CES->emptyEnergyOneTimePanel->Show();
    CES->noEnergyPanel->Show();
}

void CareerStageSwiping::StartFight() {
    const CareerFile career(Stores());
    // A won event's pack is claimed before the career goes on, so that the next gate finds its marks cleared.
    if (rewards && career.CompletedEvent().Get() == EventProgress::Won) rewards->ClaimEpicPack();
    // An event left by its board's CONTINUE keeps the mark of its closing bout; the career's next bout closes no page.
    kFinalStageMatch(Stores()).Set(0);
    const int stage = CurrentStageCounter = career.ReadStage();
    SetGameMode(Stores(), GameMode::Career);
    kCareerStageMultiplier(Stores()).Set(strength.At(stage));
    // Energy is only checked here, not taken. The mode and strength written above do no harm on
    // this way out, since the next start writes them again.
    if (kCareerEnergy(Stores()).Get() < 1) {
        CheckIfEmptyEnergy();
        return CES->noEnergyPanel->Show();
    }
    // The list of opponents ends with the last bout, so at the end of the career the button leads
    // to the final gate's event instead.
    if (!career.Opponent(stage).Exists()) return CheckEvent();

    kSelectedCareerStage(Stores()).Set(stage);
    kCareerOpponentStage(Stores()).Set(stage);
    // An event still to be won holds back an ordinary bout and shows its panel, but a press slot
    // goes on to its scene regardless.
    if (!IsPressSlot(stage % kBoutsPerPage) && career.PendingEvent().Get()) return ShowEventPanel(stage);
    LoadingScreenGO->LoadLevelFunc(std::string(PreFightScene(stage)));
}

void CareerStageSwiping::Calc_If_Box() {
    if (IsBoxDue(CurrentStageCounter, CareerFile(Stores()).BoxStage().Get())) BoxPanel->Show();
}

Routine CareerStageSwiping::PressOnBox() {
    constexpr float kSuspense = 0.5f;
    // The layer doubles as the lock: a second press during the half second of suspense finds it
    // active and ends, so the box is opened once.
    if (BlockingLayer->ActiveSelf()) co_return;
    BlockingLayer->Show();
    boxPressed();
    co_await Seconds(kSuspense);
    BlockingLayer->Hide();
    BoxPanel->Hide();
    unboxing_script->BlizzardFunc();
    kChangedData(Stores()).Set(1);
}

void CareerStageSwiping::CareerWelcomePanelDisable() {
    kCareerExplained(Stores()).Set(true);
}

void CareerStageSwiping::ChooseTrainingLoc(const std::string& location) {
    kTrainingLocation(Stores()).Set(location);
}

void CareerStageSwiping::ResetStats() {
    const std::string name = kCareerFighter(Stores()).Get();
    const FighterFile file(Stores(), name);
    const FighterStats* stock = FindFighterTemplate(Service<Resources>(), name);
    if (!file.Exists() || !stock) return;
    // The player's own fighter goes back to the fixed starting value, any other to its template's
    // value divided by `kWonFighterDivisor`. The permanent boost goes too, and the hub is reloaded
    // last so that it shows the new numbers.
    for (Attribute attribute : kAttributes)
        file[attribute].Set(name == kMyLightweight ? kNewFighterAttribute : (*stock)[attribute] / kWonFighterDivisor);
    kPermanentBoost(Stores(), name).Delete();
    hub->LoadNewFighter();
}

void CareerStageSwiping::SimulateFight() {
    const Slot<int> stage = CareerFile(Stores()).Stage();
    // Moves on only if the launched bout is still the next one: with both at 12 the stage becomes
    // 13, and a second call changes nothing until `StartFight` stores a new bout.
    if (!stage.Exists() || stage.Get() == kSelectedCareerStage(Stores()).Get()) stage.Add(1);
    Load_On_Start();
}

void CareerStageSwiping::Debug_SkipStage(int direction) {
    const CareerFile career(Stores());
    if (!career.Stage().Exists()) return;
    // Here 1 means forward and 0 means back; any other value just refreshes the text.
    if (direction == 0 || direction == 1) {
        const int step = direction == 1 ? 1 : -1;
        const Slot<int> belt = career.BeltFightCounter();
        career.Stage().Add(step);
        // Stays within 0 to 9: a step on from 9 gives 10 % 10 = 0, and a step back from 0 is held
        // at 0. The saturating sum keeps an extreme stored count from overflowing.
        if (belt.Exists()) belt.Set(std::max(engine::SaturatingAdd(belt.Get(), step), 0) % kBoutsPerPage);
    }
    stageCounterText->SetText(std::to_string(career.ReadStage()));
}

}  // namespace game
