/*
 * Turns an opponent into the one the bout will use and remembers the result in a save file. A call
 * first measures the opponent against the base, then either reads the stored attributes back or
 * works out and writes a new set. The opponent's number and the player's total written at the end
 * decide which way the next call goes.
 */
#include "game/leagues/opponent_cache.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/leagues/league_records.h"

namespace game {

FighterStats ScaleOpponent(const engine::SaveFile& cache, const FighterStats& opponent, const OpponentScaling& scaling,
                           engine::Random& random) {
    const FighterStats& player = *scaling.player;
    const float ours = player.Total();
    const float enemy = opponent.Total();
    // Equal strength counts as stronger. With a base of 400 and an enemy of 300 the share is 0.75
    // and the weaker range applies.
    const bool weaker = scaling.base > enemy;
    const float share = enemy / scaling.base;
    const std::optional<FactorRange>& range = weaker ? scaling.weaker : scaling.stronger;
    float factor = range ? random.Real(range->low, range->high) : 1.0f;
    engine::LogInfo("We are {} {} and enemy is {}; the opponent is {} than you", ours, scaling.base, enemy,
                    weaker ? "weaker" : "stronger");

    // The copy keeps everything but the attributes as the opponent has it, and without a range it
    // is the result as it stands.
    FighterStats shown = opponent;
    const bool sameOpponent = cache.Exists() && cache.Get<int>(scaling.idTag) == scaling.id;
    const bool unchanged =
        sameOpponent && cache[kOpponentOurTotal].Get() == ours && !(weaker && scaling.rewritesWeaker);
    if (unchanged) {
        for (const Attribute attribute : kAttributes)
            shown[attribute] = cache.Get<float>(std::string(AttributeName(attribute)));
        return shown;
    }
    // The stored total is compared with the base here, as the first release did: a rescale keeps its factor.
    if (sameOpponent && range)
        factor = KeptFactor(cache[kOpponentOurTotal].Get(), scaling.base, cache[kOpponentFactor].Get(), factor);
    if (range) {
        const auto scaled = ScaledToPlayer(player, share, factor);
        for (const Attribute attribute : kAttributes) shown[attribute] = scaled[static_cast<size_t>(attribute)];
    }
    cache[kOpponentOurTotal].Set(ours);
    cache.Set(scaling.idTag, scaling.id);
    cache[kOpponentFactor].Set(factor);
    for (const Attribute attribute : kAttributes) cache.Set(std::string(AttributeName(attribute)), shown[attribute]);
    cache[kOpponentTotal].Set(shown.Total());
    return shown;
}

}  // namespace game
