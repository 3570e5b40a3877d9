#pragma once

#include "game/core/game_component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Shows the place of one road-map page on whichever of these widgets it has.
class PlaceCard : public GameComponent {
public:
    Handle<Text> title;
    Handle<Image> flag;
    List<Handle<Image>> pictures;
    /// Shows the career fighter's own page when it starts, for the scenes around a bout.
    bool followsCareer = false;
    /// Which bout of the career comes next; written only by a card that follows the career.
    Handle<Text> bout;

    /// A page out of range shows the nearest one.
    void Show(int page);

private:
    void OnStart() override;
};

}  // namespace game
