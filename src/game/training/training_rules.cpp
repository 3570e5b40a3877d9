/*
 * Turns facility levels into repetition thresholds and point boosts, and counted repetitions into
 * bar, streak and points. The results of PointsNeeded and StreakOf are meant for CountRepetition,
 * the one function here that changes its caller's data; the others only compute from their
 * arguments.
 */
#include "game/training/training_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

// In the order of the Drill enumerators, because NameOf and ParseDrill convert between position
// and enumerator.
constexpr std::array<std::string_view, kDrillCount> kDrillNames{"Bag", "Weights", "Situps", "Crunch", "Sparring"};

// By level looked up, 0 to 5. The Gym's equipment earns a point one repetition sooner than the Backyard's.
constexpr std::array<int, kLevelOfLowestThreshold + 1> kBackyardThresholds{8, 7, 6, 5, 4, 3};
constexpr std::array<int, kLevelOfLowestThreshold + 1> kGymThresholds{7, 6, 5, 4, 3, 2};

}  // namespace

std::string_view NameOf(Drill drill) {
    return kDrillNames[static_cast<std::size_t>(drill)];
}

std::optional<Drill> ParseDrill(std::string_view name) {
    for (std::size_t i = 0; i < kDrillNames.size(); ++i)
        if (kDrillNames[i] == name) return static_cast<Drill>(i);
    return std::nullopt;
}

int PointsNeeded(std::optional<TrainingPlace> place, std::optional<int> level, int current) {
    // Tested before the place, so without a level the answer is 8 even when the place is unknown
    // too.
    if (!level) return kPointsNeededWithoutLevels;
    if (!place) return current;
    // Levels beyond the table use its ends: level 9 at the Gym reads entry 5 and gives 2.
    const auto index = static_cast<std::size_t>(std::clamp(*level, 0, kLevelOfLowestThreshold));
    return place == TrainingPlace::Gym ? kGymThresholds[index] : kBackyardThresholds[index];
}

StreakRule StreakOf(Drill drill) {
    switch (drill) {
        case Drill::Bag:
        case Drill::Weights: return {.length = 7, .extraPoints = 2};
        case Drill::Situps:
        case Drill::Sparring: return {.length = 15};
        case Drill::Crunch: return {.length = 20};
    }
    return {};
}

// With a threshold of 3 the bar shows 1/3, 2/3 and 1; the fourth repetition empties it, earns the
// point and restarts the counter. The streak only grows here, so ending it is left to the caller.
Repetition CountRepetition(DrillTally& tally, int pointsNeeded, StreakRule streak) {
    Repetition repetition;
    ++tally.counter;
    ++tally.streak;
    const float bar = pointsNeeded > 0 ? static_cast<float>(tally.counter) / static_cast<float>(pointsNeeded) : 0.0f;
    repetition.bar = bar > 1.0f ? 0.0f : bar;
    // The length test also keeps the remainder from dividing by zero. A length of 7 celebrates at
    // 7, 14, 21 and so on.
    if (streak.length > 0 && tally.streak % streak.length == 0) {
        repetition.celebrated = true;
        repetition.points += streak.extraPoints;
    }
    if (tally.counter > pointsNeeded) {
        repetition.passed = true;
        ++repetition.points;
        tally.counter = 0;
    }
    return repetition;
}

bool IsSpeedUpSecond(int secondsLeft) {
    // True at 50, 40, 30, 20 and 10, but not at the full minute or at zero.
    return secondsLeft > 0 && secondsLeft < 60 && secondsLeft % 10 == 0;
}

float MarkerCentre(float travelled) {
    // One round trip is 2 track lengths: 1.3 travelled is 0.7 on the way back, and 2.4 is 0.4 on
    // the next way out.
    const float leg = std::fmod(std::max(travelled, 0.0f), 2.0f);
    return leg <= 1.0f ? leg : 2.0f - leg;
}

bool MarkerCovers(const MarkerTrack& track, float centre, float zoneEdge) {
    // Both ends count: a width of 0.16 and an edge at 0.62 accept centres from about 0.54 to 0.70.
    return std::abs(centre - zoneEdge) <= track.width / 2.0f;
}

const engine::List<int>& PunchIds(std::string_view type) {
    // Static because callers receive a reference. An unknown type gets the empty list.
    static const engine::List<int> kJab{1, 4}, kHook{2, 5}, kUppercut{3, 6}, kBody{7, 8, 9, 10, 11, 12}, kNone;
    if (type == "Jab") return kJab;
    if (type == "Hook") return kHook;
    if (type == "Uppercut") return kUppercut;
    if (type == "Body") return kBody;
    return kNone;
}

int RoundHalfEven(float value) {
    // The default rounding of the floating-point environment goes to the even neighbour.
    return static_cast<int>(std::nearbyint(value));
}

float BoostOf(TrainingPlace place, int level) {
    constexpr float kPercent = 100.0f;
    // A promise of 20 gives 1.2, and no promise gives 1. Levels below 1 are looked up as level 1.
    return 1.0f + static_cast<float>(PromisedBoost(place, std::max(level, 1)).value_or(0)) / kPercent;
}

int BoostedPoints(float boost, int accumulated) {
    // Halves go to the even side: 1.5 × 3 = 4.5 gives 4, while 1.5 × 5 = 7.5 gives 8.
    return RoundHalfEven(boost * static_cast<float>(accumulated));
}

float TrainingAdMultiplier(int adsSeen) {
    if (adsSeen <= 1) return 1.5f;
    if (adsSeen == 2) return 1.3f;
    return 1.1f;
}

GainRange GainsOf(bool hyper) {
    return hyper ? GainRange{10, 30} : GainRange{1, 3};
}

float GainAdMultiplier(bool hyper) {
    // Applied to the ranges above, this makes 12 to 36 of a hyper gain and 2 to 6 of a normal one.
    return hyper ? 1.2f : 2.0f;
}

float CollectPortion(float gain) {
    return gain / 3.33f;
}

}  // namespace game
