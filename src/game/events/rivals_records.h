#pragma once

#include <optional>
#include <string>

#include "engine/storage/storage.h"

/// The stored state of the rivals event that is on, and of the week of events around it. Bouts are numbered 0 to 2.
namespace game {

inline constexpr int kRivalsBouts = 3;
/// A won bout earns one to three stars.
inline constexpr int kMostRivalsStars = 3;
inline constexpr int kEventDays = 7;

inline constexpr engine::ObscuredKey<std::string> kRivalsStatus{"Rivals_Status_{}"};
/// One less than the stars won.
inline constexpr engine::ObscuredKey<int> kRivalsStars{"Rivals_Status_{}_Stars"};
inline constexpr engine::ObscuredKey<int> kRivalsRebuys{"Rivals_Status_{}_Rebuys"};
/// 1 from the moment a retry is paid for until its bout has a result, so that a game closed in between still owes it.
inline constexpr engine::ObscuredKey<int> kRivalsRetryOwed{"Rivals_Status_{}_RetryOwed"};
inline constexpr engine::ObscuredKey<int> kRivalsTotalStars{"_Rivals_TotalStars"};
/// The bout being fought.
inline constexpr engine::ObscuredKey<int> kRivalsBout{"_Rivals_Fight"};

inline constexpr std::string_view kRewardStreakFile = "_Rivals_Event_RewardStreak.txt";
/// The events finished, which is also the day of the week that is open. Read it through `ReadRewardStreak`.
inline constexpr engine::SaveKey<int> kRewardStreak{"_Rivals_Event_RewardStreak.txt?tag=RewardStreak"};

/// A bout's stored result.
struct RivalsResult {
    /// "WON", "LOST" or empty.
    std::string status;
    std::optional<int> stars;
    bool retryOwed = false;
};

RivalsResult ReadRivalsResult(engine::Storage& stores, int bout);

/// The days of the week done, from 0 to `kEventDays`: a count below or beyond, as a damaged save may hold, reads as the
/// nearer end, so that the week shows either its first day or its end with the way to a new one.
int ReadRewardStreak(engine::Storage& stores);

/// A retry of `bout` was paid for, by ad or by Gold: counts it and owes its bout.
void OweRivalsRetry(engine::Storage& stores, int bout);

/// Forgets the event's results, its stars and the bout being fought; the streak stays.
void ClearRivalsProgress(engine::Storage& stores);
/// The same, and the week starts again at its first day.
void ResetRivalsWeek(engine::Storage& stores);
/// All three bouts are won: one more day done, up to the week's last. Returns the new streak.
int FinishRivalsDay(engine::Storage& stores);

}  // namespace game
