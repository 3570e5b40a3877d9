/*
 * Names the injury that a bout leaves, finds its level and prices its healing. InjuryLevelOf looks
 * up by exact name, so the spelling that InjuryName makes must match the levels' names.
 */
#include "game/economy/medical_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace game {

std::string InjuryName(std::string_view cutTexture, bool treatedBetweenRounds) {
    if (cutTexture.empty()) return {};
    if (treatedBetweenRounds) return std::string(kWorstCut);
    std::string name(cutTexture);
    std::erase(name, ' ');
    return name;
}

int InjuryLevelOf(const engine::List<InjuryLevel>& levels, std::string_view name) {
    int found = 0;
    // Level 0 is skipped, as it is already the answer for an unknown name.
    for (int level = 1; level < levels.Count(); ++level)
        if (levels[level].name == name) found = level;
    return found;
}

int HealPrice(int cost, int fullSeconds, std::optional<int> remainingSeconds) {
    if (!remainingSeconds || fullSeconds <= 0) return cost;
    const int left = std::clamp(*remainingSeconds, 0, fullSeconds);
    // Cost 10 with 10 of 40 seconds left gives 2.5 and so 2; at 0 seconds the floor of 1 holds.
    const float price =
        std::max(1.0f, static_cast<float>(cost) / static_cast<float>(fullSeconds) * static_cast<float>(left));
    return static_cast<int>(std::nearbyint(price));
}

}  // namespace game
