#pragma once

#include <optional>
#include <string>

#include "game/core/game_mode.h"

/// Where the player goes after a bout. The `Leave` functions also close what the bout has finished, and give nothing
/// for a mode that they have no route for.
namespace game {

inline constexpr const char* kCupScene = "Cup";
inline constexpr const char* kEventsScene = "Events";

struct ExitRoute {
    std::string scene;
    /// Without waiting for the loading screen to be drawn.
    bool instant = false;
};

std::optional<ExitRoute> LeaveBout(engine::Storage& stores, GameMode mode);
/// For challenges, tournaments and cups.
std::optional<ExitRoute> LeaveForLadder(engine::Storage& stores, GameMode mode);
/// For play-offs, and for the tournaments that belong to no career fighter.
std::optional<ExitRoute> LeaveForBracket(engine::Storage& stores, GameMode mode);
std::optional<ExitRoute> LeaveForLeague(engine::Storage& stores, GameMode mode);

std::string LeagueCelebrationScene(GameMode mode);
/// Nothing before the career has begun.
std::optional<std::string> CareerCelebrationScene(engine::Storage& stores);
/// Nothing for a mode that has no locker room.
std::optional<std::string> LockerRoomScene(engine::Storage& stores);

}  // namespace game
