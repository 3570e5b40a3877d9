#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/moves/moves.h"
#include "server/online_tables.h"

namespace engine {
class Random;
}

/// The rules of the online versus screen: the generated opponent's custom moves and move levels, and the boosters
/// that each side shows.
namespace game {

/// A move that the online screens count as custom.
bool IsCustomMove(const Moves& move);

/// The caption beside a count of custom moves: "No Custom Moves", "Custom Move" or "Custom Moves".
const char* CustomMovesCaption(int count);

/// The most custom moves that an opponent of the division may get; a division past the table's end takes its last row.
int MostCustomMoves(const std::vector<int>& byDivision, int division);

/// Draws `count` picks for the opponent from `pool`, each taken out of it. `rules` is the online rule set, absent when
/// the player has none: then nothing is picked. Under street rules a move that is not for the street is dropped from
/// the pool when drawn, and a second draw is taken in its place without a look at it. A draw from an empty pool
/// picks nothing.
void PickOpponentCustomMoves(engine::Random& random, int count, const std::optional<std::string>& rules,
                             std::vector<Moves>& pool, std::vector<Moves>& picked);

/// The level of one of the opponent's moves at an online stage, for a player whose moves average `average`. Higher
/// stages draw higher; a stage off the map gives 0, and a player already at the top of the range gives his average.
int OpponentMoveLevel(engine::Random& random, int stage, int average);

enum class OnlineBooster { SteelWall, RagingBull, GodMode, Club };

/// The stored name of a booster that is bought: "STEEL WALL", "RAGING BULL" or "GOD MODE".
std::optional<OnlineBooster> OnlineBoosterNamed(std::string_view name);

/// The boosters that an opponent of that difficulty brings: the first window that holds it. Above `clubFrom` he
/// brings his club's boost with the attack booster.
std::vector<OnlineBooster> OpponentBoosters(float difficulty, const server::OnlineSliders& windows, float clubFrom);

}  // namespace game
