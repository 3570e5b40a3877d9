/*
 * Plain switches that all start out false, so a fighter has only the perks that are set for it.
 */
#pragma once

namespace game {

/// The special abilities that a fighter has, in its record and in the ring alike.
struct PerkFlags {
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
    // The counts 25 and 30 stand only in the names; nothing here stores them. The two flags for 30
    // hits are independent, so both may be set.
    bool Hits_25_InRow_GivesStaminaBoost = false;
    bool Hits_30_InRow_Gives_SpecialPunch = false;
    bool Hits_30_Gives_extra_Combo = false;
};

}  // namespace game
