#pragma once

#include <memory>

#include "engine/core/world.h"
#include "game/combat/touch_rules.h"

namespace game {
class FightControls;
}

namespace devtools {

enum class Footwork { Stand, Forward, Back, Left, Right };
/// `Ground1` to `Ground3` are the ground's buttons from left to right, on top or below.
enum class FightButton { Block, Dodge, Special, Combo, Clinch, Struggle, Ground1, Ground2, Ground3 };

/// The way a scripted player reaches the game: real input, and nothing else.
class Hands {
public:
    virtual ~Hands() = default;

    /// Lasts until the next call. Keys `leap` once, and only forward or back.
    virtual void Move(Footwork footwork, bool leap = false) = 0;
    virtual void Punch(game::Gesture gesture) = 0;
    virtual void Press(FightButton button) = 0;
};

/// Both need the fight scene to be loaded.
std::unique_ptr<Hands> Thumbs(engine::World& world);
std::unique_ptr<Hands> Keyboard(engine::World& world);

/// Whether the button is shown and can be pressed.
bool IsReady(const game::FightControls& controls, FightButton button);

/// A touch that comes down and lifts at a pixel.
void TapAt(engine::World& world, engine::Vec2 pixel);

}  // namespace devtools
