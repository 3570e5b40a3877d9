/*
 * Registers MovePanel's labels and bars by name, so that content can wire them.
 */
#pragma once

#include "engine/core/declare.h"
#include "game/moves/moves_screen.h"

namespace game {

RC_RECORD(MovePanel) {
    RC_FIELDS(name, level, damage, stamina, knockout, damageBar, damageTop, staminaBar, staminaTop, knockoutBar,
              knockoutTop);
}

}  // namespace game
