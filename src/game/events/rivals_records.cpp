/*
 * Reads and writes the stored progress of a rivals event and its week. Finishing a day and
 * resetting the week both go through `ClearRivalsProgress`, so that no old result carries over
 * into the next event.
 */
#include "game/events/rivals_records.h"

#include <algorithm>

#include "game/events/event_records.h"

namespace game {

RivalsResult ReadRivalsResult(engine::Storage& stores, int bout) {
    // A stored star count of 2 passes, but a 3 leaves `stars` empty rather than 0, which would
    // read as one star.
    RivalsResult result{.status = kRivalsStatus(stores, bout).Get()};
    // A count that no bout can have earned, as an edited save may hold, is no count.
    if (const auto stars = kRivalsStars(stores, bout);
        stars.Exists() && stars.Get() >= 0 && stars.Get() < kMostRivalsStars)
        result.stars = stars.Get();
    result.retryOwed = kRivalsRetryOwed(stores, bout).Get() == 1;
    return result;
}

int ReadRewardStreak(engine::Storage& stores) {
    return std::clamp(kRewardStreak(stores).Get(), 0, kEventDays);
}

// The count decides whether `RivalsSystem` offers the next retry by ad or by Gold; the flag
// reopens the fight button.
void OweRivalsRetry(engine::Storage& stores, int bout) {
    kRivalsRebuys(stores, bout).Add(1);
    kRivalsRetryOwed(stores, bout).Set(1);
}

void ClearRivalsProgress(engine::Storage& stores) {
    kRivalsDifficulty(stores).Delete();
    kRivalsBout(stores).Delete();
    kRivalsTotalStars(stores).Delete();
    kRivalsPlayer1Multiplier(stores).Delete();
    kRivalsPlayer2Multiplier(stores).Delete();
    for (int bout = 0; bout < kRivalsBouts; ++bout) {
        kRivalsStatus(stores, bout).Delete();
        kRivalsStars(stores, bout).Delete();
        kRivalsRebuys(stores, bout).Delete();
        kRivalsRetryOwed(stores, bout).Delete();
    }
}

void ResetRivalsWeek(engine::Storage& stores) {
    stores.Saves().File(kRewardStreakFile).DeleteFile();
    ClearRivalsProgress(stores);
}

int FinishRivalsDay(engine::Storage& stores) {
    // A streak of 2 becomes 3, and 7 stays 7.
    const int next = std::min(ReadRewardStreak(stores) + 1, kEventDays);
    kRewardStreak(stores).Set(next);
    ClearRivalsProgress(stores);
    return next;
}

}  // namespace game
