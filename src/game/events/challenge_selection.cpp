/*
 * Lets the player page through a list of fighters, then writes the one shown as the entrant of the
 * current mode's run and loads that mode's scene. CheckGameMode or Event_PopulateList fills the
 * list, and both restart the display through the swipe code. The shared list and counter decide
 * which fighter is on screen, and while the list is empty the start does nothing. The run's files
 * change only on start.
 */
#include "game/events/challenge_selection.h"

#include <fmt/format.h>

#include "engine/core/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/repeater.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/events/challenge_script.h"
#include "game/events/run_files.h"
#include "game/events/tree_rules.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/load_custom_players.h"
#include "game/shell/load_level.h"

namespace game {

RC_COMPONENT(ChallengeSelection) {
    RC_FIELDS(fighters, Player1GO, card, gridSlotP1, LoadLevelGO, YourFighters, TournamentFighters_LW,
              TournamentFighters_MW, TournamentFighters_HW, TournamentFighters_Rumble, startButton, swipes,
              emptyNotice);
    RC_OPERATIONS(CheckGameMode, Event_PopulateList, Player1SwipeL, Player1SwipeR, Save_Player_When_Click_On_Start);
}

void ChallengeSelection::OnStart() {
    CheckGameMode(std::string(NameOf(CurrentGameMode(Stores()))));
}

void ChallengeSelection::CheckGameMode(const std::string& gameMode) {
    mode = ParseGameMode(gameMode);
    All_Avaible_In_This_Category.clear();
    // The heavyweight runs offer no fighter of the player's.
    const bool offers =
        RunFiles::Of(Stores(), mode) && mode != GameMode::HW_Challenge && mode != GameMode::HW_Tournament;
    // A mode without run files, or a heavyweight one, leaves the list empty, and ShowFirst then
    // puts up the notice in place of the start button.
    if (offers)
        for (const Asset<FighterStats>& fighter : fighters->All_MY_Avaible_CustomFighters)
            All_Avaible_In_This_Category.push_back(fighter.get());
    ShowFirst();
}

void ChallengeSelection::Event_PopulateList(const std::string& eventName) {
    static_cast<void>(eventName);
    for (const Asset<FighterStats>& fighter : YourFighters) All_Avaible_In_This_Category.push_back(fighter.get());
    ShowFirst();
}

void ChallengeSelection::ShowFirst() {
    const bool empty = All_Avaible_In_This_Category.empty();
    emptyNotice->SetActive(empty);
    startButton->SetActive(!empty);
    swipes->SetActive(!empty);
    Player1Counter = 0;
    // Stepping back from 0 wraps to the end: with four fighters the counter goes from 0 to 3, so
    // the last one shows first.
    if (!empty) Player1SwipeL();
}

const FighterStats* ChallengeSelection::Shown() const {
    return All_Avaible_In_This_Category.empty() ? nullptr : All_Avaible_In_This_Category[Player1Counter];
}

void ChallengeSelection::Player1SwipeL() {
    Player1Counter = SteppedIndex(Player1Counter, -1, All_Avaible_In_This_Category.Count());
    CreatePlayer1();
}

void ChallengeSelection::Player1SwipeR() {
    Player1Counter = SteppedIndex(Player1Counter, 1, All_Avaible_In_This_Category.Count());
    CreatePlayer1();
}

void ChallengeSelection::CreatePlayer1() {
    const FighterStats* fighter = Shown();
    if (!fighter) return;
    card->Show(*fighter, {.permanent = kPermanentBoost(Stores(), fighter->Name).Get()});
    Player1GO->Show(*fighter);
    gridSlotP1->Fill<engine::Image>(fighter->SpecialMoves, [](engine::Image& icon, const std::string& move) {
        icon.SetPicture("MoveSprites/" + move);
    });
    // Written on every swipe, so the stored player 1 follows the screen even if start is never
    // pressed.
    kPlayer1(Stores()).Set(fighter->Name);
}

void ChallengeSelection::Save_Player_When_Click_On_Start() {
    const FighterStats* fighter = Shown();
    const std::optional<RunFiles> run = RunFiles::Of(Stores(), mode);
    if (!fighter || !run) return;
    // What is entered here belongs to no career fighter.
    const RunFiles entry = run->Shared();
    // The entrant must be stored before TreeSceneFor is asked below, since it gives the tree only
    // for a run that is on.
    entry.Entrant().Set(fighter->Name);
    entry.Stage().Set(0);

    // Stays null for the ladder modes, which draw no opponents here.
    const List<Asset<FighterStats>>* pool = nullptr;
    switch (mode) {
        case GameMode::LW_Tournament: pool = &TournamentFighters_LW; break;
        case GameMode::MW_Tournament: pool = &TournamentFighters_MW; break;
        case GameMode::HW_Tournament: pool = &TournamentFighters_HW; break;
        case GameMode::Rumble_Tournament: pool = &TournamentFighters_Rumble; break;
        default: break;
    }
    if (pool && pool->Count() >= kBracketOpponents) {
        List<const FighterStats*> drawn;
        for (const Asset<FighterStats>& candidate : *pool) drawn.push_back(candidate.get());
        GetWorld().Rng().Shuffle(drawn);
        const engine::SaveFile opponents = entry.OpponentsFile();
        // Clears as many slots as the pool has candidates, then fills slots 1 to 7 from the
        // shuffled list, slot 1 taking drawn[0]. With ten candidates, Name1 to Name10 go and Name1
        // to Name7 come back, without repeats unless the pool itself holds one.
        for (int slot = 1; slot <= pool->Count(); ++slot) opponents.Delete(fmt::format("Name{}", slot));
        for (int slot = 1; slot <= kBracketOpponents; ++slot)
            opponents.Set(fmt::format("Name{}", slot), drawn[slot - 1]->Name);
    }
    LoadLevelGO->LoadLevelFunc(TreeSceneFor(Stores(), mode));
}

}  // namespace game
