#pragma once

namespace game {

/// A basic punch, which is thrown with each hand in turn.
struct Punch {
    /// The base layer's state that marks the left hand as the last one used.
    const char* leftState;
    int left;
    int right;
};

inline constexpr Punch kJab{"LeftJab", 1, 4};
inline constexpr Punch kHook{"LeftHook", 2, 5};
inline constexpr Punch kUppercut{"LeftUppercut", 3, 6};
inline constexpr Punch kBodyJab{"LeftJabBody", 7, 10};
inline constexpr Punch kBodyHook{"LeftHookBody", 8, 11};

}  // namespace game
