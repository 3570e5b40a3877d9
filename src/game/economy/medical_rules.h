#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/list.h"
#include "engine/core/math.h"

namespace engine {
class Texture;
}

/// Injuries that a lost bout leaves on a career fighter's face, and what healing them costs.
namespace game {

/// One level of injury, as the medical centre treats it. Level 0 is the clean face.
struct InjuryLevel {
    /// The injury as the fighter's save file spells it.
    std::string name;
    /// What the face wears; none for the clean face.
    engine::Asset<engine::Texture> look;
    /// Medical packs that heal it at once.
    int healCost = 0;
    std::string severity;
    engine::Color severityColor{1.0f};
};

/// The name that saves give the worst cut, which the corner's treatment between rounds counts as too.
inline constexpr std::string_view kWorstCut = "Cut5";

/// The injury of a face that wears `cutTexture` when the bout ends: the cut's name without its spaces ("Cut 3" is
/// "Cut3"), or the worst cut for a face that the corner treated between rounds. Empty for a clean face.
std::string InjuryName(std::string_view cutTexture, bool treatedBetweenRounds);

/// The level of a saved injury: the last level of that name, or 0 when none has it.
int InjuryLevelOf(const engine::List<InjuryLevel>& levels, std::string_view name);

/// What healing at once costs with `remainingSeconds` left of a heal timer of `fullSeconds`: the level's full `cost`
/// falls evenly to one pack as the timer runs, rounded to the nearest pack, halves to even. A timer that is not running
/// asks the full cost.
int HealPrice(int cost, int fullSeconds, std::optional<int> remainingSeconds);

}  // namespace game
