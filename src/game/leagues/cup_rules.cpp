#include "game/leagues/cup_rules.h"

#include <cmath>

#include "engine/core/random.h"

namespace game {
namespace {

constexpr std::array<std::array<Fixture, 3>, 5> kSixes{{
    {{{0, 1}, {2, 3}, {4, 5}}},
    {{{0, 2}, {1, 4}, {3, 5}}},
    {{{0, 3}, {1, 5}, {2, 4}}},
    {{{0, 4}, {2, 5}, {1, 3}}},
    {{{0, 5}, {1, 2}, {4, 3}}},
}};
constexpr std::array<std::array<Fixture, 2>, 3> kFours{{
    {{{0, 1}, {2, 3}}},
    {{{0, 2}, {1, 3}}},
    {{{0, 3}, {1, 2}}},
}};

bool TwoGroups(int contestants) {
    return contestants == kCupSizes[0];
}

}  // namespace

int GroupCount(int contestants) {
    return TwoGroups(contestants) ? 2 : 4;
}

int GroupSize(int contestants) {
    return contestants / GroupCount(contestants);
}

int Matchdays(int contestants) {
    return GroupSize(contestants) - 1;
}

char GroupLetter(int group) {
    return static_cast<char>('A' + group);
}

std::span<const Fixture> GroupMatchday(int contestants, int matchday) {
    const auto day = static_cast<std::size_t>(matchday - 1);
    if (TwoGroups(contestants)) return kSixes.at(day);
    return kFours.at(day);
}

int CupStrength(float total) {
    return static_cast<int>(std::nearbyint(total));
}

bool CupFirstWins(float firstTotal, float secondTotal) {
    return CupStrength(firstTotal) >= CupStrength(secondTotal);
}

std::array<GroupPlace, kCupQuarterFinalists> QuarterFinalSeeds(int contestants) {
    if (TwoGroups(contestants)) return {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}};
    return {{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}};
}

std::array<Fixture, 4> QuarterFinals(int contestants) {
    if (TwoGroups(contestants)) return {{{0, 7}, {4, 3}, {1, 6}, {5, 2}}};
    return {{{0, 3}, {1, 2}, {4, 7}, {5, 6}}};
}

std::vector<int> DrawGroups(int contestants, engine::Random& random) {
    const int groups = GroupCount(contestants);
    std::vector<int> filled(static_cast<std::size_t>(groups));
    std::vector<int> drawn;
    for (int contestant = 0; contestant < contestants; ++contestant) {
        int group = random.Int(0, groups);
        while (filled[group] == GroupSize(contestants)) group = random.Int(0, groups);
        ++filled[group];
        drawn.push_back(group);
    }
    return drawn;
}

}  // namespace game
