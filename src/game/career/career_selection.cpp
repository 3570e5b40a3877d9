/*
 * Shows the fighters of one weight class list at a time and carries the chosen one into the
 * career. Steps, list changes and game modes all end in `CreatePlayer1`, which draws the fighter,
 * stores it as player 1 and keeps it in `Script_Prefab_Player1`. `StartCareer` takes it from
 * there, so it does nothing until a fighter has been shown.
 */
#include "game/career/career_selection.h"

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/events/run_files.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/load_custom_players.h"
#include "game/shell/load_level.h"
#include "game/shell/ui/switches.h"

namespace game {

RC_COMPONENT(CareerSelection) {
    RC_FIELDS(roster, Player1GO, card, CareerStage, stepButtons, lists, WeightClass_Counter, Player1Counter);
    RC_OPERATIONS(Player1SwipeL, Player1SwipeR, SwipeL_WeightClass_player1, SwipeR_WeightClass_player1, CheckGameMode);
}

void CareerSelection::OnStart() {
    std::ranges::copy(roster->All_MY_Avaible_CustomFighters, std::back_inserter(lists.front()));
    Step(0);
}

void CareerSelection::Step(int direction) {
    // The cast turns a negative counter into a huge number, so this one comparison guards both
    // ends of `lists`.
    if (static_cast<size_t>(WeightClass_Counter) >= lists.size()) return;
    const List<Asset<FighterStats>>& list = lists[WeightClass_Counter];
    SetAllActive(stepButtons, list.Count() > 1);
    if (list.empty()) return;
    Player1Counter = SteppedIndex(Player1Counter, direction, list.Count());
    CreatePlayer1(list[Player1Counter]);
}

void CareerSelection::ChangeList(int direction) {
    WeightClass_Counter = SteppedIndex(WeightClass_Counter, direction, static_cast<int>(lists.size()));
    // `Player1Counter` is not reset, so the new list is entered one step on from the old position.
    // If that list is empty, the fighter shown before stays chosen.
    Player1SwipeR();
}

void CareerSelection::CheckGameMode(const std::string& GameModeString) {
    constexpr int kQuickFightPosition = 8;
    const GameMode mode = ParseGameMode(GameModeString);
    if (mode == GameMode::QuickFight) {
        Player1Counter = kQuickFightPosition;
        Step(0);
    } else if (mode == GameMode::Career) {
        Player1SwipeL();
    } else if (const FighterStats* entrant = ChallengeEntrant(GetWorld(), GameModeString)) {
        // Copied because the selection keeps a shared pointer, while the entrant comes as a plain
        // pointer that it does not own.
        CreatePlayer1(std::make_shared<FighterStats>(*entrant));
    }
}

void CareerSelection::CreatePlayer1(Asset<const FighterStats> fighter) {
    Script_Prefab_Player1 = fighter;
    card->Show(*fighter, {.permanent = kPermanentBoost(Stores(), fighter->Name).Get()});
    CareerStage->SetText(std::to_string(CareerFile(Stores(), fighter->Name).Stage().GetOr(1)));
    kPlayer1(Stores()).Set(fighter->Name);
    Player1GO->Show(*fighter, {.gameModeGear = false, .tattoo = true});
}

RC_COMPONENT(StartCareer) {
    RC_FIELDS(Career_Selection_Script, loader);
    RC_OPERATIONS(LoadLevelFunc, SaveGameMode);
}

void StartCareer::LoadLevelFunc(const std::string& LevelName) {
    const Asset<const FighterStats>& fighter = Career_Selection_Script->Script_Prefab_Player1;
    if (!fighter) return;
    // Stored first, because the `CareerFile` on the next line finds its fighter through this key.
    // `SetIfAbsent` then leaves a career already under way at its stage.
    kCareerFighter(Stores()).Set(fighter->Name);
    CareerFile(Stores()).Stage().SetIfAbsent(0);
    loader->LoadLevelFunc(LevelName);
}

void StartCareer::SaveGameMode(const std::string& GameModeS) {
    SetGameMode(Stores(), GameModeS);
}

}  // namespace game
