#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// To declare a field that holds one, include "engine/animation/animator_controller.h".
class AnimatorController;
class Rig;
class StateMachine;

/// Runs a state machine of content/animators on its object: poses the skeleton below it, writes the fields that curves
/// name, and calls operations of the object's components. docs/motion.md describes the files.
///
/// Hiding the object sends every layer back to its first state and keeps the parameters. Disabling the component only
/// freezes it. Everything may be called while it is hidden, disabled or without a controller.
class Animator : public Component {
public:
    /// A parameter that the machine does not declare is only remembered, and reads 0 until it is set.
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(std::string_view parameter, float value);
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    void ResetTrigger(std::string_view parameter) { SetBool(parameter, false); }
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0.0f; }
    int GetInteger(std::string_view parameter) const { return static_cast<int>(GetFloat(parameter)); }
    float GetFloat(std::string_view parameter) const;

    /// Starts the state from its beginning, in the first layer that has it. An unknown name is logged.
    void Play(std::string_view state);
    void PlayInLayer(std::string_view state, int layer);
    bool HasState(std::string_view state) const;

    /// A state is current from the moment it begins to fade in. A layer that does not exist is in the state "".
    std::string_view StateName(int layer = 0) const;
    bool IsInState(int layer, std::string_view state) const { return StateName(layer) == state; }
    /// How far the current state has played: 1 at its end, more in the later laps of a loop.
    float StatePhase(int layer = 0) const;

    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    /// Returns states, parameters and layer weights to their defaults, and finds the bones anew.
    void Rebind();
    /// Changes the machine and rebinds. An unknown name is a step error.
    void SetController(std::string_view name);
    void SetController(Asset<AnimatorController> replacement);
    const Asset<AnimatorController>& Controller() const { return controller; }

    /// Turns chest and head towards a point of the world, by a `weight` from 0 (off) to 1.
    void SetLookAt(Vec3 position, float weight);

    /// Plays `seconds` of animation at once, whatever `speed` is. The world does this every frame.
    void Advance(float seconds);

    float speed = 1.0f;
    /// Lets clips that travel move the object.
    bool applyRootMotion = false;
    /// Plays in real time, so that a widget goes on while the game is paused.
    bool unscaledTime = false;
    /// What homing states close in on, and who receives the calls written "target.Operation".
    Handle<Object> target;
    /// Metres short of the target that homing states aim at, as a blow does that meets a raised guard.
    float standOff = 0.0f;
    /// Degrees by which the spine below the chest bends forward over the pose, or back when negative.
    float bend = 0.0f;
    /// Metres by which the left and the right fist rise over the pose, each arm turning at the shoulder.
    std::array<float, 2> armLift{};

private:
    friend void Describe(Declaration<Animator>& declare);

    void OnEnable() override;
    void OnDisable() override;

    StateMachine& Machine() const;
    void LeaveStates();
    void MakeDueCalls();
    void ShowPose();

    // What content and the console call, with arguments of the types that they can read.
    void SetParameter(const std::string& parameter, float value) { SetFloat(parameter, value); }
    void Raise(const std::string& parameter) { SetTrigger(parameter); }
    void Lower(const std::string& parameter) { ResetTrigger(parameter); }
    float Parameter(const std::string& parameter) const { return GetFloat(parameter); }
    std::string States() const;
    void PlayState(const std::string& state) { Play(state); }

    Asset<AnimatorController> controller;
    /// Follows `controller`, which content and the console write directly.
    mutable std::shared_ptr<StateMachine> machine;
    mutable std::shared_ptr<Rig> rig;
    Vec3 lookPosition{0.0f};
    float lookWeight = 0.0f;
};

/// Advances the enabled animators. A system that must see the new poses asks for this service before it is itself made.
class AnimationSystem : public System {
public:
    explicit AnimationSystem(World& world) : world(world) {}

    void Add(Animator& animator);
    void Animate() override;

private:
    World& world;
    std::vector<Handle<Animator>> animators;
};

}  // namespace engine
