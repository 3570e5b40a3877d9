#pragma once

#include "game/core/game_component.h"

namespace game {

/// Closes an overlay and brings back the stick, if a bout is in play.
class JoyStickShow : public GameComponent {
public:
    void Show();

    List<Handle<Object>> toShow;
    List<Handle<Object>> toHide;
    bool Playing_Bool = false;
};

}  // namespace game
