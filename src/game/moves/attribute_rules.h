#pragma once

#include "game/fighter/attributes.h"

namespace game {

struct FighterStats;

/// What one ability point adds to an attribute that stands at `value`. It shrinks by 9% with every hundred, apart from
/// one second wind at 2100.
float AttributeMultiplier(float value);

/// The points that one tap spends. It grows with the balance and never exceeds a positive one.
int TapStep(int balance);

enum class TapRefusal { None, FighterMaxed, AttributeMaxed, NoPoints };

/// Why a tap on `attribute` would be refused. `caps` is the fighter's stock template.
TapRefusal CheckTap(const FighterStats& fighter, const FighterStats& caps, Attribute attribute, int balance);

/// The attribute after a tap that spends `step` points.
float RaisedByTap(const FighterStats& fighter, const FighterStats& caps, Attribute attribute, int step);

/// The attribute after automatic training has added `amount`. Only health feels the shrinking multiplier.
float RaisedByTraining(const FighterStats& fighter, const FighterStats& caps, Attribute attribute, float amount);

}  // namespace game
