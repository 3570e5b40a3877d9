#pragma once

#include "game/core/game_component.h"

namespace engine {
struct Material;
}

/// Short effects of colour and motion that a tap or an animation sets off.
namespace game {

/// Cycles a lamp's material through red, blue and white.
class ColorScript : public GameComponent {
public:
    Asset<Material> LightMaterial;

private:
    void OnStart() override;

    int ColorCounter = 0;
};

/// Turns a model on show by quarter turns. It stands at ease only while it faces the front.
class Deactivate_Turn : public GameComponent {
public:
    Handle<Object> PlayerGO;

    void Start_Turn_Right() { StartTurn("TurnRight"); }
    void Start_Turn_Left() { StartTurn("TurnLeft"); }
    /// For the events at the end of the turning clips.
    void TurnRight_False() { EndTurn("TurnRight", 1); }
    void TurnLeft_False() { EndTurn("TurnLeft", -1); }
    void StopCasual();

private:
    void OnFrame() override;
    void StartTurn(std::string_view parameter);
    void EndTurn(std::string_view parameter, int quarters);

    int Left_right_Int = 0;
};

/// A debugging aid: logs where its object's text has white space.
class SpaceBetweenText : public GameComponent {
private:
    void OnEnable() override;
};

}  // namespace game
