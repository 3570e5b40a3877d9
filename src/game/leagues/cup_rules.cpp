/*
 * Computes a cup's groups, fixtures, knockout seeding and a fighter's remaining chances from plain
 * numbers, without touching the saves. The sizes follow from the contestant count, and a count
 * other than 12 is taken as four groups, so callers check `kCupSizes` first. Slots, groups and
 * places count from 0, but matchdays from 1.
 */
#include "game/leagues/cup_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"

namespace game {
namespace {

// Each row is a matchday in which all six slots fight once, and the five rows together hold each
// of the 15 pairs once. The order inside a pair matters: the first goes on when strengths are
// equal, so `{4, 3}` favours slot 4.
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
    // The totals are compared after rounding: 411.6 and 412.4 both become 412, so the first goes
    // on.
    return CupStrength(firstTotal) >= CupStrength(secondTotal);
}

std::array<GroupPlace, kCupQuarterFinalists> QuarterFinalSeeds(int contestants) {
    if (TwoGroups(contestants)) return {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}};
    return {{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}};
}

std::array<Fixture, 4> QuarterFinals(int contestants) {
    // Positions 0 to 3 are the places of one group and 4 to 7 those of the other, so `{0, 7}`
    // sends a group winner against the other group's fourth.
    if (TwoGroups(contestants)) return {{{0, 7}, {4, 3}, {1, 6}, {5, 2}}};
    return {{{0, 3}, {1, 2}, {4, 7}, {5, 6}}};
}

int GroupQualifiers(int contestants) {
    return kCupQuarterFinalists / GroupCount(contestants);
}

GroupFate FateInGroup(int contestants, std::span<const int> points, int played, int fighter) {
    std::vector<Fixture> toCome;
    for (int matchday = std::max(played, 0) + 1; matchday <= Matchdays(contestants); ++matchday)
        for (const Fixture& pair : GroupMatchday(contestants, matchday)) toCome.push_back(pair);
    // At most fifteen bouts are left in a group of six, so every way they can fall is tried.
    bool canGoOn = false;
    bool canMiss = false;
    std::vector<int> table(points.begin(), points.end());
    // Each bit of `results` is the outcome of one bout, 1 when the first of the pair wins. After
    // two matchdays in a group of four with points 2, 1, 1, 0, slot 0 is through, slot 3 is out
    // and slot 1 is open. With no bout left the loop still runs once, on the final table.
    for (std::uint32_t results = 0; results < (1u << toCome.size()) && !(canGoOn && canMiss); ++results) {
        std::ranges::copy(points, table.begin());
        for (std::size_t bout = 0; bout < toCome.size(); ++bout)
            ++table[(results >> bout & 1u) ? toCome[bout].first : toCome[bout].second];
        int place = 0;
        for (int slot = 0; slot < std::ssize(table); ++slot)
            if (table[slot] > table[fighter] || (table[slot] == table[fighter] && slot < fighter)) ++place;
        (place < GroupQualifiers(contestants) ? canGoOn : canMiss) = true;
    }
    if (canGoOn == canMiss) return GroupFate::Open;
    return canGoOn ? GroupFate::Through : GroupFate::Out;
}

std::vector<int> DrawGroups(int contestants, engine::Random& random) {
    const int groups = GroupCount(contestants);
    std::vector<int> filled(static_cast<std::size_t>(groups));
    std::vector<int> drawn;
    for (int contestant = 0; contestant < contestants; ++contestant) {
        // The groups have exactly as many places as there are contestants, so some group still has
        // room at each draw and the repeat can end.
        int group = random.Int(0, groups);
        while (filled[group] == GroupSize(contestants)) group = random.Int(0, groups);
        ++filled[group];
        drawn.push_back(group);
    }
    return drawn;
}

}  // namespace game
