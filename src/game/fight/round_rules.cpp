/*
 * Holds the arithmetic of rounds and breaks as functions without shared state: their results
 * depend on the arguments alone.
 */
#include "game/fight/round_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

std::string ClockText(int minutes, float seconds) {
    // Rounds to the nearest second and shows a negative rest as 00.
    return fmt::format("{}:{:02}", minutes, std::lround(std::max(seconds, 0.0f)));
}

std::optional<float> ClinchClockFactor(int minutes, float seconds) {
    constexpr float kLastSeconds = 9.49f;
    constexpr float kRoundEnd = 0.49f;
    constexpr float kClinchSeconds = 8.0f;
    constexpr float kCrawl = 0.05f;
    if (minutes != 0 || seconds > kLastSeconds) return std::nullopt;
    // The rate falls as time runs out: 1 at 8.49 seconds, 0.5 at 4.49. Below 0.49, which the clock
    // shows as 00, it crawls at 0.05.
    const float factor = (seconds - kRoundEnd) / kClinchSeconds;
    return factor < 0.0f ? kCrawl : factor;
}

RoundScore ScoreRound(bool player1Won, int player1Down, int player2Down) {
    constexpr int kWon = 10;
    constexpr int kLost = 9;
    return {(player1Won ? kWon : kLost) - player1Down, (player1Won ? kLost : kWon) - player2Down};
}

float GrownEnergyPool(float pool, float fullPool) {
    constexpr float kGrowth = 1.05f;
    constexpr float kSmallestPool = 75.0f;
    const float grown = pool * kGrowth;
    // A pool that one more rest would carry past the full size is filled at once. Of 100, 92
    // becomes 100, 80 becomes 84, and 60 is lifted to the minimum of 75.
    return std::max(grown * kGrowth > fullPool ? fullPool : grown, kSmallestPool);
}

float BreakHeal(float life, float fullLife, float pool, float fullPool, float share) {
    // `fullPool` must not be 0. Life 300 of 600 with half a pool and a share of 1 gives (200 +
    // 200) * 0.5 = 200.
    return (life * share / 1.5f + fullLife * share / 3.0f) * pool / fullPool;
}

std::optional<CornerTreatment> TreatCorners(int stage, int winnersRoundsLost) {
    constexpr std::array kByStage{
        CornerTreatment{.winner = {0, 15.0f}, .loser = {0, 30.0f}},
        CornerTreatment{.winner = {0, 30.0f}, .loser = {1, 65.0f}},
        CornerTreatment{.winner = {1, 40.0f}, .loser = {1, 100.0f}},
    };
    if (stage < 1 || stage > std::ssize(kByStage)) return std::nullopt;

    // A winner who has been knocked out before keeps the marks of those rounds.
    CornerTreatment faces = kByStage[stage - 1];
    // One lost round sets just the swelling, to 30; two replace the vaseline as well, giving 1 and
    // 65.
    if (winnersRoundsLost == 1) faces.winner.swelling = kByStage[0].loser.swelling;
    if (winnersRoundsLost == 2) faces.winner = kByStage[1].loser;
    return faces;
}

}  // namespace game
