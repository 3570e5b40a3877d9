/*
 * Switches on a rig's perks from two sources, the fighter's record and the player's storage. One
 * table pairs each storage key with a pointer to a PerkFlags member, and that same pointer reads
 * the record and writes the rig, so both classes must have PerkFlags as a base.
 */
#include "game/fight/perks.h"

#include "engine/storage/storage.h"
#include "game/combat/special_abillities.h"
#include "game/fighter/fighter_stats.h"

namespace game {
namespace {

/// A perk goes by one name in the store, in a fighter's record and in the ring.
struct Perk {
    engine::ObscuredKey<int> earned;
    bool PerkFlags::*flag;
};

// The member's name is also the storage key. Renaming a member therefore changes the key, and
// perks earned under the old name are no longer found.
#define PERK(name)                \
    Perk {                        \
        {#name}, &PerkFlags::name \
    }
constexpr std::array kPerks{
    PERK(ExtraBlock_Bool),
    PERK(ExtraTimeBlock_Bool),
    PERK(ExtraTimeDodge_Bool),
    PERK(ExtraTimeOnClinch_Bool),
    PERK(ExtraRegenClinch_Bool),
    PERK(ClinchOnCriticalEvent_Bool),
    PERK(CriticalStartWithBlock_Bool),
    PERK(StaminaBoost_On_CriticalEvent_Bool),
    PERK(StaminaBoostOnCombo_Bool),
    PERK(Rage_When_You_are_inCritical_Bool),
    PERK(Rage_When_You_Cause_Critcial_Bool),
    PERK(ExtraTimeCriticalEventBool),
    PERK(ComboBoost_Gives_More_Damage),
    PERK(BigStepBackward_Bool),
    PERK(ReducedStaminaCoost_Bool),
    PERK(SpecialPunchesHaveChanceToCauseCuts_Bool),
    PERK(Hits_25_InRow_GivesStaminaBoost),
    PERK(Hits_30_InRow_Gives_SpecialPunch),
    PERK(Hits_30_Gives_extra_Combo),
};
#undef PERK

}  // namespace

void GivePerks(engine::Object& rig, const FighterStats& fighter, engine::Storage* earned) {
    SpecialAbillities& abilities = *rig.Get<SpecialAbillities>();
    // Each flag in the table is overwritten, not just added to. A null `earned` is never read, and
    // a stored value other than 1 does not count.
    for (const Perk& perk : kPerks)
        abilities.*perk.flag = fighter.*perk.flag || (earned && perk.earned(*earned).Get() == 1);
}

}  // namespace game
