#pragma once

#include <string>

#include "game/core/game_component.h"

namespace engine {
class Texture;
}

namespace game {

/// Downloads a player's avatar into the image on its own object. A download that fails leaves the image as it was.
class GetImageScript : public GameComponent {
public:
    /// The last avatar that arrived.
    Asset<Texture> MyAvatar;

    /// The address comes from another player, so anything but http and https is ignored.
    void GetImage(const std::string& AvatarUrl);

private:
    Routine Get_Other_Player_Image(std::string Avatar_URL);
};

}  // namespace game
