#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

// The texts of the older device-keyed sync: tokens, each ended by "/". A progress text lists the cosmetics that the
// account owns by section ("_SKINS", "_CLOTHES", "_SHORTS", "_HAIRS", "_TATTOOS") and then pairs of an obscured key
// and its value; a fighters text has a "_FIGHTER" section for each fighter; a moves text pairs a fighter's move with
// its level.
namespace game {

std::string ProgressText(engine::World& world, const std::vector<std::string>& keys);
std::string FightersText(engine::World& world);
std::string MovesText(engine::World& world);

// The readers store only what they can trust: the pairs of `keys`, and names that cannot leave their save address.
void ReadProgress(engine::World& world, std::string_view text, const std::vector<std::string>& keys);
void ReadFighters(engine::World& world, std::string_view text);
void ReadMoves(engine::World& world, std::string_view text);

}  // namespace game
