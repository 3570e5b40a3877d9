#pragma once

#include "game/core/game_component.h"

namespace game {

/// Sits on a hold button of a screen that shows a model, and tells whether a finger holds it.
class RotationTouchDetection : public GameComponent {
public:
    bool IsButtonPressed() const;
};

/// Turns a screen's model about its own upright axis for as long as one of its hold buttons is held: the left ones
/// turn it one way and the right ones the other, each at `rotationSpeed`, held together adding up.
class TouchRotationScript : public GameComponent {
public:
    Handle<Object> objectToRotate;
    /// Degrees a second.
    float rotationSpeed = 90.0f;
    /// The screen wires the buttons it has.
    Handle<RotationTouchDetection> RTD_Left, RTD_Right, RTD_Left2, RTD_Right2, RTD_Left_MP, RTD_Right_MP;

private:
    void OnFrame() override;
};

/// Sits on the stand of a model in the menus and every 2 s puts the model in one of five idle poses, each as likely,
/// through its animator's "IdleInt".
class Idle_Generator : public GameComponent {
public:
    void IdleGenerator();

private:
    void OnStart() override;
};

}  // namespace game
