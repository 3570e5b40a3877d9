/*
 * Works out prices, shown damage, bar lengths, offer positions and perk tiers from the arguments
 * alone. Nothing here keeps state or changes a move or a fighter, so the calls need no order. A
 * caller passes ShownDamage a level factor that it has chosen for its screen.
 */
#include "game/moves/move_rules.h"

#include <algorithm>

#include "game/fighter/fighter_stats.h"
#include "game/fighter/roster.h"

namespace game {
namespace {

constexpr int kLevelPrice = 50;
constexpr int kGroundBasePrice = 50;
constexpr int kGroundLevelPrice = 25;
constexpr float kGroundLevelsPerDouble = 6.666f;
constexpr float kAttributeScale = 2000.0f;
constexpr float kComboBlows = 3.0f;

}  // namespace

int UpgradePrice(int level) {
    // Levels 0 and 1 both cost 50; level 3 costs 150.
    return kLevelPrice * std::max(level, 1);
}

int GroundUpgradePrice(int level) {
    return kGroundLevelPrice * level + kGroundBasePrice;
}

bool IsClinch(const Moves& move) {
    // The test goes by exact name and not by ClinchBool, so renaming one of these moves in the
    // tables changes the answer.
    return move.Name == "Clinch" || move.Name == "Knee Clinch";
}

bool IsCreatedFighter(const FighterStats& fighter) {
    return fighter.Name == kMyLightweight || fighter.Your_Customize_Fighter_LW || fighter.Your_Customize_Fighter_MW ||
           fighter.Your_Customize_Fighter_HW || fighter.Your_Customize_Fighter_Multiplayer;
}

float ShownDamage(float base, const FighterStats& fighter, float levelFactor) {
    const float power = fighter.Power / kAttributeScale;
    // Speed counts only in proportion to power. With Power and Speed both 1000, a base of 100
    // gives 100 * (0.5 + 0.1 + 0.125) = 72.5 before the level factor; without any power a tenth of
    // the base remains.
    return base * (power + 0.1f + fighter.Speed * (power * 0.5f) / kAttributeScale) * levelFactor;
}

float LevelFactor(float gainPerLevel, int level) {
    return gainPerLevel * static_cast<float>(level) + 1.0f;
}

float GroundLevelFactor(int level) {
    return static_cast<float>(level) / kGroundLevelsPerDouble + 1.0f;
}

MoveFigures FiguresOf(const Moves& move, int level, const BarScale& scale) {
    const float damage = move.ComboBool ? kComboBlows * move.BaseDamage : move.BaseDamage;
    const float energy = move.EnergyCost;
    const float knockout = move.KnockoutValue;
    const float at = static_cast<float>(level);
    MoveFigures figures;
    figures.damageTop = damage / scale.damage;
    // The bars meet their top marks at level 10. Damage climbs from zero by a tenth of its top per
    // level, while stamina and knockout start at half: energy 30 on a scale of 60 has its top at
    // 0.5 and, at level 4, a bar of 0.25 + 0.1 = 0.35.
    figures.damageBar = damage / scale.damage / 10.0f * at;
    figures.staminaTop = energy / scale.stamina;
    figures.staminaBar = energy * 0.5f / scale.stamina + energy / scale.stamina / 20.0f * at;
    figures.knockoutTop = knockout / scale.knockout;
    figures.knockoutBar = knockout * 0.5f / scale.knockout + knockout / scale.knockout / 20.0f * at;
    figures.staminaCost = energy * 0.5f + energy / scale.stamina / 20.0f * at;
    figures.knockoutPotential = knockout * 0.5f + knockout / scale.knockout / 20.0f * at;
    return figures;
}

std::optional<int> StepOffer(std::optional<int> position, int step, int count) {
    if (count <= 0) return std::nullopt;
    const int from = ClampOffer(position, count).value_or(0);
    // In C++ the remainder of a negative number is not positive, so `count` is added before the
    // second one: from 0, a step of -1 among 5 offers gives 4.
    return ((from + step) % count + count) % count;
}

std::optional<int> ClampOffer(std::optional<int> position, int count) {
    // Without this test the upper bound would be below the lower one, which std::clamp does not
    // allow.
    if (count <= 0) return std::nullopt;
    return std::clamp(position.value_or(0), 0, count - 1);
}

int OpenPerkTiers(int stage) {
    // Integer division opens a tier at each full ten stages: stage 9 gives 0, stage 25 gives 2,
    // and from stage 60 on it stays at 6.
    return std::clamp(stage / kStagesPerPerkTier, 0, static_cast<int>(kPerkTiers.size()));
}

}  // namespace game
