#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/fighter/fighter_stats.h"

namespace engine {
class Resources;
}

namespace game {

/// The fighter of an online record (its JSON text) as a model shows him: his names, attributes, fighting style, skin,
/// eyes, gear, hair, beard and colour, and with `bodyShape` his body's shape, which a club member's view leaves as the
/// base body has it. A text that is not a plain name is left out; nothing when the text is not a record or names no
/// fighter.
std::optional<FighterStats> OnlineFighterLook(std::string_view record, bool bodyShape);

/// The custom moves that an online record says its fighter has bought, as plain names in the record's order.
std::vector<std::string> OnlineFighterMoves(std::string_view record);
/// The icons of those moves, in the catalogue's order, as the moves screens show them.
std::vector<std::string> BoughtMoveIcons(engine::Resources& resources, std::string_view record);

}  // namespace game
