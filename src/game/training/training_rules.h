#pragma once

#include <optional>
#include <string_view>

#include "engine/core/list.h"
#include "game/facilities/gym_levels.h"

/// The arithmetic of the training scene: how many repetitions earn an ability point at each facility level, what a
/// counted repetition does to a drill's bar, streak and points, where the sliding markers of the sit-up and crunch
/// drills stand, and what a ticket training rolls and adds. None of it knows a scene.
namespace game {

enum class Drill { Bag, Weights, Situps, Crunch, Sparring };
inline constexpr int kDrillCount = 5;
/// The drill's name as the menu's buttons and the screen changes spell it: "Bag", "Weights", ...
std::string_view NameOf(Drill drill);
std::optional<Drill> ParseDrill(std::string_view name);

inline constexpr int kDrillSeconds = 60;
inline constexpr int kCountdownSteps = 3;
/// The threshold without any facility levels on file.
inline constexpr int kPointsNeededWithoutLevels = 8;
/// The level at which the threshold stops falling.
inline constexpr int kLevelOfLowestThreshold = 5;

/// The repetition threshold of every drill: a point is earned by the repetition that takes a drill's counter above it.
/// `level` is the stored facility level, or nothing when no levels are on file. Another place keeps `current`.
int PointsNeeded(std::optional<TrainingPlace> place, std::optional<int> level, int current);

/// Streak length and extra points of each drill's celebration.
struct StreakRule {
    int length = 0;
    int extraPoints = 0;
};
StreakRule StreakOf(Drill drill);

/// One drill's counters: its point counter fills the bar, its streak counts good repetitions in a row.
struct DrillTally {
    int counter = 0;
    int streak = 0;
};

struct Repetition {
    /// Points earned by this repetition: the extra points of a celebration and the point of passing the threshold.
    int points = 0;
    bool celebrated = false;
    /// The counter passed the threshold: the drill plays its point effect and hides its point slots.
    bool passed = false;
    /// What the drill's bar shows now, 0 to 1.
    float bar = 0;
};

/// A repetition that counts. The extra points of a celebration come before the threshold, so one repetition may bring
/// both.
Repetition CountRepetition(DrillTally& tally, int pointsNeeded, StreakRule streak);

/// Seconds left on the clock at which the sliding markers speed up, and by how much.
bool IsSpeedUpSecond(int secondsLeft);
inline constexpr float kSpeedUpStep = 0.15f;

/// The sliding markers of the sit-up and crunch drills run to and fro along a track from 0 to 1.
struct MarkerTrack {
    /// Seconds for one end-to-end run at speed 1.
    float sweepSeconds = 1.2f;
    /// The marker's width, as a share of the track.
    float width = 0.16f;
};
/// Where the marker's centre stands after `travelled` track lengths (speed × seconds ÷ sweep).
float MarkerCentre(float travelled);
/// A tap counts while the marker covers the upper edge of the target zone.
bool MarkerCovers(const MarkerTrack& track, float centre, float zoneEdge);

inline constexpr float kSitupZoneEdge = 0.62f;
/// The crunch zone's upper edge is drawn anew after each hit, uniformly between these.
inline constexpr float kCrunchZoneLowest = 0.1f;
inline constexpr float kCrunchZoneHighest = 1.0f;

/// The bag drill's punch groups, as attack ids of the fighter's animator.
const engine::List<int>& PunchIds(std::string_view type);
/// The bag takes no further blow for this long after a judged contact.
inline constexpr float kBagLockSeconds = 0.4f;
/// A punch at the bag that has not met it by then has missed.
inline constexpr float kPunchMissSeconds = 0.7f;
/// The lift button's lock after a lift.
inline constexpr float kLiftLockSeconds = 0.8f;

/// Rounded to the nearest whole number, a half to the even neighbour.
int RoundHalfEven(float value);
/// The multiplier of the session's points at a place's level: the share more that the facility screen promises.
float BoostOf(TrainingPlace place, int level);
int BoostedPoints(float boost, int accumulated);
/// The multiplier of the n-th training-points ad of a scene visit (first = 1).
float TrainingAdMultiplier(int adsSeen);

/// Ticket training.
inline constexpr int kNormalTrainingTickets = 1;
inline constexpr int kHyperTrainingTickets = 15;
struct GainRange {
    int lowest = 0;
    int highest = 0;
};
GainRange GainsOf(bool hyper);
/// A rewarded ad after the training multiplies its gains.
float GainAdMultiplier(bool hyper);
/// Collect adds a gain in three portions of this share each.
inline constexpr int kCollectPortions = 3;
float CollectPortion(float gain);

}  // namespace game
