/*
 * Maps a stage to what it draws, and judges from the frame rate whether to move one stage down or
 * up. The governor only returns a verdict; the caller has to change the stage and pass it in
 * again.
 */
#include "game/shell/performance_rules.h"

#include <array>

namespace game {

std::optional<PerformanceStage> PerformanceStageOf(int stage) {
    constexpr std::array<float, kBestPerformanceStage + 1> kScales{0.5f, 0.5f,  0.5f, 0.55f, 0.58f, 0.6f,  0.65f,
                                                                   0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  0.95f, 1.0f};
    constexpr int kFirstWithShadows = 3;
    if (stage < 0 || stage > kBestPerformanceStage) return std::nullopt;
    return PerformanceStage{kScales[stage], stage >= kFirstWithShadows};
}

PerformanceGovernor::Verdict PerformanceGovernor::Judge(int stage, float fps, int targetFrameRate) {
    constexpr float kSlowShare = 0.8f, kFastShare = 0.99f;
    // At a target of 60, 48 frames or fewer are slow and 59.4 or more are fast. The gap between
    // them keeps small swings from changing the stage.
    if (fps <= kSlowShare * targetFrameRate) return WhenSlow(stage);
    return fps >= kFastShare * targetFrameRate ? WhenFast(stage) : Verdict::Stay;
}

PerformanceGovernor::Verdict PerformanceGovernor::WhenSlow(int stage) {
    constexpr int kToleratedBreaks = 2;
    if (learning && !ceiling) ceiling = stage;
    if (!learning || !floor || stage > *floor) return Verdict::StepDown;
    if (++floorBreaks <= kToleratedBreaks) return Verdict::Stay;
    // The third slow check at the floor moves both bounds down by one. A ceiling exists here
    // because `WhenFast` sets no floor without one.
    --*ceiling;
    --*floor;
    floorBreaks = 0;
    return Verdict::StepDown;
}

PerformanceGovernor::Verdict PerformanceGovernor::WhenFast(int stage) {
    if (!ceiling) return Verdict::StepUp;
    // Say stage 8 was too slow and became the ceiling. A fast check at 7 makes 7 the floor and
    // tries 8 once more; if that is slow again, the next fast check at 7 stays there.
    const bool climbs = stage < *ceiling && floor != *ceiling - 1;
    if (climbs || !floor) floor = stage;
    floorBreaks = 0;
    return climbs ? Verdict::StepUp : Verdict::Stay;
}

}  // namespace game
