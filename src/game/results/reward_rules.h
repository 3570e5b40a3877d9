#pragma once

#include <optional>

#include "game/core/game_mode.h"

/// What a bout and a competition pay.
namespace game {

struct BoutFigures {
    float strength = 1.0f;
    float opponentStrength = 1.0f;
    int punchesLanded = 0;
    bool won = false;
};

/// Beating a stronger opponent, and landing more, is worth more.
float BoutPoints(GameMode mode, const BoutFigures& bout);

struct BoutPay {
    /// Rounded, as the board shows it and as the double reward pays it again.
    int cash = 0;
    /// A career bout pays as much reputation.
    int experience = 0;
};
BoutPay PayFor(float points);

/// The prize for completing a ladder or a tournament with a fighter of that total strength.
int RunPrize(GameMode mode, float strength);
/// What one bout of a street ladder puts in its bank.
int BankedGold(float strength);
/// The Gold for standing at a play-off stage: 1 is the semi-final, 2 the final and 3 the title.
int PlayOffGold(int leagueStrength, int stage);
/// The Gold for going out of the event league's play-offs at that stage.
int ConsolationGold(int stage);
inline constexpr int kEventLeaguePrize = 2000;

/// From 1 to 3; nothing unless the bout was won on markers.
std::optional<int> StarsByMarkers(int markersWon, int markersLost);
int StarsByHealth(float remaining, float starting);

}  // namespace game
