#pragma once

namespace game {

/// A player was tapped on a board: his profile and fighter are to be shown.
struct OnlinePlayerPicked {
    int mp_user_id = 0;
};

}  // namespace game
