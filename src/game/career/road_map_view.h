#pragma once

#include "game/career/road_map_rules.h"
#include "game/core/game_component.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class CareerStageSwiping;
class PlaceCard;

/// One page of the road-map strip.
class RoadMapPanel : public GameComponent {
public:
    Handle<PlaceCard> place;
    /// Its children are the ten opponents: each a FighterCard with a Portrait and the marks Won, Current and Upcoming.
    Handle<Object> opponents;
    /// The route to the next place, along which the aeroplane flies from page to page.
    Handle<Object> airplane;
    Handle<Image> nextStageFlag;
    Handle<Image> eventIcon;
    Handle<Object> eventHighlight;
    /// The bouts won on this page.
    Handle<Text> currentStageInt;

    /// With `atGate`, the event before the next bout has not been won.
    void Show(int page, int stage, bool atGate);
};

/// The road-map window: builds the strip of pages when it opens, and glides to the page of the next bout.
class RoadMapLoader : public GameComponent {
public:
    Handle<Object> activeRMP;
    Handle<CareerStageSwiping> CSS;
    Handle<ScrollView> strip;
    Handle<Object> RMSlot;
    float snapSpeed = 6.0f;

    void OpenRoadMap();
    void CloseGrid();
    void SnapToStage(int stage);
    /// Glides one page to the "Left" or "Right", wrapping round at the ends.
    void SwitchStage(const std::string& side);

private:
    void OnPhysicsStep() override;
    Routine UpdateVisuals_RoadMap(float waitTime);
    int LastPage() const;
    void ScrollTo(float position);

    RoutineHandle building;
    int roadMapStage = 0;
    bool snapping = false;
};

}  // namespace game
