#pragma once

#include "game/core/game_component.h"

/// Offers the ground button now and then. Each `Interval` seconds it shows the button with a chance of about
/// `RandomRangePercentage` percent, from 0 (never) to 100; it only ever shows the button, and leaves hiding it to
/// others.
namespace game {

/// Offers the ground button by chance.
class RandomGround : public GameComponent {
public:
    float Interval = 1.0f;
    float RandomRangePercentage = 0.0f;
    Handle<Object> GroundBtnGO;

private:
    void OnFrame() override;

    float RandomTimer = 0.0f;
};

}  // namespace game
