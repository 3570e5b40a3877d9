#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/core/game_mode.h"
#include "game/events/tree_rules.h"

namespace engine {
class Random;
}

/// The arithmetic of a league season: its fixtures, the simulated bouts, the standings and the opponent's strength.
namespace game {

/// Fifteen opponents and the player meet once each.
inline constexpr int kSeasonRounds = 15;
inline constexpr int kSeasonFighters = 16;
inline constexpr int kBoutsPerRound = 7;
/// The best eight go on to the play-offs.
inline constexpr int kPlayOffEntrants = 8;
inline constexpr int kPointsPerWin = 2;

/// Two rows of the table that meet; the first is the favourite when their strength is equal, unless the league says
/// otherwise.
struct Fixture {
    int first = 0;
    int second = 0;
};

/// The computer bouts of round 1 to 15.
std::span<const Fixture, kBoutsPerRound> ComputerBouts(int round);
/// The row that the player meets after `stage` bouts, from 0 to 14.
int PlayerOpponentRow(int stage);

/// A roll from 0 to 100 that decides a simulated bout: at this or below, the weaker fighter wins.
inline constexpr int kUpsetRoll = 14;
inline constexpr int kRollSides = 101;

/// Whether the first fighter wins. `tiesToSecond`: equal strength makes the second the favourite.
bool FirstWins(float firstTotal, float secondTotal, int roll, bool tiesToSecond);

/// A row of the standings as the table file holds it.
struct SeasonRow {
    int row = 0;
    std::string name;
    std::string shownName;
    std::string surname;
    int won = 0;
    int lost = 0;
    int points = 0;
    int played = 0;
};

/// By points, the most first; equal points keep the order of the rows.
std::vector<SeasonRow> OrderStandings(std::vector<SeasonRow> rows);

/// The Gold that a finished season pays its qualifier, by the fighter's strength with its boosts: two for every 200.
int SeasonStrengthReward(float boostedStrength);

/// The factor on a scaled opponent, both ends included: for the standard and the street league; the event league
/// scales nobody.
FactorRange OpponentFactor(bool street, bool weaker);

/// Draws the season's fifteen opponents from `pool`: pool positions, each name once, never `player`'s. A pool with
/// too few is topped up from `reserve`; the answers past the pool's end count on into it.
std::vector<int> DrawSeason(const std::vector<std::string>& pool, const std::vector<std::string>& reserve,
                            std::string_view player, engine::Random& random);

/// The labels of the event league's difficulty, from the mildest, as the picker cycles through them.
inline constexpr std::array<std::string_view, 6> kDifficulties{"EASY",      "NORMAL", "HARD",
                                                               "VERY HARD", "INSANE", "MAYHEM"};
/// The colour of a difficulty's label; none for the last and for anything unknown.
std::optional<engine::Color> DifficultyColor(std::string_view difficulty);

}  // namespace game
