/*
 * Each frame first turns the stick, the arrow keys or a pending key leap into the animator's step
 * and leap flags, then turns lifted fingers into punches. `Move` leaves the ways it read in
 * `pointing`, which `Leap` and the punch button use afterwards. Gestures and the button both end
 * in `Punches`, which checks energy or stamina and tells the tutorial.
 */
#include "game/combat/touch_script.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui.h"
#include "game/combat/controller.h"
#include "game/combat/health_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/tutorial_listener.h"

namespace game {
namespace {

/// A light push must last this long, so that the stick can pass through it on its way to a leap.
constexpr float kStepDelay = 0.2f;
// Energy must be above this: at exactly 30 a full push makes only a step, and a key's leap makes
// no move.
constexpr float kLeapEnergy = 30.0f;
/// The keys cannot walk the fighter closer than this.
constexpr float kToeToToe = 0.75f;
/// A leap that a key asked for and that has not begun by then, because a blow or a fall was under way, is dropped.
constexpr float kKeyLeapWait = 0.25f;

// `punch` is called on the bout's controller and `lesson` on its tutorial listener.
struct GestureUse {
    void (Controller::*punch)();
    void (TutorialListener::*lesson)();
};

/// In the order of `Gesture`.
constexpr std::array kGestureUses{
    GestureUse{&Controller::TapJabHead, &TutorialListener::Tutorial_Jab},
    GestureUse{&Controller::SwipeR, &TutorialListener::TutorialHooks},
    GestureUse{&Controller::SwipeUP, &TutorialListener::Tutorial_UpperCut},
    GestureUse{&Controller::SwipeDown, &TutorialListener::TutorialBodyPunches},
};

}  // namespace

RC_COMPONENT(TouchScript) {
    RC_FIELDS(bout, stick, touchEnabled, TutorialBool, No_Tutorial_Punches, No_BigSwipeBool);
    RC_OPERATIONS(Punches_Button, ResetMovement);
}

void TouchScript::OnFrame() {
    Move();
    ReadGestures();
}

// Forgetting the fingers means that one lifted after the script is enabled again throws no punch.
void TouchScript::OnDisable() {
    strokes.clear();
    if (bout && bout->Player1) ResetMovement();
}

void TouchScript::ResetMovement() {
    bout->Human().StopStepping();
}

void TouchScript::ResetStick() {
    stick->Reset();
}

void TouchScript::LeapOnce(bool forward) {
    keyLeap = {forward ? 1.0f : -1.0f, 0.0f};
    keyLeapT = 0;
}

// Adds the frame's time to the wait, so it must run no more than once a frame. A leap that starts
// 0.2 seconds after the key is kept until its loop completes a lap, even though the wait runs out
// meanwhile.
bool TouchScript::KeyLeapOver() {
    if (keyLeap == Vec2(0.0f)) return true;
    keyLeapT += Time().Delta();
    const Animator& anim = bout->Human().anim;
    // The leaps' states bear their parameters' names.
    const bool leaping = anim.IsInState(0, keyLeap.x > 0 ? rig::kBigStepForward : rig::kBigStepBackward);
    // One stride is one lap of the leap's loop.
    if ((leaping && anim.StatePhase(0) >= 1.0f) || (!leaping && keyLeapT > kKeyLeapWait)) keyLeap = Vec2(0.0f);
    return keyLeap == Vec2(0.0f);
}

void TouchScript::Move() {
    Boxer& human = bout->Human();
    // A held stick takes precedence and skips `KeyLeapOver`, so the wait of a pending key leap
    // stands still until the stick is released.
    const bool keyLeaping = !stick->IsHeld() && !KeyLeapOver();
    const Vec2 direction = keyLeaping ? keyLeap : stick->Direction();
    pointing = ReadStick(direction);
    // The flags are set afresh each frame, so the steps are stopped before the early return for an
    // attack.
    ResetMovement();
    human.anim.SetBool(rig::kInjured, bout->ControllerScript->NoPunchesKnockedOn);

    const bool attacking = human.Attack() != kNoAttack;
    // An attack restarts the count, so a light push held through it must last the whole delay
    // again.
    DelayT = stick->IsHeld() && !attacking ? DelayT + Time().Delta() : 0.0f;
    if (attacking) return;

    if (keyLeaping) {
        if (human.health.energy > kLeapEnergy) Leap(direction);
    } else if (!stick->IsHeld()) {
        StickWays keys = arrows;
        // Only the arrow keys are held to this distance; the stick's steps and the leaps do not
        // pass through this check.
        keys.right = keys.right && human.facing.Distance >= kToeToToe;
        Step(keys);
    } else if (stick->Deflection() < kFullPush) {
        if (DelayT > kStepDelay) Step(pointing);
    } else if (human.health.energy > kLeapEnergy) {
        Leap(direction);
    } else {
        Step(pointing);
    }
}

void TouchScript::Step(StickWays ways) {
    Animator& anim = bout->Human().anim;
    anim.SetBool(rig::kStepForward, ways.right);
    // A hurt fighter staggers back by itself.
    anim.SetBool(rig::kStepBackward, ways.left && !bout->ControllerScript->NoPunchesKnockedOn);
    anim.SetBool(rig::kStepLeft, ways.up);
    anim.SetBool(rig::kStepRight, ways.down);
}

// Relies on `pointing` having been read from the same direction. A push at 45 degrees forward and
// up sets both the forward leap and the step to the left.
void TouchScript::Leap(Vec2 direction) {
    const bool back = PullsStraightBack(direction);
    const bool small = TutorialBool && No_BigSwipeBool;
    Step({.left = back && small, .right = pointing.right && small, .up = pointing.up, .down = pointing.down});
    // Outside the tutorial, `NoPunchesKnockedOn` rules out leaps in both directions; in the
    // tutorial it does not.
    if (!small && (TutorialBool || !bout->ControllerScript->NoPunchesKnockedOn)) {
        bout->Human().anim.SetBool(rig::kBigStepBackward, back);
        bout->Human().anim.SetBool(rig::kBigStepForward, pointing.right);
    }
    // A pull that is held reports again on each frame that gets here, not once per leap.
    if (!TutorialBool || !back) return;
    if (small)
        bout->totorialS->RecieveResult_Moevemnt_Backward_1();
    else
        bout->totorialS->RecieveResult_Moevemnt_Backward_1_BIG();
}

void TouchScript::ReadGestures() {
    const Input& input = Service<Input>();
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began && !Service<Ui>().Took(touch.finger)) strokes.push_back(touch.finger);
        // The finger is removed before the mode is checked, so a stroke that ends in button mode
        // does not linger in the list.
        if (!touch.IsOver() || !strokes.Remove(touch.finger)) continue;
        if (touch.phase == TouchPhase::Canceled || !touchEnabled) continue;
        if (const auto gesture = RecogniseGesture({touch.start, touch.position}, input.ScreenSize(), TutorialBool))
            Punches(*gesture);
    }
}

void TouchScript::Punches(Gesture gesture) {
    if (!Enabled() || No_Tutorial_Punches || Time().Scale() == 0) return;
    // The gesture's value is the index, so a new gesture needs its row at the same position.
    const GestureUse& use = kGestureUses[static_cast<int>(gesture)];
    const HealthScript& health = bout->Human().health;
    // The tutorial asks only for some energy instead of stamina, and the lesson below is reported
    // even when no punch was thrown.
    if (TutorialBool ? health.energy > 0 : health.HasStamina()) (*bout->ControllerScript.*use.punch)();
    if (TutorialBool) (*bout->totorialS.*use.lesson)();
}

void TouchScript::Punches_Button() {
    // Up and down come before the sides, so a stick pointing up and right throws the upward punch.
    if (pointing.down) return Punches(Gesture::SwipeDown);
    if (pointing.up) return Punches(Gesture::SwipeUp);
    Punches(pointing.left || pointing.right ? Gesture::SwipeRight : Gesture::Tap);
}

}  // namespace game
