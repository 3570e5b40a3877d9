/*
 * Steps a state machine and turns the result into movement of the object, calls to components, a
 * pose of the bones and values of curves. `AnimationSystem::Animate` runs `Advance` on each
 * enabled animator, which steps the machine, moves the object, makes the due calls and shows the
 * pose, in that order. Machine and rig are made together on first use, and again when the
 * controller has changed. Calls and curves can alter the very animator that runs them, so the code
 * that sets them off holds shared pointers to what it still needs.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/rig.h"
#include "engine/animation/state_machine.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// A number from 0 to 1 that differs between places, and leaves the world's random source alone.
float ScatterAt(Vec3 position) {
    // Taking off the floor leaves a fraction for negative sums too: -2.3 gives 0.7. The same place
    // gives the same number every time.
    const float mixed = glm::dot(position, Vec3(12.9898f, 37.719f, 78.233f));
    return mixed - std::floor(mixed);
}

}  // namespace

RC_COMPONENT(Animator) {
    RC_OPTIONAL(controller, target);
    RC_FIELDS(speed, applyRootMotion, unscaledTime);
    RC_OPERATIONS(Rebind, SetLayerWeight, SetParameter, Parameter, States);
    // These three go by another name in content than the member that takes the call, so the name
    // is given by hand.
    declare.Operation<&Animator::PlayState>("Play");
    declare.Operation<&Animator::Raise>("SetTrigger");
    declare.Operation<&Animator::Lower>("ResetTrigger");
}

// The getters come here too, which is why `machine` and `rig` are mutable. Without a controller
// the machine is built on a null one and kept, so parameters can be set before there is anything
// to play.
StateMachine& Animator::Machine() const {
    // Comparing controllers catches a direct write to the field, which passes through no setter.
    // The rig is renewed along with the machine, so the two never come from different times.
    if (!machine || machine->Controller() != controller) {
        machine = std::make_shared<StateMachine>(controller);
        rig = std::make_shared<Rig>(Owner());
    }
    return *machine;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    Machine().Set(parameter, value);
}

float Animator::GetFloat(std::string_view parameter) const {
    return Machine().Get(parameter);
}

void Animator::Play(std::string_view state) {
    // Layers that lack the state refuse it, and the first to accept ends the search. The warning
    // is reached only if all refuse.
    for (std::size_t layer = 0; layer < Machine().Layers().size(); ++layer)
        if (Machine().Play(layer, state)) return;
    LogWarning("{} has no animation state \"{}\"", Owner().Path(), state);
}

void Animator::PlayInLayer(std::string_view state, int layer) {
    if (!Machine().Play(layer, state))
        LogWarning("{} has no animation state \"{}\" in layer {}", Owner().Path(), state, layer);
}

bool Animator::HasState(std::string_view state) const {
    // Asks the controller, so that the question alone does not build a machine.
    return controller && controller->HasState(state);
}

std::string_view Animator::StateName(int layer) const {
    const auto& layers = Machine().Layers();
    // The last playback of a layer is the newest one, which is the state being faded in during a
    // blend. The signed size lets a negative layer fail the test instead of wrapping round.
    return layer >= 0 && layer < std::ssize(layers) ? layers[layer].playing.back().state->name : std::string_view();
}

float Animator::StatePhase(int layer) const {
    const auto& layers = Machine().Layers();
    return layer >= 0 && layer < std::ssize(layers) ? layers[layer].playing.back().phase : 0.0f;
}

std::string Animator::States() const {
    std::string names;
    for (const StateMachine::Layer& layer : Machine().Layers())
        names += (names.empty() ? "" : ", ") + layer.playing.back().state->name;
    return names;
}

void Animator::SetLayerWeight(int layer, float weight) {
    Machine().SetWeight(layer, weight);
}

float Animator::GetLayerWeight(int layer) const {
    const auto& layers = Machine().Layers();
    return layer >= 0 && layer < std::ssize(layers) ? layers[layer].weight : 0.0f;
}

void Animator::Rebind() {
    // The argument is taken by value, so this copy keeps the controller alive while the member is
    // replaced.
    SetController(controller);
}

void Animator::SetController(std::string_view name) {
    // Loaded before anything is changed, so an unknown name leaves the present machine as it was.
    Asset<AnimatorController> loaded = Service<Resources>().Load<AnimatorController>(name);
    if (!loaded) Fail("no state machine \"{}\"", name);
    SetController(std::move(loaded));
}

void Animator::SetController(Asset<AnimatorController> replacement) {
    // The old states must be left while their machine and controller are still in place, because
    // the calls come from them.
    LeaveStates();
    controller = std::move(replacement);
    // Dropped even if the controller is the same one, or `Rebind` would find nothing to renew.
    // `ShowPose` then builds the new machine and shows its first pose without waiting for a frame.
    machine.reset();
    ShowPose();
}

/// Lets the states that are cut off undo what they began.
void Animator::LeaveStates() {
    if (!machine) return;
    machine->Restart();
    // Made at once, since `SetController` drops this machine next.
    MakeDueCalls();
}

void Animator::SetLookAt(Vec3 position, float weight) {
    lookPosition = position;
    lookWeight = Clamp01(weight);
}

void Animator::Advance(float seconds) {
    if (!controller) return;
    Object& owner = Owner();
    const Vec3 position = owner.Position();
    StateMachine::Surroundings surroundings{.scatter = ScatterAt(position)};
    // Dividing by the scale turns metres into the object's own units: a target 3 m away with a
    // `standOff` of 0.5 and a scale of 2 gives 1.25. Closer than `standOff`, the result is
    // negative.
    if (target)
        surroundings.targetDistance = (glm::distance(position, target->Position()) - standOff) / owner.Scale().z;

    const Vec3 motion = Machine().Step(seconds, surroundings);
    // `motion` is in the object's own space, and `ToWorld` makes it the new position, not an
    // offset. It is applied before the calls, so they find the object already moved.
    if (applyRootMotion && motion != Vec3(0.0f)) owner.SetPosition(owner.ToWorld(motion));
    // Before the pose, so that a state started by a call shows in this same frame.
    MakeDueCalls();
    ShowPose();
}

void Animator::MakeDueCalls() {
    // A call may replace the machine, and with it the controller that the remaining calls belong to.
    const std::shared_ptr<StateMachine> caller = machine;
    for (const StateMachine::Call* call : caller->TakeDueCalls()) {
        // A call for the target is dropped when there is none.
        const Object* receiver = call->onTarget ? target.Get() : &Owner();
        // Every component that declares the operation gets the call, not just the first. The size
        // is read anew each round because a call may add components.
        for (std::size_t index = 0; receiver && index < receiver->Components().size(); ++index) {
            Component& component = *receiver->Components()[index];
            if (const OperationInfo* operation = component.DeclaredType().FindOperation(call->name))
                GetWorld().Guard(component, [&] { operation->Call(component, call->arguments); });
        }
    }
}

void Animator::ShowPose() {
    // `Machine()` also ensures that `rig` exists. With no pose the bones are left alone, but the
    // curves below are still played.
    if (const std::optional<Pose> pose = Machine().Evaluate()) {
        rig->Show(*controller->skeleton, *pose);
        // Bend, lift and look correct the bones that `Show` has just posed, so they must follow
        // it.
        if (bend != 0.0f) rig->Bend(*controller->skeleton, Owner().Right(), bend);
        if (armLift[0] != 0.0f) rig->Lift(*controller->skeleton, "LeftArm", "LeftHand", armLift[0]);
        if (armLift[1] != 0.0f) rig->Lift(*controller->skeleton, "RightArm", "RightHand", armLift[1]);
        if (lookWeight > 0.0f) rig->Look(*controller->skeleton, lookPosition, lookWeight);
    }

    struct Sample {
        const Curve* curve;
        float time;
        float share;
    };
    // Gathered first, because a curve that shows or hides an object can set off any change to this animator.
    std::vector<Sample> samples;
    for (const StateMachine::Layer& layer : machine->Layers()) {
        for (const StateMachine::Playback& playback : layer.playing) {
            // A loop counts its laps in the phase, so 2.25 is a quarter into the third lap and
            // becomes 0.25. In a state of 2 seconds the curves are then read at 0.5 s. A playback
            // with a share of 0.4 in a layer of weight 0.5 counts for 0.2.
            const float phase = playback.state->loops ? std::fmod(playback.phase, 1.0f) : playback.phase;
            for (const Curve& curve : playback.state->curves)
                samples.push_back({&curve, phase * playback.Seconds(), playback.Share() * layer.weight});
        }
    }
    if (samples.empty()) return;
    // The samples point into the controller that the machine holds. A curve that sets off
    // `SetController` would otherwise take them away in the middle of the loop.
    const auto [keptMachine, keptRig] = std::pair(machine, rig);
    for (const auto& [curve, time, share] : samples) keptRig->Show(*curve, time, share);
}

void Animator::OnEnable() {
    Service<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    // The object is still active when only the component was disabled, and then the machine keeps
    // its place.
    if (!Owner().Active() && machine) machine->Restart();
}

void AnimationSystem::Add(Animator& animator) {
    // `OnDisable` takes nothing off the list, so an animator hidden and shown again between two
    // frames is still on it. A second entry would advance it twice a frame.
    if (std::ranges::find(animators, &animator, &Handle<Animator>::Get) == animators.end())
        animators.push_back(animator);
}

void AnimationSystem::Animate() {
    std::erase_if(animators,
                  [](const Handle<Animator>& animator) { return !animator || !animator->ActiveAndEnabled(); });
    // Events may show objects, which lengthens the list.
    for (std::size_t index = 0; index < animators.size(); ++index) {
        Animator& animator = *animators[index];
        // An animator earlier in the list may have disabled this one since the list was cleared.
        if (!animator.ActiveAndEnabled()) continue;
        // `speed` is applied here and not in `Advance`, whose callers give the exact time to play.
        const float seconds = animator.unscaledTime ? world.Time().RealDelta() : world.Time().Delta();
        world.Guard(animator, [&] { animator.Advance(seconds * animator.speed); });
    }
}

}  // namespace engine
