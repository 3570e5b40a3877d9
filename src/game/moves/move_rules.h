#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/moves/moves.h"

/// What the moves screens show of a move and charge for it. The bout computes its own damage (`move_kit.h`).
namespace game {

struct FighterStats;

/// A move's level runs from 1 to 10; the screens show a missing level as 1.
inline constexpr int kTopMoveLevel = 10;

/// Gold for raising a stand-up move from `level` to the next; a stored 0 is paid as level 1.
int UpgradePrice(int level);
/// What the ground moves screen asks for the next level of a ground move.
int GroundUpgradePrice(int level);
/// The named clinches have no level and cannot be raised.
bool IsClinch(const Moves& move);
/// A fighter that the player made fights with the moves of a style; any other with its record's own.
bool IsCreatedFighter(const FighterStats& fighter);

/// The damage that a screen shows for a move of `base` damage in the hands of `fighter`, times `levelFactor`.
float ShownDamage(float base, const FighterStats& fighter, float levelFactor);
/// The level factors of the three screens: the moves screen, the store's offer, the ground moves screen.
float LevelFactor(float gainPerLevel, int level);
inline constexpr float kOfferLevelFactor = 1.150015f;
float GroundLevelFactor(int level);

/// The largest values that a screen's bars stand for.
struct BarScale {
    float damage = 300.0f;
    float stamina = 60.0f;
    float knockout = 10.0f;
};

/// A move's figures and bars at a level. Bars run from 0 to 1; each has the mark of its top.
struct MoveFigures {
    float damageBar = 0.0f;
    float damageTop = 0.0f;
    float staminaBar = 0.0f;
    float staminaTop = 0.0f;
    float knockoutBar = 0.0f;
    float knockoutTop = 0.0f;
    float staminaCost = 0.0f;
    float knockoutPotential = 0.0f;
};
/// A combo's damage bars count its three blows; its other figures do not.
MoveFigures FiguresOf(const Moves& move, int level, const BarScale& scale);

/// The custom moves that are still to be bought, in the order of `all`. A street career leaves out the ring-only ones.
std::vector<const Moves*> CustomOffers(std::span<const Moves> all, const auto& owned, bool streetCareer) {
    std::vector<const Moves*> offers;
    for (const Moves& move : all)
        if (move.Price > 0 && !owned(move) && !(streetCareer && move.notBrawling)) offers.push_back(&move);
    return offers;
}
/// Steps through `count` offers with wrap-around; empty when there is none to show.
std::optional<int> StepOffer(std::optional<int> position, int step, int count);
/// A position kept from an earlier, longer list falls back on the last offer.
std::optional<int> ClampOffer(std::optional<int> position, int count);

/// The career perks: six tiers of three, tier k open from stage 10 k. Each is the name of its flag.
inline constexpr int kStagesPerPerkTier = 10;
inline constexpr std::array<std::array<std::string_view, 3>, 6> kPerkTiers{{
    {"ExtraTimeBlock_Bool", "StaminaBoostOnCombo_Bool", "ReducedStaminaCoost_Bool"},
    {"ExtraTimeOnClinch_Bool", "ComboBoost_Gives_More_Damage", "Hits_25_InRow_GivesStaminaBoost"},
    {"ExtraTimeDodge_Bool", "Rage_When_You_are_inCritical_Bool", "SpecialPunchesHaveChanceToCauseCuts_Bool"},
    {"ExtraRegenClinch_Bool", "Rage_When_You_Cause_Critcial_Bool", "Hits_30_InRow_Gives_SpecialPunch"},
    {"CriticalStartWithBlock_Bool", "StaminaBoost_On_CriticalEvent_Bool", "Hits_30_Gives_extra_Combo"},
    {"ExtraBlock_Bool", "ExtraTimeCriticalEventBool", "BigStepBackward_Bool"},
}};
/// How many tiers a career at `stage` has opened.
int OpenPerkTiers(int stage);

}  // namespace game
