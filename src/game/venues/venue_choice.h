#pragma once

#include "engine/storage/storage.h"
#include "game/core/game_mode.h"
#include "game/venues/venue.h"

namespace engine {
class Random;
class Storage;
}  // namespace engine

namespace game {

/// The name of the venue of a career stage; empty beyond the last tier.
std::string_view CareerVenue(int stage);

/// The venue of the bout that the stores describe; null when they call for none. Where an event draws its location,
/// that is stored as the map.
const Venue* ChooseVenue(engine::Storage& stores, engine::Resources& resources, engine::Random& random, RuleSet rules);

/// Whether the bouts of this mode draw their venue by chance, each time one is chosen.
bool DrawsVenue(GameMode mode);

/// The mode of the coming bout whose venue the show before it has drawn and stored as the map: the bout is fought
/// there, rather than at a venue drawn again.
inline constexpr engine::ObscuredKey<std::string> kMapShownFor{"MapShownFor"};

}  // namespace game
