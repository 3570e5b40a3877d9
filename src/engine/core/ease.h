#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce
};

/// Maps progress from 0 to 1 onto the curve, which also starts at 0 and ends at 1.
float Eased(Ease ease, float t);

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    float delay = 0.0f;
    /// Runs in real time, so that it goes on while the game is paused.
    bool unscaled = false;
};

}  // namespace engine
