/*
 * Works out what attributes an opponent shows and fights with, from its own template, player 1 and
 * the terms of the bout. StrengthenOpponent() tries a title bout first, then a climb that grows
 * with the stage, then the remaining sources named by the mode's traits. The last functions draw
 * an online opponent's block bonus and look up its temper.
 */
#include "game/fight/opponent_strength.h"

#include <algorithm>
#include <array>

#include "game/core/mode_table.h"

namespace game {
namespace {

constexpr int kStagesPerBoss = 10;
constexpr int kWavesPerBoss = 5;

/// How an opponent's total climbs with the stage: a gentle slope with a step up at every `stepEvery` stages, and a
/// boss who is stronger still at every `bossEvery`.
struct Climb {
    float start;
    /// In units of `kPointsPerUnit`.
    float step;
    int stepEvery;
    int bossEvery;
    float bossBonus;
};

// One stage adds 0.2 * 96 = 19.2 points, and a ring career step adds 3 * 96 = 288.
constexpr float kPointsPerUnit = 96.0f;
constexpr float kSlopePerStage = 0.2f;

constexpr Climb kRingCareer{420.0f, 3.0f, 5, kStagesPerBoss, 1.05f};
constexpr Climb kStreetCareer{420.0f, 3.5f, 5, kStagesPerBoss, 1.05f};
constexpr Climb kJourney{800.0f, 4.0f, kStagesPerBoss, kStagesPerBoss, 1.3f};
constexpr Climb kSurvival{420.0f, 4.0f, kWavesPerBoss, kWavesPerBoss, 1.3f};

// Null means that the source has no climb, which is how StrengthenOpponent() tells the two kinds
// apart.
const Climb* ClimbOf(OpponentFrom opponent, RuleSet rules) {
    switch (opponent) {
        case OpponentFrom::CareerClimb: return rules == RuleSet::Street ? &kStreetCareer : &kRingCareer;
        case OpponentFrom::JourneyClimb: return &kJourney;
        case OpponentFrom::SurvivalClimb: return &kSurvival;
        default: return nullptr;
    }
}

// Stages count from 0, hence the + 1. In the ring career, stage 3 gives 0.6 * 96 + 420 = 477.6,
// and stage 4 takes the first step: 3.8 * 96 + 420 = 784.8.
float TotalAt(const Climb& climb, int stage) {
    const int stepsClimbed = (stage + 1) / climb.stepEvery;
    return (kSlopePerStage * stage + climb.step * static_cast<float>(stepsClimbed)) * kPointsPerUnit + climb.start;
}

float BossBonus(const Climb& climb, int stage) {
    return (stage + 1) % climb.bossEvery == 0 ? climb.bossBonus : 1.0f;
}

OpponentStrength Alike(const AttributeSet& attributes) {
    return {attributes, attributes};
}

}  // namespace

float CareerOpponentTotal(int stage, RuleSet rules) {
    return TotalAt(*ClimbOf(OpponentFrom::CareerClimb, rules), stage);
}

float JourneyOpponentTotal(int stage) {
    return TotalAt(kJourney, stage);
}

float SurvivalOpponentTotal(int wave) {
    return TotalAt(kSurvival, wave);
}

bool IsMutantWave(int wave) {
    // Wave 0 is ruled out by itself because its remainder is 0 too.
    return wave != 0 && wave % kWavesPerBoss == 0;
}

float OpponentStrength::Total() const {
    constexpr float kStrongest = 50000.0f;
    return std::min(stageBonus * fighting.Total(), kStrongest);
}

OpponentStrength StrengthenOpponent(const AttributeSet& own, const OpponentTerms& terms) {
    using enum OpponentFrom;
    const int stage = terms.stage;
    const float multiplier = terms.multiplier.value_or(1.0f);
    const OpponentFrom from = TraitsOf(terms.mode).opponent;
    // Tested before the mode's own source, so a title bout overrides it. The record shows player
    // 1's plain attributes; the multiplier is felt in the ring alone.
    if (terms.titleBout) return {terms.player1, terms.player1 * multiplier};
    // The template's proportions are kept and its total is replaced, so the stored multiplier
    // plays no part here. A template whose total is 0 stays as it is.
    if (const Climb* climb = ClimbOf(from, terms.rules))
        return {own, own.ScaledTo(TotalAt(*climb, stage)), BossBonus(*climb, stage)};

    switch (from) {
        case Bracket: return {own, terms.player1};
        case Own: return Alike(own * multiplier);
        case Player1: return Alike(terms.player1 * multiplier);
        case Player1Mirrored: {
            AttributeSet mirrored = terms.player1;
            mirrored.power = own.power;
            return {own, mirrored * multiplier};
        }
        case Player1Total: return {own, own.ScaledTo(terms.player1Total * multiplier)};
        // A multiplier takes precedence over stored attributes; with neither, the opponent fights
        // as its template.
        case Online: return {own, terms.multiplier ? own * multiplier : terms.stored.value_or(own)};
        default: return Alike(terms.stored.value_or(own));
    }
}

OnlineStance OnlineTemper::StanceFor(int roll) const {
    // The higher mark is tested first, or careful rolls would stop at Medium. With marks 50 and
    // 76, a roll of 49 attacks, 75 is medium and 76 defends.
    if (roll >= defensiveFrom) return OnlineStance::Defensive;
    return roll >= mediumFrom ? OnlineStance::Medium : OnlineStance::Attacking;
}

float DrawOnlineBlockBonus(engine::Random& random, int stage) {
    // Whole-number division makes this a step from 0 to 5, and 5 comes up less often than the
    // rest. At stage 10 it adds up to 50, on top of the other draw's 24 at most.
    const int perStage = random.Int(0, 750) / 135;
    return random.Int(0, 300) / 12.5f + stage * perStage;
}

const OnlineTemper& TemperOfOnlineStage(int stage) {
    // Static, so the returned reference stays valid after the call. Stage 1 reads row 0.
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
