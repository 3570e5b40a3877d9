/*
 * Plain arithmetic over the shared tables, without state. The lookups clamp their number first and
 * so take any int, while `OnlineStageStrength` uses its stage as given.
 */
#include "game/multiplayer/online_rules.h"

#include <algorithm>
#include <cmath>

namespace game {

int LastOnlineStage() {
    return static_cast<int>(server::kOnlineStages.size()) - 1;
}

int TopOnlineDivision() {
    return static_cast<int>(server::kOnlineDivisions.size()) - 1;
}

int ClampedOnlineStage(int stage) {
    return std::clamp(stage, 0, LastOnlineStage());
}

int ClampedOnlineDivision(int division) {
    return std::clamp(division, 0, TopOnlineDivision());
}

const server::OnlineStage& OnlineStageAt(int stage) {
    return server::kOnlineStages[static_cast<std::size_t>(ClampedOnlineStage(stage))];
}

const server::OnlineDivision& OnlineDivisionAt(int division) {
    return server::kOnlineDivisions[static_cast<std::size_t>(ClampedOnlineDivision(division))];
}

int StageAfter(int stage, int step) {
    const int count = LastOnlineStage() + 1;
    // `%` keeps the sign of a negative number, hence the second round. With five stages, one step
    // back from 0 gives -1, then 4, the last stage.
    return ((stage + step) % count + count) % count;
}

float OnlineStageStrength(int stage) {
    return server::kOnlineStageStrengthMin + (server::kOnlineStageStrengthMax - server::kOnlineStageStrengthMin) /
                                                 static_cast<float>(LastOnlineStage()) * static_cast<float>(stage);
}

int BoutReputation(float points) {
    constexpr float kReputationPerPoint = 0.1f;
    // Rounds twice: 14.6 points become 15, then 1.5, then 2, where rounding 1.46 once would give
    // 1.
    return static_cast<int>(std::lrint(std::nearbyint(points) * kReputationPerPoint));
}

int LostBeltReputation(const server::OnlineBelt& belt) {
    // Whole division drops the half: 25 costs 12.
    return belt.reputation / 2;
}

float DivisionClimbed(int step, const server::OnlineDivision& division) {
    return std::clamp(static_cast<float>(step) / static_cast<float>(division.stepsRequired), 0.0f, 1.0f);
}

}  // namespace game
