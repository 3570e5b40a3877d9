#pragma once

#include <optional>
#include <string>

/// The round clock, the judges' score and what a break gives back.
namespace game {

inline constexpr int kRoundsPerBout = 5;
inline constexpr int kRoundMinutes = 2;

/// The clock's face: `minutes` and the `seconds` left of the running minute.
std::string ClockText(int minutes, float seconds);

/// The clock's rate factor that lets a clinch begun in the last seconds of a round play out; empty earlier in the
/// round.
std::optional<float> ClinchClockFactor(int minutes, float seconds);

struct RoundScore {
    int player1 = 0;
    int player2 = 0;
};

/// Ten points to the winner of the round and nine to the other, less one for each time a side went down.
RoundScore ScoreRound(bool player1Won, int player1Down, int player2Down);

/// A stamina pool after one rest on the stool.
float GrownEnergyPool(float pool, float fullPool);

inline constexpr float kBreakHealShare = 0.275f;

/// The life that a rest gives back. `share` is 1 for a long rest; a fighter whose pool is worn down recovers less.
float BreakHeal(float life, float fullLife, float pool, float fullPool, float share);

/// How a face looks after the cut man has been at it.
struct TreatedFace {
    /// Which layer of vaseline it wears, 0 or 1.
    int vaseline = 0;
    /// The swelling shape's weight, from 0 to 100.
    float swelling = 0.0f;
    bool operator==(const TreatedFace&) const = default;
};

struct CornerTreatment {
    TreatedFace winner;
    TreatedFace loser;
};

/// The faces after a round won by knock-out. `stage` counts the winner's rounds so far; outside 1 to 3 nothing changes.
std::optional<CornerTreatment> TreatCorners(int stage, int winnersRoundsLost);

}  // namespace game
