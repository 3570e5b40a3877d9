#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/storage/storage.h"

// What the sign-in panel reports to the games service from the player's standing progress.
namespace game {

inline constexpr std::string_view kOnlineWinsBoard = "OnlineWins";
inline constexpr std::string_view kOnlineRatingBoard = "OnlineRating";

/// Set once the games service has confirmed the achievement of this id.
inline constexpr engine::ObscuredKey<bool> kAchievementReported{"{}"};

/// The ids of the milestone achievements that the save has earned.
std::vector<std::string_view> EarnedMilestones(engine::Storage& stores);

struct OnlineTally {
    int wins = 0;
    int losses = 0;
    int eventDifficulty = 0;
    int eventsStarted = 0;
};

/// Two ratings that go to the same board: one rewards the share of wins, the other their number.
std::array<std::int64_t, 2> OnlineRatings(const OnlineTally& tally);

}  // namespace game
