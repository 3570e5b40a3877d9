#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/curve.h"

namespace engine {

/// The state machine content/animators/NAME.yaml, checked and with every name turned into an index. It is shared and
/// never changes; a `StateMachine` runs it. docs/motion.md describes the file.
class AnimatorController {
public:
    /// Marks an index that is not set.
    static constexpr int kNone = -1;

    struct Parameter {
        enum class Kind {
            Value,
            /// Stays set until a transition uses it.
            Trigger,
            /// A trigger that every layer sees for one frame, whether or not it is used.
            Pulse,
            /// Keeps its value whatever is written to it.
            Fixed,
        };

        Kind kind = Kind::Value;
        float initial = 0.0f;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Greater, Less };

        int parameter;
        Test test;
        float value;
    };

    /// An operation, made on each component of the object that declares it.
    struct Call {
        Node operation;
        std::string name;
        std::vector<Node> arguments;
        bool onTarget = false;
    };

    struct Event {
        float phase;
        Call call;
    };

    struct Transition {
        int state = kNone;
        std::vector<Condition> conditions;
        /// Not before this phase of the state that is left.
        float after = 0.0f;
        float fade = 0.0f;
        std::vector<Call> calls;
    };

    struct State {
        std::string name;
        Asset<Clip> clip;
        std::vector<Curve> curves;
        /// Of a state without a clip.
        float seconds = 0.0f;
        bool loops = false;
        /// Adds the clip's change from its first frame to the layers below, instead of replacing them.
        bool additive = false;
        /// Starts at a phase that depends on where the object stands, so that a crowd is out of step.
        bool scatter = false;
        float speed = 1.0f;
        float fade = 0.0f;
        /// Parameters: the one that multiplies `speed`, and the one that mixes the clip's takes.
        int rate = kNone;
        int blend = kNone;
        /// Up to this phase the takes are mixed by the distance to the animator's target instead.
        std::optional<float> homing;
        /// The layer's entries cannot interrupt the state before this phase.
        float hold = 0.0f;
        /// Its entry may restart it.
        bool again = false;
        /// Parameters that are true while this state, or another that sets them, is current.
        std::vector<int> sets;
        std::vector<Transition> transitions;
        std::vector<Call> onEnter;
        std::vector<Call> onExit;
        /// In order of phase.
        std::vector<Event> events;
    };

    struct Layer {
        float weight = 1.0f;
        BoneMask mask = ~BoneMask();
        /// The first is the default.
        std::vector<State> states;
        /// Transitions from any state, in order of precedence.
        std::vector<Transition> entries;

        int FindState(std::string_view name) const;
    };

    /// An empty machine.
    AnimatorController() = default;
    /// Throws a `ContentError` at the first fault.
    AnimatorController(const Node& file, Resources& resources);
    static Asset<AnimatorController> Load(Resources& resources, std::string_view name);

    int FindParameter(std::string_view name) const;
    bool HasState(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    /// One of the clips, for the skeleton that all of them share; null when there is none.
    Asset<Clip> skeleton;

private:
    class Reader;

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, int, NameHash, std::equal_to<>> parameterIndices;
};

}  // namespace engine
