#include "engine/core/declare.h"
#include "engine/platform/machine.h"
#include "game/core/game_component.h"

namespace game {

/// Hides its object on a device without a keyboard.
class KeyboardOnly : public GameComponent {
private:
    void OnStart() override { Owner().SetActive(Service<Machine>().hasKeyboard); }
};

RC_COMPONENT(KeyboardOnly) {}

}  // namespace game
