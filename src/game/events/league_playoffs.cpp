/*
 * Shows how far a ladder or bracket run has come on a tabbed board, and puts a versus screen
 * before its next bout. CheckGameMode rebuilds the board from the run's files: it loads the
 * entrant, then fills either ChallengeSorted_List or shownBracket, and which of the two is filled
 * later decides how the bout is launched. StartChallenge hands over to StartDelay, which stores
 * the opponent that VersusScreen reads back. VersusScreen in turn writes both fighters for the
 * fight scene. The flags launching and leaving keep a second tap from acting while a scene change
 * is pending.
 */
#include "game/events/league_playoffs.h"

#include <fmt/format.h>

#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/ui/bracket.h"
#include "engine/ui/repeater.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/events/challenge_script.h"
#include "game/events/event_records.h"
#include "game/events/run_files.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/shell/load_level.h"
#include "game/shell/shell_records.h"

namespace game {
namespace {

using enum GameMode;

constexpr float kLaunchDelay = 1.0f;
constexpr const char* kBoardScene = "Rumble_Board";
constexpr const char* kLadderShowScene = "Ch_Show_Fighter";
constexpr const char* kBracketShowScene = "TournamentShow";

/// The name the board and its versus screens give a fighter.
std::string ShownNameOf(const FighterStats& fighter) {
    return fighter.ShownName.empty() ? fighter.Surname : fighter.ShownName;
}

// The default serves Rumble_Tournament, the one other mode that gets past BoardRun. A mode added
// to OnBoard would take that title too unless it gets a case here.
std::string_view TitleOf(GameMode mode) {
    switch (mode) {
        case HW_Challenge: return "HEAVYWEIGHT LADDER";
        case Rumble_Challenge: return "WAR ZONE LADDER";
        case HW_Tournament: return "HEAVYWEIGHT TOURNAMENT";
        default: return "RUMBLE TOURNAMENT";
    }
}

/// The owner-less run of a mode the board serves.
std::optional<RunFiles> BoardRun(engine::Storage& stores, GameMode mode) {
    // Has to come before the dereference below, which relies on RunFiles::Of giving a run for each
    // mode that OnBoard accepts.
    if (!OnBoard(mode)) return std::nullopt;
    return RunFiles::Of(stores, mode)->Shared();
}

}  // namespace

bool OnBoard(GameMode mode) {
    return mode == HW_Challenge || mode == Rumble_Challenge || mode == HW_Tournament || mode == Rumble_Tournament;
}

RC_COMPONENT(League_PlayOffs) {
    RC_FIELDS(Challange_Fighters_HW, Challange_Fighters_Rumble, DummyFighter_LW, DummyFighter_HW, DummyFighter_Rumble,
              LoadLevelGO, title, stand, playerCard, ladder, bracket, CurrentMatchText, stageText, fightButton,
              resetButton, emptyNotice, ChallengeImages);
    RC_OPERATIONS(CheckGameMode, ChangeGameMode, StartChallenge, Reset_Challenge, GoBack);
}

RC_COMPONENT(VersusScreen) {
    RC_FIELDS(LoadLevelGO, ourStand, theirStand, ours, theirs, stageText, fightButton, emptyNotice);
    RC_OPERATIONS(Fight, GoBack);
}

void League_PlayOffs::OnStart() {
    CheckGameMode(std::string(NameOf(CurrentGameMode(Stores()))));
    // Opened in a mode that it does not serve: the first tab with a run on, which the bouts then go by.
    if (OnBoard(mode)) return;
    GameMode shown = kBoardModes[0];
    for (const GameMode tab : kBoardModes)
        if (BoardRun(Stores(), tab)->Entrant().Exists()) {
            shown = tab;
            break;
        }
    // Stored before the rebuild because StartDelay looks the run up by the stored mode, not by the
    // field. With no run on any tab, the first tab is shown.
    SetGameMode(Stores(), shown);
    CheckGameMode(std::string(NameOf(shown)));
}

// Emptying both the bracket and the list is what makes StartChallenge refuse. The title and the
// tab marks stay as they are, so the player can still turn to another run.
void League_PlayOffs::ShowUnbuildable() {
    shownBracket.reset();
    ChallengeSorted_List.clear();
    ladder->Owner().Hide();
    bracket->Owner().Hide();
    emptyNotice->Show();
    fightButton->Hide();
    resetButton->Hide();
    CurrentMatchText->SetText("");
    stageText->SetText("");
}

void League_PlayOffs::MarkTab() {
    // Tabs pair with kBoardModes by position. The shorter of the two lists ends the loop, and a
    // tab without a child called Mark is passed over.
    for (int tab = 0; tab < ChallengeImages.Count() && tab < std::ssize(kBoardModes); ++tab)
        if (Handle<Object> mark = ChallengeImages[tab]->Find("Mark")) mark->SetActive(kBoardModes[tab] == mode);
}

void League_PlayOffs::CheckGameMode(const std::string& GameModeString) {
    const GameMode chosen = ParseGameMode(GameModeString);
    const std::optional<RunFiles> run = BoardRun(Stores(), chosen);
    if (!run) return;
    mode = chosen;
    title->SetText(std::string(TitleOf(mode)));
    MarkTab();
    // Both are emptied before either is built: StartDelay takes a filled shownBracket to mean a
    // bracket, so one left over from the previous tab would launch the wrong kind of bout.
    shownBracket.reset();
    ChallengeSorted_List.clear();
    const FighterStats* entrant = FindFighterTemplate(Service<Resources>(), run->Entrant().Get());
    if (!entrant) return ShowUnbuildable();
    currentStats = LoadOwnFighter(GetWorld(), entrant->Name);
    // As strong as the bout makes him, and as the event tree shows him.
    playerCard->Show(currentStats, {.permanent = kPermanentBoost(Stores(), currentStats.Name).Get()});
    stand->Show(currentStats);
    // Shown before the build, since BuildLadder and BuildBracket may still end in ShowUnbuildable,
    // which hides the buttons again.
    emptyNotice->Hide();
    fightButton->Show();
    resetButton->Show();
    IsChallenge(mode) ? BuildLadder(*run) : BuildBracket(*run);
}

void League_PlayOffs::BuildLadder(const RunFiles& run) {
    const bool heavy = mode == HW_Challenge;
    const List<Asset<FighterStats>>& list = heavy ? Challange_Fighters_HW : Challange_Fighters_Rumble;
    const Asset<FighterStats>& placeholder = heavy ? DummyFighter_HW : DummyFighter_Rumble;
    std::vector<const FighterStats*> ordered = LadderByStrength(list, currentStats.Name, placeholder.get());
    // A run that the tree has drawn already is climbed against what it drew, whichever screen shows it.
    const engine::SaveFile drawn = run.OpponentsFile();
    std::vector<const FighterStats*> kept;
    for (int step = 0; step < kLadderSteps && !drawn.Name().empty(); ++step)
        if (const FighterStats* fighter =
                FindFighterTemplate(Service<Resources>(), drawn.Get<std::string>(fmt::format("Opponent{}", step))))
            kept.push_back(fighter);
    // The drawn names count only as a full set: a single one without a template leaves the list a
    // step short, and the order by strength stands instead.
    if (std::ssize(kept) == kLadderSteps) ordered = kept;
    if (std::ssize(ordered) < kLadderSteps) return ShowUnbuildable();
    ChallengeSorted_List.assign(ordered.begin(), ordered.begin() + kLadderSteps);
    // Clamped because the stage indexes the list below: a stored stage of kLadderSteps or beyond
    // shows the last step, a negative one the first.
    YourStageInt = std::clamp(run.Stage().Get(), 0, kLadderSteps - 1);

    List<LadderLine> lines;
    for (int step = 0; step < kLadderSteps; ++step)
        lines.push_back({.opponent = ChallengeSorted_List[step], .state = StepStateOf(step, YourStageInt)});
    int index = 0;
    ladder->Fill<LadderStep>(lines, [&](LadderStep& card, const LadderLine& line) { card.Fill(line, index++); });
    ladder->Owner().Show();
    bracket->Owner().Hide();
    stageText->SetText(fmt::format("{}/{}", YourStageInt + 1, kLadderSteps));
    CurrentMatchText->SetText(ShownNameOf(currentStats) + " VS " + ShownNameOf(*ChallengeSorted_List[YourStageInt]));
}

void League_PlayOffs::BuildBracket(const RunFiles& run) {
    // Nobody fights themself: the lightweight placeholder comes in after the others, for each, whatever the weight.
    const std::vector<const FighterStats*> opponents =
        StandInFor(DrawnOpponents(Service<Resources>(), run), currentStats.Name, DummyFighter_LW.get());
    // The span below has a fixed length, so exactly kBracketOpponents pointers must be there; any
    // other count ends in the notice.
    if (std::ssize(opponents) != kBracketOpponents) return ShowUnbuildable();
    YourStageInt = std::clamp(run.Stage().Get(), 0, kTournamentBouts - 1);
    // Qualified because the member of the same name hides the free function.
    shownBracket = game::BuildBracket(
        currentStats, std::span<const FighterStats* const, kBracketOpponents>(opponents.data(), kBracketOpponents));
    bracket->Show(DrawAt(*shownBracket, YourStageInt, ShownNameOf));
    bracket->Owner().Show();
    ladder->Owner().Hide();
    stageText->SetText(std::string(BracketRoundTitle(YourStageInt)));
    CurrentMatchText->SetText(ShownNameOf(currentStats) + " VS " + ShownNameOf(shownBracket->OpponentAt(YourStageInt)));
}

void League_PlayOffs::ChangeGameMode(const std::string& GameModeString_ToChange) {
    const GameMode chosen = ParseGameMode(GameModeString_ToChange);
    const std::optional<RunFiles> run = BoardRun(Stores(), chosen);
    if (!run || launching) return;
    if (!run->Entrant().Exists()) {
        // The run begins on its entry screen, which leads on to the tree.
        SetGameMode(Stores(), chosen);
        // The entry screen reads the stored mode when it starts, so the mode is set before this
        // load.
        return LoadLevelGO->LoadLevelFunc(IsChallenge(chosen) ? "Ch_Selection" : "TournamentSelection");
    }
    YourStageInt = 0;
    SetGameMode(Stores(), chosen);
    CheckGameMode(std::string(NameOf(CurrentGameMode(Stores()))));
}

void League_PlayOffs::StartChallenge(int StageID) {
    // Refuses while neither a ladder nor a bracket stands. The flag set next holds until the scene
    // changes or StartDelay gives up, and meanwhile blocks the tabs, the reset and the way back.
    if (launching || (!shownBracket && ChallengeSorted_List.empty())) return;
    launching = true;
    // The final, and a ladder's third step, are fought as the career fighter's final stage match.
    if (YourStageInt == kTournamentBouts - 1)
        if (const FighterFile file(Stores(), kCareerFighter(Stores()).Get()); file.Exists())
            file[fighter_tag::kIsFinalStageMatch].Set(1);
    Run(StartDelay(StageID));
}

Routine League_PlayOffs::StartDelay(int StageID_Send) {
    co_await Seconds(kLaunchDelay);
    // The tapped step does not matter: the bout is always the one the run stands at.
    static_cast<void>(StageID_Send);
    const std::optional<RunFiles> run = BoardRun(Stores(), CurrentGameMode(Stores()));
    // Checked after the wait because the stored run may have changed during it. If it no longer
    // names the fighter on screen, clearing launching makes the board usable again.
    if (!run || run->Entrant().Get() != currentStats.Name) {
        launching = false;
        co_return;
    }
    const int stage = YourStageInt;
    const bool onLadder = !shownBracket;
    run->Opponent().Set(onLadder ? ChallengeSorted_List[stage]->Name : shownBracket->OpponentAt(stage).Name);
    (onLadder ? kSelectedChallengeStage : kSelectedTournamentStage)(Stores()).Set(stage);
    LoadLevelGO->LoadLevelFunc(onLadder ? kLadderShowScene : kBracketShowScene);
}

void League_PlayOffs::Reset_Challenge() {
    const std::optional<RunFiles> run = BoardRun(Stores(), mode);
    if (!run || launching) return;
    // The entrant and the stage go in one frame; the drawn opponents stay until a new run draws its own.
    run->Entrant().Delete();
    run->Stage().Delete();
    CheckGameMode(std::string(NameOf(mode)));
}

void League_PlayOffs::GoBack() {
    if (!launching) LoadLevelGO->LoadLevelFunc(std::string(kMainMenuScene));
}

void VersusScreen::OnStart() {
    const GameMode mode = CurrentGameMode(Stores());
    const std::optional<RunFiles> run = BoardRun(Stores(), mode);
    Resources& resources = Service<Resources>();
    const FighterStats* player = run ? FindFighterTemplate(resources, run->Entrant().Get()) : nullptr;
    const FighterStats* other = run ? FindFighterTemplate(resources, run->Opponent().Get()) : nullptr;
    // Without a run both pointers are null, so passing this test also makes run valid for the
    // reads below. On the early return entrant stays empty, which keeps Fight from starting.
    if (!player || !other) {
        emptyNotice->Show();
        fightButton->Hide();
        return;
    }
    emptyNotice->Hide();
    entrant = player->Name;
    opponent = other->Name;
    const FighterStats ourRecord = LoadOwnFighter(GetWorld(), entrant);
    ours->Show(ourRecord, {.permanent = kPermanentBoost(Stores(), entrant).Get()});
    ourStand->Show(ourRecord);
    theirs->Show(*other);
    // The event tree says the same of this opponent.
    if (!KnowsOpponentBeforeBout(mode)) theirs->ShowUnknown();
    theirStand->Show(*other);
    // Stages count from 0 and the ladder's text from 1, so stage 2 reads as step 3.
    const int stage = run->FoughtStage();
    stageText->SetText(IsChallenge(mode) ? fmt::format("{}/{}", stage + 1, kLadderSteps)
                                         : std::string(BracketRoundTitle(stage)));
}

void VersusScreen::Fight() {
    if (leaving || entrant.empty()) return;
    // Nothing here clears the flag again, so whichever of Fight and GoBack is tapped first decides
    // the scene.
    leaving = true;
    // The keys are written before the load, so that the fight scene finds both names and the mark
    // of a board bout in place.
    kPlayer1(Stores()).Set(entrant);
    kPlayer2(Stores()).Set(opponent);
    kBoardBout(Stores()).Set(1);
    LoadLevelGO->LoadLevelFunc(std::string(kFightScene));
}

void VersusScreen::GoBack() {
    if (leaving) return;
    leaving = true;
    LoadLevelGO->LoadLevelFunc(kBoardScene);
}

}  // namespace game
