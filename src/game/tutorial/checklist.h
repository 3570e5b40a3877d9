#pragma once

#include "game/core/game_component.h"

namespace engine {
class Image;
}

namespace game {

/// A lesson's goals, on show while it is practised. Each box turns green once, and reveals its child "Tick".
class Checklist : public GameComponent {
public:
    /// False if the box was ticked already.
    bool Tick(int box);
    bool IsTicked(int box) const;
    bool Complete() const;

    List<Handle<Image>> boxes;

private:
    List<int> ticked;
};

}  // namespace game
