#pragma once

#include <optional>

namespace game {

inline constexpr int kBestPerformanceStage = 13;

/// What one stage of the performance manager draws.
struct PerformanceStage {
    float renderScale;
    bool shadows;
};

/// Nothing outside 0 to `kBestPerformanceStage`.
std::optional<PerformanceStage> PerformanceStageOf(int stage);

/// Decides whether the picture should get cheaper or richer. While `learning`, it remembers the stage that first proved
/// too slow and the one that first kept up, and stays between them, so that the picture stops changing.
struct PerformanceGovernor {
    enum class Verdict { Stay, StepDown, StepUp };

    bool learning = false;
    std::optional<int> ceiling;
    std::optional<int> floor;
    /// Slow checks at the floor since the last fast one.
    int floorBreaks = 0;

    Verdict Judge(int stage, float fps, int targetFrameRate);

private:
    Verdict WhenSlow(int stage);
    Verdict WhenFast(int stage);
};

}  // namespace game
