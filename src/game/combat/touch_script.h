#pragma once

#include "game/combat/combat_scene.h"
#include "game/combat/touch_rules.h"

namespace engine {
class Joystick;
}

namespace game {

/// Turns the stick into steps, and strokes on the right half of the screen into punches. Each finger is read apart.
class TouchScript : public CombatComponent {
public:
    /// Throws the punch of a gesture or of its key, if the fighter has the stamina.
    void Punches(Gesture gesture);
    /// In button mode the stick's direction chooses the punch.
    void Punches_Button();
    void ResetMovement();
    /// Lets go of the stick, as if its finger had lifted.
    void ResetStick();
    /// Leaps once forward or back, as one full push of the stick would: the key's way to a leap.
    void LeapOnce(bool forward);

    Handle<Joystick> stick;
    /// Gestures punch; otherwise the punch button does.
    bool touchEnabled = false;
    bool TutorialBool = false;
    bool No_Tutorial_Punches = false;
    /// In the tutorial, a full push makes only a step.
    bool No_BigSwipeBool = false;
    /// The arrow keys that are held, which count while the stick is not.
    StickWays arrows;

private:
    void OnFrame() override;
    void OnDisable() override;

    void Move();
    void Step(StickWays ways);
    void Leap(Vec2 direction);
    /// Whether no leap of a key is under way, or the one that was has ended.
    bool KeyLeapOver();
    void ReadGestures();

    StickWays pointing;
    /// Seconds for which the stick has been held.
    float DelayT = 0;
    /// The stick's way for a leap asked for by a key, which lasts one stride; zero when none is asked for.
    Vec2 keyLeap{0.0f};
    float keyLeapT = 0;
    /// The fingers that came down on no control.
    List<int> strokes;
};

}  // namespace game
