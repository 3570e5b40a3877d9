/*
 * Works out a league season from values passed in and stores nothing itself. Rounds count from 1
 * and stages from 0, so stage 0 goes with round 1, and the player's opponents and the computer
 * fixtures must be changed together. The season draw is the one step that consumes random numbers;
 * a simulated bout gets its roll from the caller.
 */
#include "game/leagues/league_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace game {
namespace {

constexpr int kSeasonOpponents = kSeasonFighters - 1;

// Row 15 is the player, who meets the row of `kPlayerOpponents` in each round.
constexpr std::array<int, kSeasonRounds> kPlayerOpponents{14, 1, 13, 11, 9, 7, 5, 3, 0, 2, 4, 6, 8, 10, 12};

// clang-format off
constexpr std::array<std::array<Fixture, kBoutsPerRound>, kSeasonRounds> kFixtures{{
    {{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}}},
    {{{13, 14}, {11, 12}, {9, 10}, {7, 8}, {5, 6}, {3, 4}, {0, 2}}},
    {{{2, 1}, {4, 0}, {6, 3}, {8, 5}, {10, 7}, {12, 9}, {14, 11}}},
    {{{1, 13}, {9, 14}, {7, 12}, {5, 10}, {3, 8}, {0, 6}, {2, 4}}},
    {{{4, 1}, {6, 2}, {8, 0}, {10, 3}, {12, 5}, {14, 7}, {13, 11}}},
    {{{1, 11}, {9, 13}, {5, 14}, {3, 12}, {0, 10}, {2, 8}, {4, 6}}},
    {{{6, 1}, {8, 4}, {10, 2}, {12, 0}, {14, 3}, {13, 7}, {11, 9}}},
    {{{1, 9}, {7, 11}, {5, 13}, {0, 14}, {2, 12}, {4, 10}, {6, 8}}},
    {{{8, 1}, {10, 6}, {12, 4}, {14, 2}, {13, 3}, {11, 5}, {9, 7}}},
    {{{1, 7}, {5, 9}, {3, 11}, {0, 13}, {4, 14}, {6, 12}, {8, 10}}},
    {{{10, 1}, {12, 8}, {14, 6}, {13, 2}, {11, 0}, {9, 3}, {7, 5}}},
    {{{1, 5}, {3, 7}, {0, 9}, {2, 11}, {4, 13}, {8, 14}, {10, 12}}},
    {{{12, 1}, {14, 10}, {13, 6}, {11, 4}, {9, 2}, {7, 0}, {5, 3}}},
    {{{1, 3}, {0, 5}, {2, 7}, {4, 9}, {6, 11}, {8, 13}, {12, 14}}},
    {{{14, 1}, {13, 10}, {11, 8}, {9, 6}, {7, 4}, {5, 2}, {3, 0}}},
}};
// clang-format on

}  // namespace

// In round 2 the seven bouts use every opponent row but 1, which the player meets at stage 1. The
// other rounds fit together the same way, so nobody fights twice. Round 0 or 16 makes `at` throw.
std::span<const Fixture, kBoutsPerRound> ComputerBouts(int round) {
    return kFixtures.at(static_cast<std::size_t>(round - 1));
}

int PlayerOpponentRow(int stage) {
    return kPlayerOpponents.at(static_cast<std::size_t>(stage));
}

bool FirstWins(float firstTotal, float secondTotal, int roll, bool tiesToSecond) {
    const bool firstFavoured = firstTotal > secondTotal || (firstTotal == secondTotal && !tiesToSecond);
    const bool favouriteWins = roll > kUpsetRoll;
    // With totals 80 and 60, a roll of 15 lets the first win, while 14 makes the flags differ and
    // the second wins. Two false flags mean the first wins as the underdog.
    return firstFavoured == favouriteWins;
}

std::vector<SeasonRow> OrderStandings(std::vector<SeasonRow> rows) {
    std::ranges::stable_sort(rows, std::greater{}, &SeasonRow::points);
    return rows;
}

int SeasonStrengthReward(float boostedStrength) {
    // In the default rounding mode halves go to the even number: 500 gives 2.5, then 2, and pays
    // 4; 700 gives 3.5, then 4, and pays 8.
    return 2 * static_cast<int>(std::nearbyint(boostedStrength / 200.0f));
}

FactorRange OpponentFactor(bool street, bool weaker) {
    if (!weaker) return {1.01f, 1.02f};
    return {street ? 0.97f : 0.95f, 1.0f};
}

std::vector<int> DrawSeason(const std::vector<std::string>& pool, const std::vector<std::string>& reserve,
                            std::string_view player, engine::Random& random) {
    std::vector<int> drawn;
    std::vector<std::string_view> names;
    const auto takeFrom = [&](const std::vector<std::string>& from, int offset) {
        std::vector<int> open;
        for (int i = 0; i < std::ssize(from); ++i)
            if (from[i] != player && std::ranges::find(names, from[i]) == names.end()) open.push_back(i);
        while (std::ssize(drawn) < kSeasonOpponents && !open.empty()) {
            const int pick = random.Int(0, static_cast<int>(open.size()));
            const int index = open[pick];
            open.erase(open.begin() + pick);
            // `open` was filtered before this pass drew anything, so a name listed twice in `from`
            // is caught here.
            if (std::ranges::find(names, from[index]) != names.end()) continue;
            drawn.push_back(offset + index);
            names.push_back(from[index]);
        }
    };
    takeFrom(pool, 0);
    // `names` carries over, so the reserve repeats no pool name. With a pool of 10, reserve entry
    // 3 comes back as 13. If both lists run out, the answer is shorter than fifteen.
    takeFrom(reserve, static_cast<int>(pool.size()));
    return drawn;
}

std::optional<engine::Color> DifficultyColor(std::string_view difficulty) {
    // Colours match labels by position, so reordering `kDifficulties` recolours them.
    constexpr std::array<engine::Color, kDifficulties.size() - 1> kColors{{
        {0.6f, 1.0f, 0.0f, 1.0f},
        {1.0f, 0.9f, 0.03f, 1.0f},
        {1.0f, 0.6f, 0.09f, 1.0f},
        {1.0f, 0.3f, 0.14f, 1.0f},
        {1.0f, 0.0f, 0.16f, 1.0f},
    }};
    for (std::size_t i = 0; i < kColors.size(); ++i)
        if (kDifficulties[i] == difficulty) return kColors[i];
    return std::nullopt;
}

}  // namespace game
