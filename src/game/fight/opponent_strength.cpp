#include "game/fight/opponent_strength.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr int kStagesPerBoss = 10;
constexpr int kWavesPerBoss = 5;

/// A gentle slope with a step up at every `stepEvery` stages.
float Staircase(int stage, float step, int stepEvery, float start) {
    return (0.2f * stage + step * ((stage + 1) / stepEvery)) * 96.0f + start;
}

float BossBonus(int stage, int bossEvery, float bonus) {
    return (stage + 1) % bossEvery == 0 ? bonus : 1.0f;
}

OpponentStrength Alike(const AttributeSet& attributes) {
    return {attributes, attributes};
}

}  // namespace

float CareerOpponentTotal(int stage, RuleSet rules) {
    return Staircase(stage, rules == RuleSet::Street ? 3.5f : 3.0f, 5, 420.0f);
}

float JourneyOpponentTotal(int stage) {
    return Staircase(stage, 4.0f, kStagesPerBoss, 800.0f);
}

float SurvivalOpponentTotal(int wave) {
    return Staircase(wave, 4.0f, kWavesPerBoss, 420.0f);
}

bool IsMutantWave(int wave) {
    return wave != 0 && wave % kWavesPerBoss == 0;
}

float OpponentStrength::Total() const {
    constexpr float kStrongest = 50000.0f;
    return std::min(stageBonus * fighting.Total(), kStrongest);
}

OpponentStrength StrengthenOpponent(const AttributeSet& own, const OpponentTerms& terms) {
    using enum GameMode;
    const int stage = terms.stage;
    const float multiplier = terms.multiplier.value_or(1.0f);
    if (terms.titleBout) return {terms.player1, terms.player1 * multiplier};
    if (IsTournament(terms.mode)) return {own, terms.player1};

    switch (terms.mode) {
        case Career:
            return {own, own.ScaledTo(CareerOpponentTotal(stage, terms.rules)),
                    BossBonus(stage, kStagesPerBoss, 1.05f)};
        case Journey: return {own, own.ScaledTo(JourneyOpponentTotal(stage)), BossBonus(stage, kStagesPerBoss, 1.3f)};
        case Survival: return {own, own.ScaledTo(SurvivalOpponentTotal(stage)), BossBonus(stage, kWavesPerBoss, 1.3f)};
        case QuickFight:
        case QuickBrawl: return Alike(own * multiplier);
        case LW_Challenge:
        case MW_Challenge: return Alike(terms.player1 * multiplier);
        case Rumble_Challenge: {
            AttributeSet mirrored = terms.player1;
            mirrored.power = own.power;
            return {own, mirrored * multiplier};
        }
        case Prison_Challenge: return {own, own.ScaledTo(terms.player1Total * multiplier)};
        case Multiplayer: return {own, terms.multiplier ? own * multiplier : terms.stored.value_or(own)};
        default: return Alike(terms.stored.value_or(own));
    }
}

OnlineStance OnlineTemper::StanceFor(int roll) const {
    if (roll >= defensiveFrom) return OnlineStance::Defensive;
    return roll >= mediumFrom ? OnlineStance::Medium : OnlineStance::Attacking;
}

float DrawOnlineBlockBonus(engine::Random& random, int stage) {
    const int perStage = random.Int(0, 750) / 135;
    return random.Int(0, 300) / 12.5f + stage * perStage;
}

const OnlineTemper& TemperOfOnlineStage(int stage) {
    static constexpr auto kTempers = std::to_array<OnlineTemper>({
        {3, 6, 3, 2, 80, 50, 80},
        {3, 6, 2, 2, 90, 50, 76},
        {3, 6, 3, 2, 100, 50, 76},
        {4, 6, 3, 2, 100, 50, 76},
        {5, 6, 5, 3, 100, 25, 76},
        {5, 7, 5, 3, 100, 25, 76},
        {6, 7, 6, 3, 100, 25, 76},
        {6, 8, 5, 4, 100, 25, 76},
        {6, 9, 6, 4, 100, 25, 76},
        {7, 10, 6, 5, 100, 25, 76},
    });
    return stage >= 1 && stage <= std::ssize(kTempers) ? kTempers[stage - 1] : kTempers.back();
}

}  // namespace game
