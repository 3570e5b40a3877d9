#pragma once

#include "game/core/game_component.h"

namespace game {

/// The channel's logo, which sweeps across the screen to cover a cut.
class LogoWipe : public GameComponent {
public:
    /// The band that carries the logo. It starts on the screen, so that the cut made in the same frame is hidden.
    Handle<Object> band;

    void Play();

private:
    RoutineHandle sweep;
};

}  // namespace game
