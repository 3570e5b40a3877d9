#pragma once

namespace engine {

/// The side from which a partly filled picture grows.
enum class FillFrom {
    Left,
    Right,
    Bottom,
    Top,
    /// Like a clock's hand, from twelve.
    Clockwise,
    CounterClockwise,
};

}  // namespace engine
