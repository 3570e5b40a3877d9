#pragma once

#include <optional>
#include <string_view>

#include "game/fighter/fighter_stats.h"

namespace game {

/// The fighter of an online record (its JSON text) as a model shows him: his names, attributes, fighting style, skin,
/// eyes, gear, hair, beard and colour, and with `bodyShape` his body's shape, which a club member's view leaves as the
/// base body has it. A text that is not a plain name is left out; nothing when the text is not a record or names no
/// fighter.
std::optional<FighterStats> OnlineFighterLook(std::string_view record, bool bodyShape);

}  // namespace game
