#pragma once

#include <string>

#include "engine/storage/storage.h"

/// What a bout changes about the career fighter's title belts and about the rivals event.
namespace game {

/// Brings each held belt's next challenge, and each category's reshuffle, one career bout nearer.
void CountDownTitleTimers(engine::Storage& stores);

/// Settles the title bout that is on. `opponent` is the template name of the fighter faced.
void RecordTitleWin(engine::Storage& stores, const std::string& opponent);
void RecordTitleLoss(engine::Storage& stores);

/// `stars` runs from 1 to 3; without it the bout keeps the stars that it had.
void RecordRivalsWin(engine::Storage& stores, std::optional<int> stars);
/// Each of these settles a retry that was paid for. A loss on the street keeps the bout's result as it was.
void RecordRivalsLoss(engine::Storage& stores);
void RecordRivalsStreetLoss(engine::Storage& stores);

}  // namespace game
