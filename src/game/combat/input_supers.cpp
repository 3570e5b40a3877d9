// The super buttons and combos.

#include "game/combat/combat_records.h"
#include "game/combat/controller.h"
#include "game/combat/fight_controls.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/fight/spawn_script.h"

namespace game {
namespace {

/// Skips the next two dodge checks.
constexpr int kUndodgeable = 3;
constexpr int kComboAttacks = 3;
constexpr float kLastBlowSeconds = 0.25f;
constexpr int kHighKick = 15;

}  // namespace

void InputScript::SuperBtn1() {
    NoDodgeCounter = kUndodgeable;
    if (SuperBtn1Int == SuperRole::Special) ComboBool = false;
    bout->controls->SuperPunchBtn1.Withdraw();
    // The exchange empties the role while reading it, so another press before a new role is set
    // ends in the `None` case. This is why the test for `Special` has to come first.
    PressSuper(std::exchange(SuperBtn1Int, SuperRole::None), 1);
}

void InputScript::SuperBtn2() {
    Opponent().attacks.NoDodgeCounter = kUndodgeable;
    bout->controls->SuperPunchBtn2.Withdraw();
    PressSuper(std::exchange(SuperBtn2Int, SuperRole::None), 2);
}

// Roles that return inside the switch leave the guard free; only a special or a combo goes on to
// bar it.
void InputScript::PressSuper(SuperRole role, int button) {
    Controller& controller = *bout->ControllerScript;
    switch (role) {
        case SuperRole::None: return;
        case SuperRole::Takedown: return controller.GroundTakeDowns();
        case SuperRole::Clinch: return controller.ClinchFunction();
        case SuperRole::Knee: return controller.Clinch_Knee_Kick();
        case SuperRole::Special: SuperPunchesFunc(button); break;
        case SuperRole::Combo: SuperHardKicksFunc(button); break;
    }
    StartBlockBlocker();
}

// Button 1 uses the first place and any other number the second. Both places must lie within
// `SuperPunchesF`.
void InputScript::SuperPunchesFunc(int btnPressed) {
    NoEnergyCounter = 0;
    bout->ControllerScript->RequestMove(SuperPunchesF[btnPressed == 1 ? Punch_ID1 : Punch_ID2]);
}

void InputScript::SuperHardKicksFunc(int BtnPressed) {
    const int combo = SuperKicksF[BtnPressed == 1 ? Kick_ID1 : Kick_ID2];
    Opponent().health.ComboInt = combo;
    bout->ControllerScript->RequestMove(combo);
    StartCombo();
}

void InputScript::HighKick() {
    Self().SetAttack(kHighKick);
}

void InputScript::DisableClinchButton() {
    bout->controls->clinchButton.Withdraw();
}

void InputScript::StartBlockBlocker() {
    // In training and in the tutorial a super move leaves the guard free.
    if (bout->spawnScript->Training || bout->spawnScript->TutorialBool) return;
    blockBool = true;
    bout->controls->blockBlocker->Show();
    Later(blockDelay, [this] {
        blockBool = false;
        bout->controls->blockBlocker->Hide();
    });
}

void InputScript::StartCombo() {
    ComboBool = true;
    ComboMissedBool = true;
    ComboThroughCounter = 0;
}

void InputScript::CountComboAttack() {
    // Outside a combo the count stands still. Inside one, the first two attacks bring it to 1 and
    // 2 and return here; the third makes it 3 and goes on to end the combo.
    if (!ComboMissedBool || ++ComboThroughCounter < kComboAttacks) return;
    // The attack is counted when thrown, so its blow gets a quarter of a second to land before the
    // combo is closed.
    Later(kLastBlowSeconds, [this] {
        ComboMissedBool = false;
        // If `TunrOFCombo` has cleared the flag in the meantime, the end has already been told and
        // must not be told twice.
        if (!std::exchange(ComboBool, false)) return;
        ComboCounter = 0;
        Tell(ComboEnded{.side = Side(), .cutShort = true});
    });
}

void InputScript::ShowComboImg2() {
    if (ComboBool) Tell(ComboBlowLanded{.side = Side(), .blows = ComboCounter});
}

// Leaves `ComboMissedBool` set: the attacks still to be thrown belong to the combo until
// `CountComboAttack` closes it.
void InputScript::TunrOFCombo() {
    ComboCounter = 0;
    ComboBool = false;
    Tell(ComboEnded{.side = Side()});
}

}  // namespace game
