#pragma once

#include "game/core/game_component.h"

namespace engine {
class Icon;
class Image;
class Repeater;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

struct MissionPrefab;

/// What a row of the missions list shows.
struct MissionLine {
    const MissionPrefab* mission = nullptr;
    int count = 0;
    bool done = false;
};

/// One row of the missions list.
class achievment_select : public GameComponent {
public:
    Handle<Icon> ui_archievment_icon;
    Handle<Text> ui_archievment_name;
    Handle<Text> ui_archievment_desc;
    Handle<Text> ui_archievment_counts;
    /// The overlay of a mission that is still open, and the mark of one that is done.
    Handle<Object> ui_archievment_unlock;
    Handle<Object> doneMark;
    Handle<Text> GoldText;
    Handle<Text> BoostText;
    Handle<Text> AbilityText;

    void Fill(const MissionLine& line);
};

/// A gauge with its percentage.
class calcprozent : public GameComponent {
public:
    Handle<Image> x;
    Handle<Text> y;

    void _refresh(float procent);
};

/// The missions screen. Special missions are secret, and not listed.
class achievmentsystem_base : public GameComponent {
public:
    /// A row for each mission.
    Handle<Repeater> missionList;
    Handle<ScrollView> ScrollbarGO;
    Handle<calcprozent> gauge;

    /// Scrolls to the top.
    void ScrollBarRefresh();

private:
    void OnStart() override;
};

}  // namespace game
