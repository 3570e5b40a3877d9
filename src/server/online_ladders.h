#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The periodic ladders of online play and what their places pay. A ladder ranks the experience won in its period;
// the day closes at 00:00 UTC, the week on Sunday at 00:00 and the month on the 1st at 00:00.
namespace server {

struct LadderPlace {
    int gold;
    int cash;
    int abilityPoints;
    int reputation;
};

struct Ladder {
    /// "d", "w" or "m", as the boards and the rewards name it.
    std::string_view code;
    /// What places 1, 2, ... pay; places beyond the list pay nothing.
    std::array<LadderPlace, 10> places;
};

inline constexpr std::array<Ladder, 3> kLadders{{
    {"d",
     {{{50, 2000, 10, 20},
       {30, 1500, 8, 15},
       {20, 1000, 6, 10},
       {10, 500, 4, 5},
       {10, 500, 4, 5},
       {5, 250, 2, 3},
       {5, 250, 2, 3},
       {5, 250, 2, 3},
       {5, 250, 2, 3},
       {5, 250, 2, 3}}}},
    {"w",
     {{{200, 8000, 40, 80},
       {150, 6000, 30, 60},
       {100, 4000, 20, 40},
       {50, 2000, 15, 20},
       {50, 2000, 15, 20},
       {25, 1000, 10, 10},
       {25, 1000, 10, 10},
       {25, 1000, 10, 10},
       {25, 1000, 10, 10},
       {25, 1000, 10, 10}}}},
    {"m",
     {{{750, 30000, 150, 300},
       {500, 20000, 100, 200},
       {300, 12000, 75, 150},
       {150, 6000, 50, 75},
       {150, 6000, 50, 75},
       {75, 3000, 25, 40},
       {75, 3000, 25, 40},
       {75, 3000, 25, 40},
       {75, 3000, 25, 40},
       {75, 3000, 25, 40}}}},
}};

/// The number of the ladder's period that holds the moment, in seconds since 1970 UTC: days, weeks from Sunday, or
/// months. A greater number is a later period.
std::int64_t LadderPeriod(std::string_view code, std::int64_t seconds);

}  // namespace server
