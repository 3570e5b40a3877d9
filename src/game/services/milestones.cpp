/*
 * Works out from the saved records which milestones the player has reached and what ratings his
 * online results are worth. Both functions compute their answer afresh on each call and do not
 * remember what was reported before; the caller keeps that mark for achievements.
 */
#include "game/services/milestones.h"

#include "game/career/career_records.h"
#include "game/events/run_files.h"
#include "game/multiplayer/online_account_records.h"

namespace game {

std::vector<std::string_view> EarnedMilestones(engine::Storage& stores) {
    const int lightweightStage = CareerFile(stores, std::string(kMyLightweight)).ReadStage();
    const int middleweightStage = CareerFile(stores, std::string(kMyMiddleweight)).ReadStage();
    const int onlineWins = kOnlineWins(stores).Get();
    const auto won = [&](GameMode mode) { return RunFiles::Of(stores, mode)->Completed(); };

    // Each rule stands alone, so stage 100 earns both the 50 and the 100 milestone. The ids also
    // key the marks of what has been reported, so a renamed one would count as not yet reported.
    const std::pair<std::string_view, bool> rules[] = {
        {"LightweightStage50", lightweightStage >= 50},
        {"LightweightStage100", lightweightStage >= 100},
        {"LightweightStage130", lightweightStage >= 130},
        {"MiddleweightStage50", middleweightStage >= 50},
        {"MiddleweightStage100", middleweightStage >= 100},
        {"MiddleweightStage130", middleweightStage >= 130},
        {"LightweightTournament", won(GameMode::LW_Tournament)},
        {"MiddleweightTournament", won(GameMode::MW_Tournament)},
        {"RumbleTournament", won(GameMode::Rumble_Tournament)},
        {"LightweightChallenge", won(GameMode::LW_Challenge)},
        {"MiddleweightChallenge", won(GameMode::MW_Challenge)},
        {"RumbleChallenge", won(GameMode::Rumble_Challenge)},
        {"OnlineWins10", onlineWins >= 10},
        {"OnlineWins25", onlineWins >= 25},
        {"OnlineWins50", onlineWins >= 50},
    };
    std::vector<std::string_view> earned;
    for (const auto& [id, holds] : rules)
        if (holds) earned.push_back(id);
    return earned;
}

std::array<std::int64_t, 2> OnlineRatings(const OnlineTally& tally) {
    constexpr int kPointsPerWin = 25;
    // Keeps the division below from dividing by zero; an empty tally gives an average of 1.
    const auto orOne = [](int count) -> std::int64_t { return count == 0 ? 1 : count; };
    const std::int64_t wins = tally.wins;
    const std::int64_t bouts = wins + tally.losses;
    const std::int64_t averageStage = orOne(tally.eventDifficulty) / orOne(tally.eventsStarted);
    // The cast drops the fraction: 2 wins in 3 bouts make 66.
    const std::int64_t winPercent =
        bouts == 0 ? 0 : static_cast<std::int64_t>(static_cast<float>(wins) / static_cast<float>(bouts) * 100.0f);
    // The halving comes before the last product and drops a remainder. With 3 wins, 1 loss,
    // difficulty 12 and 4 events, the average is 3 and the share 75, so the ratings are 75 * 3 / 2
    // = 112, times 3 = 336, and 3 * 3 * 25 = 225.
    return {winPercent * wins / 2 * averageStage, averageStage * wins * kPointsPerWin};
}

}  // namespace game
