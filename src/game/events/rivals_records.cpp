#include "game/events/rivals_records.h"

#include "game/events/event_records.h"

namespace game {

namespace {
/// A won bout earns one to three stars.
constexpr int kMostStars = 3;
}  // namespace

RivalsResult ReadRivalsResult(engine::Storage& stores, int bout) {
    RivalsResult result{.status = kRivalsStatus(stores, bout).Get()};
    // A count that no bout can have earned, as an edited save may hold, is no count.
    if (const auto stars = kRivalsStars(stores, bout); stars.Exists() && stars.Get() >= 0 && stars.Get() < kMostStars)
        result.stars = stars.Get();
    result.retryOwed = kRivalsRetryOwed(stores, bout).Get() == 1;
    return result;
}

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
    const auto streak = kRewardStreak(stores);
    const int next = stores.Saves().File(kRewardStreakFile).Exists() ? streak.Get() + 1 : 1;
    streak.Set(next);
    ClearRivalsProgress(stores);
    return next;
}

}  // namespace game
