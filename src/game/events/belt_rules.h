#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/fighter/attributes.h"

namespace game {

struct BeltFighters;
struct FighterStats;

/// The holder drawn at `drawn` of a category's `fighters`, unless that is the career fighter himself: then the one
/// listed before him, or the second when he is first. The replacement is not tested again.
int ReplacementHolder(const std::vector<std::string>& fighters, std::string_view careerFighter, int drawn);

/// Whether a career fighter of this reputation may fight for the category's title: the first requirement is the gate.
bool OpensTitle(const BeltFighters& category, int reputation);

/// What the fight scene reads of a title bout's opponent: his health against the player's, and his hidden damage
/// factor.
struct TitleOdds {
    float strength = 1.0f;
    float damage = 1.0f;
};

/// Makes `opponent` as strong as `player`, times both of the category's factors. Without factors he keeps his own
/// attributes and there are no odds.
std::optional<TitleOdds> MatchForTitle(const FighterStats& player, FighterStats& opponent,
                                       const BeltFighters& category);

/// The opponent of a title bout as its press conference bills him: matched to `player` raised by his boosts.
FighterStats BilledTitleOpponent(FighterStats player, BoostPercents boosts, FighterStats opponent,
                                 const BeltFighters& category);

}  // namespace game
