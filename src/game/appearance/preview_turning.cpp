/*
 * Lets the player turn a menu model by holding buttons, and varies a model's idle pose on a timer.
 * The turning script polls its buttons every frame, and each button asks the control on its own
 * object. The idle timer works separately, on the stand's model.
 */
#include "game/appearance/preview_turning.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/ui/control.h"
#include "game/fighter/fighter_stand.h"

namespace game {

RC_COMPONENT(RotationTouchDetection) {}

bool RotationTouchDetection::IsButtonPressed() const {
    const auto control = Owner().Get<engine::Control>();
    return control && control->IsHeld();
}

RC_COMPONENT(TouchRotationScript) {
    RC_FIELDS(objectToRotate);
    RC_OPTIONAL(rotationSpeed, RTD_Left, RTD_Right, RTD_Left2, RTD_Right2, RTD_Left_MP, RTD_Right_MP);
}

void TouchRotationScript::OnFrame() {
    float turn = 0.0f;
    const auto held = [](const Handle<RotationTouchDetection>& button) { return button && button->IsButtonPressed(); };
    for (const Handle<RotationTouchDetection>* left : {&RTD_Left, &RTD_Left2, &RTD_Left_MP})
        if (held(*left)) turn += 1.0f;
    for (const Handle<RotationTouchDetection>* right : {&RTD_Right, &RTD_Right2, &RTD_Right_MP})
        if (held(*right)) turn -= 1.0f;
    // A left and a right button held together cancel out to 0.
    if (turn == 0.0f || !objectToRotate) return;
    // Scaled by the frame's time: one left button at 90 degrees a second turns the model 1.8
    // degrees in 0.02 s.
    const float degrees = turn * rotationSpeed * Time().Delta();
    objectToRotate->SetLocalRotation(objectToRotate->LocalRotation() * AngleAxis(degrees, kUp));
}

RC_COMPONENT(Idle_Generator) {
    RC_OPERATIONS(IdleGenerator);
}

namespace {
constexpr float kIdlePeriod = 2.0f;
constexpr int kIdlePoses = 5;
}  // namespace

void Idle_Generator::OnStart() {
    Every(kIdlePeriod, kIdlePeriod, [this] { IdleGenerator(); });
}

void Idle_Generator::IdleGenerator() {
    const auto stand = Owner().Get<FighterStand>();
    // Looked up at each tick, so a model put on the stand later is found.
    const Handle<Object> model = stand ? stand->Model() : Handle<Object>{};
    const auto animator = model ? model->Get<engine::Animator>() : nullptr;
    // Integer division groups the draw by thousands: 3724 gives pose 3.
    if (animator) animator->SetInteger("IdleInt", Rng().Int(0, kIdlePoses * 1000) / 1000);
}

}  // namespace game
