#pragma once

#include "game/fight/damage_setup.h"
#include "game/fight/opponent_strength.h"
#include "game/fight/rule_set.h"

namespace engine {
class Storage;
class World;
}  // namespace engine

/// Gathers from the stores what the bout's rules ask about. The screens before a bout use the same answers.
namespace game {

struct FighterStats;

AttributeSet AttributesOf(const FighterStats& fighter);
void SetAttributes(FighterStats& fighter, const AttributeSet& attributes);

BoutContext ReadBoutContext(engine::World& world);

/// A quick fight for a belt.
bool IsTitleBout(engine::Storage& stores, GameMode mode);

/// The career fighter's next survival wave.
int SurvivalWave(engine::Storage& stores);
/// Moves the survival file on by one wave. `beatenBody` is the body model of the monster that fell.
void CountSurvivedWave(engine::Storage& stores, std::string_view beatenBody, float remainingLife);
/// Sends the survival file back to the first wave.
void CountSurvivalDefeat(engine::Storage& stores);

/// Everything but player 1's part and the rules. Whatever is missing from the stores stays as in `own`.
OpponentTerms ReadOpponentTerms(engine::Storage& stores, const BoutContext& bout, const AttributeSet& own);

DifficultyTerms ReadDifficultyTerms(engine::Storage& stores, const BoutContext& bout);

}  // namespace game
