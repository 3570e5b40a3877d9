/*
 * Copies perk flags into the numbers that the combat components work with, so that those need not
 * know the perks. Settings held per fighter go to the owner's own components, and those of the
 * shared clinch bar to the field for the owner's side. After that the computer's and the human's
 * paths part, because their defence is set in different components. Perks without a setting here
 * are left to be read through the reference in the health script.
 */
#include "game/combat/special_abillities.h"

#include "engine/core/declare.h"
#include "game/combat/ai_combat.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"

namespace game {
namespace {

constexpr float kExtraChance = 10.0f;
constexpr float kExtraWindowBars = 0.5f;
constexpr float kExtraClinchSeconds = 1.5f;
constexpr float kExtraClinchRegen = 0.2f;

}  // namespace

RC_COMPONENT(SpecialAbillities) {
    RC_FIELDS(bout, AIBool, ExtraBlock_Bool, ExtraTimeBlock_Bool, ExtraTimeDodge_Bool, ExtraTimeOnClinch_Bool);
    RC_FIELDS(ExtraRegenClinch_Bool, ClinchOnCriticalEvent_Bool, CriticalStartWithBlock_Bool);
    RC_FIELDS(StaminaBoost_On_CriticalEvent_Bool, StaminaBoostOnCombo_Bool, Rage_When_You_are_inCritical_Bool);
    RC_FIELDS(Rage_When_You_Cause_Critcial_Bool, ExtraTimeCriticalEventBool, ComboBoost_Gives_More_Damage);
    RC_FIELDS(BigStepBackward_Bool, ReducedStaminaCoost_Bool, SpecialPunchesHaveChanceToCauseCuts_Bool);
    RC_FIELDS(Hits_25_InRow_GivesStaminaBoost, Hits_30_InRow_Gives_SpecialPunch, Hits_30_Gives_extra_Combo);
}

void SpecialAbillities::OnStart() {
    HealthScript& own = Self().health;
    // The opponent resolves the blows that this fighter lands, and reads the perks that reward them from here.
    own.perks = *this;
    // This comes before the controller's part below, which copies the value for the human.
    own.ExtraBlockInt = ExtraBlock_Bool ? 1 : 0;
    Self().attacks.ReducedStaminaCoost_Bool = ReducedStaminaCoost_Bool;

    CornerMiniGame& bar = *bout->cornerMinigameS;
    // Without the perk nothing is written, so the bar keeps its own figure for that side.
    if (ExtraTimeOnClinch_Bool) (AIBool ? bar.ExtraClinchTimeF_player2 : bar.ExtraClinchTimeF) = kExtraClinchSeconds;
    if (ExtraRegenClinch_Bool) (AIBool ? bar.ExtraRegenClinch_Player2 : bar.ExtraRegenClinch) = kExtraClinchRegen;

    if (AIBool) {
        // The bonus is added to the chance already there, so a second run would raise it by 20 in
        // all.
        if (ExtraTimeBlock_Bool) bout->AI_CombatScript->Blockchance += kExtraChance;
        if (ExtraTimeDodge_Bool) Self().attacks.DodgeChance += kExtraChance;
        return;
    }
    Controller& controller = *bout->ControllerScript;
    controller.ExtraBlockCounter = own.ExtraBlockInt;
    if (ExtraTimeBlock_Bool) controller.ExtraBlockTime = kExtraWindowBars;
    if (ExtraTimeDodge_Bool) controller.ExtraTimeDodgeF = kExtraWindowBars;
}

}  // namespace game
