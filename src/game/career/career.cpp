/*
 * Keeps the fighter on show and the stored career fighter the same. Waking settles who he is,
 * starting loads him from the roster, and each step moves to a neighbour; both ways lead through
 * CreatePlayer1, which stores the name, redraws the cards and puts up the model. Step refreshes
 * the record, the road map and the bags only after that, and the offers that wait for a new
 * fighter are held until the selection view closes. A permanent boost goes to the same stored
 * fighter and then has the cards redrawn.
 */
#include "game/career/career.h"

#include "engine/core/declare.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/career/career_reward_system.h"
#include "game/career/career_stage_swiping.h"
#include "game/career/medical_center.h"
#include "game/core/bout_keys.h"
#include "game/core/game_mode.h"
#include "game/economy/shop.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/load_custom_players.h"
#include "game/fighter/roster.h"
#include "game/shell/load_level.h"
#include "game/shell/shell_records.h"
#include "game/shell/ui/switches.h"

namespace game {
namespace {

/// The screens that show the hub's fighter wait this long for it to be shown.
constexpr float kHandOverDelay = 0.1f;

}  // namespace

RC_COMPONENT(Career) {
    RC_FIELDS(roster, roadMap, bags, medical, Player1GO, cards, C_TotalFights, C_TotalWins, C_TotalLoses, C_TotalPCT,
              matchSlots, CareerSelectionGO, BtnLeftSwipe, BtnRightSwipe, AttributesView, railViews, BoutView,
              fighterShown, leave, portraitAnimator, CustomizationAnimator);
    RC_OPERATIONS(LoadNewFighter, CheckFighterStats, RecalcStats, SetSlots, ShowCurrentFighter,
                  Select_New_CareerFighter, ReturnToThumbnail, Back);
    RC_OPERATIONS(ChangeWeightClass, Player1SwipeR, Player1SwipeL, Check_WeightClass_Right, Check_WeightClass_Left);
}

void Career::OnWake() {
    SetGameMode(Stores(), GameMode::Career);
    // Settled before anything starts, because the bags and the wallet's displays are this fighter's too.
    SettleCareerFighter(Stores());
}

// CheckFighterStats goes by the stored name and not by the model, so the record is filled in even
// when the roster has no such fighter to show.
void Career::OnStart() {
    ReturnToThumbnail();
    LoadNewFighter();
    CheckFighterStats();
}

// The reload comes first, since both the count for the swipe buttons and the index of the career
// fighter are taken from the reloaded list.
void Career::LoadNewFighter() {
    roster->Reload();
    SetAllActive({BtnLeftSwipe, BtnRightSwipe}, roster->All_MY_Avaible_CustomFighters.Count() > 1);
    CreatePlayer1(roster->IndexOf(kCareerFighter(Stores()).Get()));
}

// An index outside the roster changes nothing: the stored names, the cards and the model all stay
// as they were.
void Career::CreatePlayer1(int index) {
    if (!roster->All_MY_Avaible_CustomFighters.HasIndex(index)) return;
    Player1Counter = index;
    Script_Prefab_Player1 = roster->All_MY_Avaible_CustomFighters[index];
    kCareerFighter(Stores()).Set(Script_Prefab_Player1->Name);
    // Both keys are written together, so the career fighter and the first player name the same
    // boxer.
    kPlayer1(Stores()).Set(Script_Prefab_Player1->Name);
    // Reads Script_Prefab_Player1, so it has to come after the assignment above; earlier, the
    // cards would show the previous fighter.
    RecalcStats();
    Object& model = Player1GO->Show(*Script_Prefab_Player1);
    if (medical) {
        const Handle<Object> body = model.Find(model_part::kBody);
        // A model without a body hands over an empty mesh, so that the medical center does not
        // keep the one of the fighter before. The injury check follows because it concerns the new
        // fighter.
        medical->playerMesh = body ? body->Get<MeshRenderer>() : Handle<MeshRenderer>{};
        medical->CheckInjuryLevel();
    }
    After(kHandOverDelay, [this] { fighterShown(); });
    // The stand dresses him as the customization editors left him, his beard following his body, so nothing is
    // handed to them here.
}

// Can be called from outside before any fighter is shown, and then does nothing. The boosts are
// read from the save file on each call, so a boost just granted is on the cards at once.
void Career::RecalcStats() {
    if (!Script_Prefab_Player1) return;
    const BoostPercents boosts = FighterFile(Stores(), Script_Prefab_Player1->Name).Boosts();
    for (const Handle<FighterCard>& card : cards) card->Show(*Script_Prefab_Player1, boosts);
}

// Seven wins and three losses give 10 fights and 100.0 * 7 / 10 = 70 percent. Three wins and no
// loss show "0" in the loss column, while a fighter without a bout shows "-" in all four.
void Career::CheckFighterStats() {
    constexpr const char* kNone = "-";
    const FighterFile file(Stores(), kCareerFighter(Stores()).Get());
    const Slot<int> wins = file[fighter_tag::kCareerWins];
    const Slot<int> losses = file[fighter_tag::kCareerLoses];
    // Saturates, so that very large saved counts cannot overflow the sum.
    const int bouts = engine::SaturatingAdd(wins.Get(), losses.Get());
    // Once a bout is on the record, no column reads as if nothing had been counted.
    const auto count = [&](int value) { return bouts > 0 ? std::to_string(value) : kNone; };
    C_TotalWins->SetText(count(wins.Get()));
    C_TotalLoses->SetText(count(losses.Get()));
    C_TotalFights->SetText(count(bouts));
    // The test on bouts also keeps the division from dividing by zero, and 100.0 keeps it from
    // dropping the fraction.
    C_TotalPCT->SetText(bouts > 0 ? FormatFixed(100.0 * wins.Get() / bouts) + "%" : kNone);
}

// With currentMatchStage at 3, slots 0 to 3 are active and only slot 3 shows its Next. A negative
// stage leaves every slot off; a stage past the last slot turns all of them on, with no Next.
void Career::SetSlots() {
    for (int slot = 0; slot < matchSlots.Count(); ++slot) {
        matchSlots[slot]->SetActive(slot <= currentMatchStage);
        matchSlots[slot]->Find("Next")->SetActive(slot == currentMatchStage);
    }
}

void Career::ShowCurrentFighter() {
    CareerSelectionGO->Show();
    Player1GO->SetController(CustomizationAnimator);
}

void Career::Select_New_CareerFighter() {
    CareerSelectionGO->Hide();
    ReturnToThumbnail();
    // Reads and clears the flag in one step: closing the view a second time, without a swipe in
    // between, offers nothing again.
    if (!std::exchange(changedFighter, false)) return;
    // Held back while the player was stepping through the fighters.
    roadMap->CheckEvent();
    bags->CheckForExtraBags();
    bags->CheckEventRewards();
}

void Career::Back() {
    bool closed = false;
    // There is no early exit, so one press closes every open view of the rail and not just the
    // first one found.
    for (const Handle<Object>& view : railViews)
        if (view->ActiveSelf()) closed = (view->Hide(), true);
    if (AttributesView->ActiveSelf()) closed = (AttributesView->Hide(), true);
    // Leaves for the menu only when this press closed nothing. Otherwise the player stays, and the
    // bout view comes back.
    if (!closed) return leave->LoadLevelFunc(kMainMenuScene);
    // The moves view may have left the boxer in his guard.
    ReturnToThumbnail();
    BoutView->Show();
}

void Career::ReturnToThumbnail() {
    Player1GO->SetController(portraitAnimator);
}

void Career::ChangeWeightClass(int WeightClassInt) {
    if (WeightClassInt >= 0 && WeightClassInt <= static_cast<int>(FighterStats::WeightClass::Heavyweight))
        ShowCurrentFighter();
    // Runs for every value; a class outside the range merely skips opening the view.
    Player1SwipeR();
}

// An empty roster is ruled out before an index is worked out. CreatePlayer1 must run before the
// refreshes, since it stores the name by which CheckFighterStats finds the record.
void Career::Step(int direction) {
    const int count = roster->All_MY_Avaible_CustomFighters.Count();
    if (count == 0) return;
    CreatePlayer1(SteppedIndex(Player1Counter, direction, count));
    changedFighter = true;
    roadMap->ShowCareer();
    bags->ShowCurrentFightersBags();
    CheckFighterStats();
}

RC_COMPONENT(Show_Club_Fighters) {
    RC_FIELDS(hub, boosted, refused);
    RC_OPERATIONS(PermanentBoost, RecalcStats);
}

void Show_Club_Fighters::PermanentBoost() {
    Wallet(Stores()).Mirror(Currency::PermanentBoosts);
    // The price is one boost item and the grant adds one to the fighter's own count. His name is
    // captured when the offer is made, so the grant stays with him whoever is the career fighter
    // later.
    const Offer boost{
        .item = std::string(NameOf(Currency::PermanentBoosts)),
        .prices = {{Currency::PermanentBoosts, 1}},
        .grant = [fighter =
                      kCareerFighter(Stores()).Get()](Storage& stores) { kPermanentBoost(stores, fighter).Add(1); },
    };
    const Receipt receipt = Buy(GetWorld(), boost);
    // Tested before the refusal, so a repeated purchase sets off neither the effects of a success
    // nor those of a refusal.
    if (receipt.Repeated()) return;
    if (!receipt) return refused();
    RecalcStats();
    boosted();
}

}  // namespace game
