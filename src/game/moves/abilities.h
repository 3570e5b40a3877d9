#pragma once

#include <array>
#include <string_view>

#include "game/combat/perk_rules.h"
#include "game/fighter/perk_flags.h"

/// The nineteen special abilities, in their fixed order, which is also the order in which a row of them fills.
namespace game {

struct SpecialAbility {
    /// The device-wide flag that the career earns it by is named like the field.
    std::string_view key;
    bool PerkFlags::*flag;
    /// In the icon font.
    std::string_view icon;
    std::string_view title;
    /// What it does; a `{0}` in it stands for `figure`, taken from the rules of the fight.
    std::string_view about;
    int figure = 0;
};

#define ABILITY(name, icon, title, about, ...)                                 \
    SpecialAbility {                                                           \
#name, &PerkFlags::name, icon, title, about __VA_OPT__(, ) __VA_ARGS__ \
    }
// clang-format off
inline constexpr std::array kSpecialAbilities{
    ABILITY(ExtraBlock_Bool, "back_hand", "IRON GUARD", "The guard takes one more blow before it breaks"),
    ABILITY(ExtraTimeBlock_Bool, "timer", "LONGER GUARD", "More time to raise the guard against a special"),
    ABILITY(ExtraTimeDodge_Bool, "directions_run", "QUICK FEET", "More time to slip a special"),
    ABILITY(ExtraTimeOnClinch_Bool, "sports_kabaddi", "CLINCH HOLD", "More time to win a clinch"),
    ABILITY(ExtraRegenClinch_Bool, "healing", "CLINCH REST", "Gets back more in the clinch"),
    ABILITY(ClinchOnCriticalEvent_Bool, "group", "TIE UP", "Can tie the other up when hurt"),
    ABILITY(CriticalStartWithBlock_Bool, "shield", "SAFE START", "Starts a critical moment behind the guard"),
    ABILITY(StaminaBoost_On_CriticalEvent_Bool, "self_improvement", "FIGHTING SPIRIT", "Stamina comes back in a critical moment"),
    ABILITY(StaminaBoostOnCombo_Bool, "battery_charging_full", "COMBO WIND", "A landed combo gives stamina back"),
    ABILITY(Rage_When_You_are_inCritical_Bool, "local_fire_department", "BACK TO THE WALL", "Rage when hurt"),
    ABILITY(Rage_When_You_Cause_Critcial_Bool, "bolt", "SMELL BLOOD", "Rage when the other is hurt"),
    ABILITY(ExtraTimeCriticalEventBool, "hourglass_top", "COOL HEAD", "More time in a critical moment"),
    ABILITY(ComboBoost_Gives_More_Damage, "whatshot", "COMBO POWER", "Combos hit harder for a while"),
    ABILITY(BigStepBackward_Bool, "keyboard_double_arrow_down", "BIG STEP BACK", "Steps further out of reach"),
    ABILITY(ReducedStaminaCoost_Bool, "speed", "LIGHT HANDS", "Every punch costs less stamina"),
    ABILITY(SpecialPunchesHaveChanceToCauseCuts_Bool, "bloodtype", "CUTTER", "Specials may open a cut"),
    ABILITY(Hits_25_InRow_GivesStaminaBoost, "repeat", "SECOND WIND", "{0} hits in a row give stamina back", kStaminaStreak),
    ABILITY(Hits_30_InRow_Gives_SpecialPunch, "electric_bolt", "SPECIAL STREAK", "{0} hits in a row give a special", kSuperStreak),
    ABILITY(Hits_30_Gives_extra_Combo, "flash_on", "COMBO STREAK", "{0} hits in a row give a combo", kSuperStreak),
};
// clang-format on
#undef ABILITY

/// The ability whose flag is named `key`; null if none is.
inline const SpecialAbility* AbilityNamed(std::string_view key) {
    for (const SpecialAbility& ability : kSpecialAbilities)
        if (ability.key == key) return &ability;
    return nullptr;
}

}  // namespace game
