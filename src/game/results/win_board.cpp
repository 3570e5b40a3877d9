/*
 * Puts a settled bout's receipt on the results panel. On start the board takes the receipt from
 * the ending, shows bag, Gold, champion, panel and title stake at once, and then starts the
 * routine that reveals the rest. The ways out use the same receipt: a lost bout closes its run
 * through HandleLooseAfterFight. What is shown comes from the receipt, except the event's name and
 * logo, which are looked up in the stores and resources.
 */
#include "game/results/win_board.h"

#include "engine/audio/audio_source.h"
#include "engine/core/content_check.h"
#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/career/reward_bag.h"
#include "game/events/event_records.h"
#include "game/events/run_files.h"
#include "game/fight/spawn_script.h"
#include "game/leagues/cup_groups.h"
#include "game/leagues/league_records.h"
#include "game/results/ending.h"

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

RC_COMPONENT(WinBoard) {
    RC_FIELDS(bout, ending, fighters, VictoryLooseText, lossColor, PunchRow, TotalPointsText, TotalGoldText, totalXP,
              reputationAmount, bagIcon, buffBag, GoldText, eventLogo, eventTitle, celebrationTextCam, runEndText,
              MissionBorderGO, missionTitle, GoldMIssionText, BoostMissionText, AbilityText, speaker);
    RC_FIELDS(CashSound);
    RC_OPERATIONS(CashSoundFunc, HandleLooseAfterFight, ResetCustomModeDelay, FinishShowing);
}

// Item finds objects by the names in BoardItem and dereferences the result unchecked, so a board
// that lacks one of them is reported here as a content problem.
RC_CONTENT_RULE(WinBoardsHaveEveryItem, EachScene) {
    for (const Handle<WinBoard>& board : check.world.Scene().GetAllInChildren<WinBoard>())
        for (const std::string_view name : EnumNames(BoardItem{}))
            if (!board->Owner().Find(name))
                check.problems.push_back(fmt::format("the win board of {} lacks {}", check.world.SceneName(), name));
}

// The receipt must be in place before ShowSettlement, which reads it without a check.
void WinBoard::OnStart() {
    receipt = ending->Settle();
    ending->TellResultShown();
    ShowSettlement();
    Run(ShowWinBoard());
}

Object& WinBoard::Item(BoardItem item) const {
    return *Owner().Find(ShowValue(item));
}

// A career bag takes the one bag icon ahead of a bag of buffs. Reputation appears here only when
// it was at stake, so a career bout's earnings are left out.
void WinBoard::ShowSettlement() {
    if (receipt->careerBag)
        ShowBag(BagPicture(Service<Resources>(), *receipt->careerBag));
    else if (receipt->buffBag)
        ShowBag(buffBag);
    if (!receipt->gold.empty()) ShowGold(receipt->gold.back());
    if (receipt->champion) ShowChampion();
    if (const std::optional<BoardItem> panel = receipt->panel) {
        Item(*panel).Parent()->Show();
        Item(*panel).Show();
    }
    if (receipt->reputation && receipt->reputationAtStake) ShowReputationAtStake(*receipt->reputation);
}

void WinBoard::ShowBag(Asset<Texture> picture) {
    bagIcon->picture = std::move(picture);
    bagIcon->Owner().Parent()->Show();
}

void WinBoard::ShowGold(int amount) {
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

// An event with a logo shows the logo and no title; one without shows its name in capitals; an
// event that is not found shows neither. The custom event flag picks the name, so this has to run
// before ResetCustomModeDelay clears it.
void WinBoard::CheckEventGraphics() {
    const auto& nameKey = kCustomEvent(Stores()).Get() != 0 ? kCurrentCustomEventName : kCurrentEventName;
    const CupGroups* event = FindEvent(Service<Resources>(), nameKey(Stores()).Get());
    const bool logo = event && !event->logo.empty();
    if (logo) eventLogo->SetPicture(event->logo);
    eventLogo->Owner().SetActive(logo);
    eventTitle->SetText(event && !logo ? engine::ToUpper(event->Name) : "");
}

// The colour follows the verdict and the sign comes with the number: a won 40 reads "40" in green,
// a lost 40 "-40" in red.
void WinBoard::ShowReputationAtStake(int change) {
    reputationAmount->SetText(std::to_string(change));
    reputationAmount->color = receipt->won ? kGain : kLoss;
    reputationAmount->Owner().Parent()->Show();
}

// A run lost at bout 3 of 8 fills the untranslated text as "RUN OVER: LOST AT BOUT 3 OF 8".
void WinBoard::ShowRunEnd(const RunEnd& end) {
    // The words of the run's card, which tells the same from then on.
    if (end.won)
        runEndText->SetText(Tr("RUN WON"));
    else
        runEndText->SetFormat(Tr("RUN OVER: LOST AT BOUT {0} OF {1}"), end.bout, end.bouts);
    runEndText->Owner().Show();
    runEndText->Owner().Parent()->Show();
}

void WinBoard::CashSoundFunc() {
    speaker->PlayClip(CashSound);
}

// Does nothing before the board has its receipt, after a win, or in a mode that has no run files.
void WinBoard::HandleLooseAfterFight() {
    if (!receipt || receipt->won) return;
    if (const std::optional<RunFiles> run = RunFiles::Of(Stores(), receipt->mode)) run->Close(RunFiles::Outcome::Lost);
}

void WinBoard::ResetCustomModeDelay() {
    if (kCustomEvent(Stores()).Get() == 1) kCustomEvent(Stores()).Set(0);
}

}  // namespace game
