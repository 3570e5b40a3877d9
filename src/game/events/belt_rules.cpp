/*
 * Works out belt rules purely from the values passed in, without reading storage: who stands in
 * for a drawn holder, whether a title is open and how strong its opponent becomes.
 * BilledTitleOpponent runs the matching of MatchForTitle against a boosted player.
 */
#include "game/events/belt_rules.h"

#include "engine/core/log.h"
#include "game/events/belt_records.h"
#include "game/fighter/attributes.h"
#include "game/fighter/fighter_stats.h"

namespace game {

int ReplacementHolder(const std::vector<std::string>& fighters, std::string_view careerFighter, int drawn) {
    if (drawn < 0 || drawn >= std::ssize(fighters) || fighters[drawn] != careerFighter) return drawn;
    int replacement = drawn;
    for (int index = 0; index < std::ssize(fighters); ++index) {
        if (fighters[index] != careerFighter) continue;
        // With the career fighter listed at 2, a draw of 2 becomes 1; with him listed at 0, a draw
        // of 0 becomes 1.
        replacement = index == 0 ? 1 : index - 1;
    }
    engine::LogDebug("Found existing belt holder, switched with {}", replacement);
    return replacement;
}

bool OpensTitle(const BeltFighters& category, int reputation) {
    return category.reputationNeeded.empty() || reputation >= category.reputationNeeded.front();
}

std::optional<TitleOdds> MatchForTitle(const FighterStats& player, FighterStats& opponent,
                                       const BeltFighters& category) {
    if (category.startingValue.empty() || category.categoryBuffDebuff.empty()) return std::nullopt;
    // Factors of 1.5 and 0.8 give 1.2, so a player's 50 becomes the opponent's 60.
    const float factor = category.startingValue.front() * category.categoryBuffDebuff.front();
    for (const Attribute attribute : kAttributes) opponent[attribute] = player[attribute] * factor;
    // Falling back to the factor avoids dividing by a health of zero.
    return TitleOdds{.strength = player.Health > 0.0f ? opponent.Health / player.Health : factor,
                     .damage = category.hiddenValue.empty() ? 1.0f : category.hiddenValue.front()};
}

FighterStats BilledTitleOpponent(FighterStats player, BoostPercents boosts, FighterStats opponent,
                                 const BeltFighters& category) {
    // Raises a by-value copy, so the caller's fighter keeps his plain attributes.
    for (const Attribute attribute : kAttributes) player[attribute] = boosts.Raise(player[attribute]);
    MatchForTitle(player, opponent, category);
    return opponent;
}

}  // namespace game
