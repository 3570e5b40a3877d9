#pragma once

#include <array>

namespace testing_support {

/// The coach's explainer scenes, one a subject, in name order.
inline constexpr std::array<const char*, 4> kCoachExplainerScenes{
    "Coach Hints CAREER",
    "Coach Hints EARNINGS",
    "Coach Hints EVENTS",
    "Coach Hints TRAINING",
};

}  // namespace testing_support

using testing_support::kCoachExplainerScenes;
