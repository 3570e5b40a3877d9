/*
 * Works out points, Gold and stars from the figures of a bout or a competition. Nothing is stored
 * here: the callers pay what these functions return.
 */
#include "game/results/reward_rules.h"

#include <array>

#include "engine/core/math.h"
#include "game/core/mode_table.h"
#include "game/results/ending_rules.h"

namespace game {
namespace {

// The row is cut to a whole number and held to 0 to 39, so the Gold runs from 100 to 1075.
// Strength 1000 gives 2.6, hence row 2 and 150 Gold.
int TableGold(float strength) {
    constexpr float kStrengthPerRow = 384.6154f;
    constexpr int kLastRow = 39;
    constexpr int kFirstRowGold = 100;
    constexpr int kGoldPerRow = 25;
    return kFirstRowGold + kGoldPerRow * std::clamp(static_cast<int>(strength / kStrengthPerRow), 0, kLastRow);
}

template <std::size_t N>
int EntryOrZero(const std::array<int, N>& table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index] : 0;
}

}  // namespace

float BoutPoints(GameMode mode, const BoutFigures& bout) {
    constexpr float kEvenMatchPoints = 350.0f;
    constexpr float kAppearancePoints = 200.0f;
    constexpr float kPointsPerPunch = 10.0f;
    constexpr float kScale = 0.25f;
    constexpr float kLoserDivisor = 5.0f;
    constexpr float kQuickFightShare = 0.5f;

    // The floor of 1 avoids dividing by zero. Equal strengths give 350, and an opponent twice as
    // strong gives 700.
    const float matchPoints = bout.opponentStrength * kEvenMatchPoints / std::max(bout.strength, 1.0f);
    // An even match with 20 punches landed makes (350 + 200 + 200) * 0.25 = 187.5 points, or 37.5
    // for the loser. A quick fight halves either.
    float points = (matchPoints + kAppearancePoints + kPointsPerPunch * bout.punchesLanded) * kScale;
    if (!bout.won) points /= kLoserDivisor;
    return mode == GameMode::QuickFight ? points * kQuickFightShare : points;
}

BoutPay PayFor(float points) {
    constexpr float kExperiencePerPoint = 0.1f;
    // Experience is rounded from the points and not from the cash: 104.6 points pay 105 and 10.
    return {engine::RoundToInt(points), engine::RoundToInt(points * kExperiencePerPoint)};
}

int RunPrize(GameMode mode, float strength) {
    const int gold = IsTournament(mode) ? TableGold(strength) / 2 : TableGold(strength);
    return static_cast<int>(TraitsOf(mode).prizeFactor * gold);
}

int BankedGold(float strength) {
    constexpr int kBankDivisor = 6;
    return TableGold(strength) / kBankDivisor;
}

int PlayOffGold(int leagueStrength, int stage) {
    constexpr int kStrengthPerShare = 200;
    constexpr std::array kShares{0, 3, 4, 6};
    // The division drops the remainder first: strength 950 makes 4 shares, so stage 3 pays 24, and
    // below 200 nothing is paid.
    return leagueStrength / kStrengthPerShare * EntryOrZero(kShares, stage);
}

int ConsolationGold(int stage) {
    constexpr std::array kGold{500, 1000, 1500};
    return EntryOrZero(kGold, stage);
}

std::optional<int> StarsByMarkers(int markersWon, int markersLost) {
    if (markersWon != kMarkersToWin || markersLost >= kMarkersToWin) return std::nullopt;
    return kMarkersToWin - markersLost;
}

int StarsByHealth(float remaining, float starting) {
    constexpr float kThreeStarShare = 0.9f;
    constexpr float kTwoStarShare = 0.6f;
    // From 200 health, 185 left gives three stars, 150 two and 100 one.
    return remaining >= kThreeStarShare * starting ? 3 : remaining >= kTwoStarShare * starting ? 2 : 1;
}

}  // namespace game
