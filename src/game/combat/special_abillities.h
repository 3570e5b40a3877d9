#pragma once

#include "game/combat/combat_scene.h"

namespace game {

/// Turns a fighter's perks into settings of the combat components, once, when the scene starts.
class SpecialAbillities : public CombatComponent {
public:
    bool AIBool = false;

    bool ExtraBlock_Bool = false;
    bool ExtraTimeBlock_Bool = false;
    bool ExtraTimeDodge_Bool = false;
    bool ExtraTimeOnClinch_Bool = false;
    bool ExtraRegenClinch_Bool = false;
    bool ClinchOnCriticalEvent_Bool = false;
    bool CriticalStartWithBlock_Bool = false;
    bool StaminaBoost_On_CriticalEvent_Bool = false;
    bool StaminaBoostOnCombo_Bool = false;
    bool Rage_When_You_are_inCritical_Bool = false;
    bool Rage_When_You_Cause_Critcial_Bool = false;
    bool ExtraTimeCriticalEventBool = false;
    bool ComboBoost_Gives_More_Damage = false;
    bool BigStepBackward_Bool = false;
    bool ReducedStaminaCoost_Bool = false;
    bool SpecialPunchesHaveChanceToCauseCuts_Bool = false;
    bool Hits_25_InRow_GivesStaminaBoost = false;
    bool Hits_30_InRow_Gives_SpecialPunch = false;
    bool Hits_30_Gives_extra_Combo = false;

private:
    void OnStart() override;
};

}  // namespace game
