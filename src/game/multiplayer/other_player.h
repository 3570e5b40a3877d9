#pragma once

#include <optional>
#include <string_view>

#include "game/fighter/fighter_stats.h"

namespace game {

/// A player was tapped on a board: his profile and fighter are to be shown.
struct OnlinePlayerPicked {
    int mp_user_id = 0;
};

/// Another player's online fighter as his profile's record describes it, on the template `base`: his names, looks,
/// body shape, style and attributes. Texts that are not plain names keep the template's. Null for a record that is
/// not a JSON object.
std::optional<FighterStats> OtherPlayersFighter(const FighterStats& base, std::string_view record);

}  // namespace game
