#pragma once

#include <map>
#include <utility>

#include "engine/animation/animator_controller.h"

namespace engine {

/// A running controller: its parameters, and the states that play in each layer. It knows no objects; the calls that
/// fall due wait in a queue, so that they are free to change or replace the machine.
class StateMachine {
public:
    using Call = AnimatorController::Call;
    using State = AnimatorController::State;

    /// What the machine needs to know of the scene.
    struct Surroundings {
        /// In the figure's own scale.
        std::optional<float> targetDistance;
        /// From 0 to 1, for states that scatter.
        float scatter = 0.0f;
    };

    struct Playback {
        const State* state;
        /// From 0 to 1 while it fades in over the playbacks before it.
        float weight = 1.0f;
        float fade = 0.0f;
        float phase = 0.0f;
        float blend = 0.0f;
        bool begun = false;
        bool homing = false;
        Vec3 travelled{0.0f};

        float Seconds() const;
        /// The eased `weight`.
        float Share() const { return weight * weight * (3.0f - 2.0f * weight); }
    };

    struct Layer {
        const AnimatorController::Layer* design;
        float weight;
        /// Never empty. The last is the current state, and those before it are fading out.
        std::vector<Playback> playing;
    };

    /// A null controller makes a machine without layers.
    explicit StateMachine(Asset<AnimatorController> controller);

    const Asset<AnimatorController>& Controller() const { return controller; }
    const std::vector<Layer>& Layers() const { return layers; }

    float Get(std::string_view parameter) const;
    void Set(std::string_view parameter, float value);
    void SetWeight(std::size_t layer, float weight);

    /// False when the layer has no such state.
    bool Play(std::size_t layer, std::string_view state);
    /// Cuts every layer to its first state.
    void Restart();
    /// Takes the transitions that are due, plays on, and returns how far the figure travels in its own space.
    Vec3 Step(float seconds, const Surroundings& surroundings);
    /// Nothing while no clip plays.
    std::optional<Pose> Evaluate() const;

    /// The pointers last as long as the controller.
    std::vector<const Call*> TakeDueCalls() { return std::exchange(due, {}); }

private:
    using Transition = AnimatorController::Transition;

    const Transition* DueTransition(const Layer& layer) const;
    bool Satisfied(const Transition& transition) const;
    void Take(Layer& layer, const Transition& transition);
    void Enter(Layer& layer, const State& state, float fade);
    Vec3 PlayOn(Layer& layer, float seconds, const Surroundings& surroundings);
    Vec3 PlayOn(Playback& playback, float seconds, bool current, const Surroundings& surroundings);
    static void Home(Playback& playback, float seconds, std::optional<float> distance);
    void QueueEvents(const State& state, float after, float upTo);
    void Queue(const std::vector<Call>& calls);

    Asset<AnimatorController> controller;
    std::vector<float> values;
    std::map<std::string, float, std::less<>> undeclared;
    std::vector<int> pulses;
    std::vector<Layer> layers;
    std::vector<const Call*> due;
    /// Nothing has been shown since the restart, so there is nothing to fade from.
    bool fresh = true;
};

}  // namespace engine
