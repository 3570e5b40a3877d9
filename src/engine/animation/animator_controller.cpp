/*
 * Turns a YAML description of a state machine into the index-based tables that AnimatorController
 * holds. Loading fetches the file and hands it to a short-lived Reader, which fills the controller
 * it was given in a fixed order: parameters first, then each layer's states, then that layer's
 * transitions, then its bone mask. The order matters because each step looks up by name what the
 * earlier ones stored, and the mask also needs the skeleton that the first loaded clip supplies.
 * The free functions above the Reader parse calls, moments and events and keep no state of their
 * own. Faults are reported through the node where they were found, so that the message can point
 * at its place.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <limits>

#include "engine/core/resources.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using Call = AnimatorController::Call;
using State = AnimatorController::State;

// Used for transitions that name no fade of their own, and only when the state being left has a
// clip; see FadeAfter.
constexpr float kDefaultFade = 0.15f;
constexpr std::string_view kTargetPrefix = "target.";

std::string FileOf(std::string_view machine) {
    return fmt::format("animators/{}.yaml", machine);
}

/// `node` with `value` in place of every "$".
Node Filled(const Node& node, const std::string& value) {
    // Text without a "$" is returned as it stands, so only changed scalars are rebuilt. The second
    // argument of the Make functions is the node that the new one stands in for.
    if (node.IsScalar())
        return Contains(node.Text(), "$") ? Node::MakeText(ReplaceAll(node.Text(), "$", value), node) : node;
    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.Items()) items.push_back(Filled(item, value));
        return Node::MakeList(std::move(items), node);
    }
    std::vector<Node::Entry> entries;
    // Only values are filled in. The keys of a map stay as written, and Expanded fills a state's
    // name separately.
    for (const auto& [key, entry] : node.Entries()) entries.push_back({key, Filled(entry, value)});
    return node.IsMap() ? Node::MakeMap(std::move(entries), node) : node;
}

/// "Operation", "Operation: ARG" or "Operation: [ARG, ARG]".
Call ReadCall(const Node& node) {
    // For a bare "Operation" the node itself is the operation; the map form replaces it with its
    // single key below. "target.Hit: [3]" becomes the operation "target.Hit" with the name "Hit",
    // onTarget set and one argument.
    Call call{.operation = node};
    if (node.IsMap()) {
        if (node.Entries().size() != 1) node.Fail("expected one operation");
        const auto& [operation, arguments] = node.Entries().front();
        call.operation = operation;
        // A lone argument counts as a list of one, so "Operation: ARG" needs no case of its own.
        call.arguments.assign(arguments.Items().begin(), arguments.Items().end());
    }
    call.name = call.operation.Text();
    call.onTarget = call.name.starts_with(kTargetPrefix);
    // Only the name loses the prefix; the operation node keeps the full text.
    if (call.onTarget) call.name.erase(0, kTargetPrefix.size());
    return call;
}

std::vector<Call> ReadCalls(const Node& list) {
    std::vector<Call> calls;
    for (const Node& item : list.Items()) calls.push_back(ReadCall(item));
    return calls;
}

/// The markers that `moment` names. A number stands for that many seconds, and "end" for the end of the state.
std::vector<ClipMarker> Moments(const State& state, const Node& moment) {
    // Phases are fractions of the state's length, so the end is 1 whatever the length.
    if (moment.Text() == "end") return {{.phase = 1.0f}};
    if (const auto seconds = ParseReal(moment.Text())) {
        // With several takes the first one's length is used, whatever the blend. The state's speed
        // plays no part. A state without a clip must have its seconds set before this is called.
        const float length = state.clip ? state.clip->takes.front().seconds : state.seconds;
        if (length <= 0.0f) moment.Fail("the state has no length");
        // At 0.5 in a state of 2 seconds the phase is 0.25. The result is not clamped: 3 seconds
        // in the same state give 1.5, which lies in the second lap of a loop.
        return {{.phase = static_cast<float>(*seconds) / length}};
    }
    std::vector<ClipMarker> found;
    // A "?" after the name makes the marker optional. Without one, find returns npos and substr
    // keeps the whole text.
    const std::string_view name = std::string_view(moment.Text()).substr(0, moment.Text().find('?'));
    if (state.clip)
        std::ranges::copy_if(state.clip->markers, std::back_inserter(found),
                             [&](const ClipMarker& marker) { return marker.name == name; });
    // The two texts are equal only when there was no "?". So "step" fails if the clip lacks it,
    // while "step?" gives an empty list.
    if (found.empty() && name == moment.Text())
        moment.Fail("the clip of \"{}\" has no marker \"{}\"", state.name, name);
    return found;
}

// Reduces a moment to one phase. "always" is a phase that is never reached, a missing setting or
// an absent optional marker gives 0, and of several markers with the same name the last in the
// clip's list counts.
float LastPhase(const State& state, const Node& moment) {
    if (moment.Text() == "always") return std::numeric_limits<float>::infinity();
    const std::vector<ClipMarker> markers = moment ? Moments(state, moment) : std::vector<ClipMarker>();
    return markers.empty() ? 0.0f : markers.back().phase;
}

/// An argument written "marker" stands for the value that the clip's marker carries.
Call WithMarkerValue(Call call, const ClipMarker& marker) {
    // The call was passed by value, so each marker fills in its own copy and the next marker still
    // finds the word "marker" to replace.
    for (Node& argument : call.arguments)
        if (argument.Text() == "marker") argument = Node::MakeText(marker.value, argument);
    return call;
}

void ReadEvents(State& state, const Node& events) {
    for (const auto& [moment, calls] : events.Entries()) {
        // One event is made for each pairing of a marker and a call: a marker that occurs twice,
        // with three calls, gives six events.
        for (const ClipMarker& marker : Moments(state, moment))
            for (const Call& call : ReadCalls(calls))
                state.events.push_back({marker.phase, WithMarkerValue(call, marker)});
    }
    // The sort is stable, so calls at the same phase keep the order in which the file lists them.
    std::ranges::stable_sort(state.events, {}, &AnimatorController::Event::phase);
}

}  // namespace

// Lives only as long as the controller's constructor runs, and writes straight into the
// controller.
class AnimatorController::Reader {
public:
    Reader(AnimatorController& machine, Resources& resources) : machine(machine), resources(resources) {}

    void Read(const Node& file) {
        file.AllowOnly({"like", "parameters", "kinds", "layers", "states"});
        // Replaced when Read goes on to a base file, so the states of that file are merged with
        // the kinds written beside them.
        kinds = file["kinds"];
        // Read before the base file's parameters. ReadParameter skips names it already has, so a
        // value here overrides the base: "pace: 2" here wins over "pace: 1" there.
        for (const auto& [name, value] : file["parameters"].Entries()) ReadParameter(name, value);
        if (const Node like = file["like"]) {
            const Node other = resources.Yaml(FileOf(like.Text()));
            // A base may not have a base itself, which limits the recursion below to one step.
            if (!other || other.Has("like")) like.Fail("no state machine \"{}\" to build on", like.Text());
            return Read(other);
        }
        // States at the top of the file form the first layer. The keys allowed there include
        // neither weight nor bones, so this layer has weight 1 and moves every bone.
        if (file.Has("states")) ReadLayer(file);
        for (const Node& layer : file["layers"].Items()) {
            layer.AllowOnly({"weight", "bones", "states"});
            ReadLayer(layer);
        }
        // Past this check a machine read from a file has at least one layer, and ReadLayer sees to
        // it that each layer has at least one state.
        if (machine.layers.empty()) file.Fail("a state machine needs states");
    }

private:
    void ReadParameter(const Node& name, const Node& value) {
        // The first declaration of a name wins, which is how a file overrides its base.
        if (machine.FindParameter(name.Text()) != kNone) return;
        Parameter parameter;
        // A map such as "{fixed: 2}" gives a constant. Otherwise "true" starts at 1, a number
        // starts at itself, and "false" keeps the default of 0, since flags are stored as numbers
        // too.
        if (value.IsMap())
            parameter = {Parameter::Kind::Fixed, value.Required("fixed").As<float>()};
        else if (value.Text() == "trigger")
            parameter.kind = Parameter::Kind::Trigger;
        else if (value.Text() == "pulse")
            parameter.kind = Parameter::Kind::Pulse;
        else if (value.Text() != "false")
            parameter.initial = value.Text() == "true" ? 1.0f : value.As<float>();
        // The size before the push is the index of the new parameter, so these two lines must keep
        // their order.
        machine.parameterIndices.emplace(name.Text(), machine.parameters.size());
        machine.parameters.push_back(parameter);
    }

    int ParameterNamed(std::string_view name, const Node& place) const {
        const int index = machine.FindParameter(name);
        if (index == kNone) place.Fail("no parameter \"{}\"", name);
        return index;
    }

    // A setting that is left out gives kNone, but a name that matches no parameter fails.
    int OptionalParameter(const Node& name) const { return name ? ParameterNamed(name.Text(), name) : kNone; }

    void ReadLayer(const Node& node) {
        Layer layer{.weight = node.Get("weight", 1.0f)};
        // Works on the expanded list from here on, so that a position in it is also the state's
        // index in the layer.
        const std::vector<Node::Entry> states = Expanded(node.Required("states"));
        for (const auto& [name, description] : states) {
            // The check runs after expansion, so it also catches a repeated state whose name lacks
            // the "$" and would come out the same for each value.
            if (layer.FindState(name.Text()) != kNone) name.Fail("two states are named \"{}\"", name.Text());
            layer.states.push_back(ReadState(name, description));
        }
        if (states.empty()) node.Fail("a layer needs states");
        // A second pass, because a transition may name a state further down the list. Both lists
        // have the same order, so the running index finds the state that belongs to each node.
        for (int index = 0; const Node::Entry& state : states) ReadTransitions(layer, index++, state.value);
        // Comes after the states because their clips may be the first to supply the skeleton that
        // bone names are looked up in.
        if (node.Has("bones")) layer.mask = ReadMask(node["bones"]);
        machine.layers.push_back(std::move(layer));
    }

    /// A layer's states with their kinds merged in, and one for each value of a repeated state.
    std::vector<Node::Entry> Expanded(const Node& states) const {
        std::vector<Node::Entry> expanded;
        for (const auto& [name, written] : states.Entries()) {
            // Kinds are merged first, so a state can also take its "for" list from its kind.
            const Node state = WithKind(written);
            if (!state.Has("for")) expanded.push_back({name, state});
            // A state "Turn$" with "for: [Left, Right]" becomes TurnLeft and TurnRight, with the
            // "$" in its settings' values replaced as well. A state without "for" has no items
            // here and was added above.
            for (const Node& value : state["for"].Items())
                expanded.push_back({Filled(name, value.Text()), Filled(state, value.Text())});
        }
        return expanded;
    }

    /// A state's own settings replace those of the kind that it is `like`. A lone name is its clip.
    Node WithKind(const Node& state) const {
        // Writing "Idle: idle_clip" thus means the same as "Idle: {clip: idle_clip}".
        if (state.IsScalar()) return Node::MakeMap({{Node::MakeText("clip", state), state}}, state);
        std::vector<Node::Entry> entries(state.Entries().begin(), state.Entries().end());
        if (const Node like = state["like"]) {
            if (!kinds.Has(like.Text())) like.Fail("no kind \"{}\"", like.Text());
            // Recursive, so a kind can be like another kind; the nearer setting wins at each step.
            const Node kind = WithKind(kinds[like.Text()]);
            // Settings are replaced whole and not merged: a state with its own "events" gets none
            // of its kind's events. The state's own "like" also keeps the kind's from being
            // copied.
            std::ranges::copy_if(kind.Entries(), std::back_inserter(entries),
                                 [&](const Node::Entry& entry) { return !state.Has(entry.Name()); });
        }
        return Node::MakeMap(std::move(entries), state);
    }

    State ReadState(const Node& name, const Node& node) {
        node.AllowOnly({"like",  "for",  "clip",  "curves", "seconds", "loop",  "additive", "scatter",
                        "speed", "rate", "blend", "homing", "when",    "again", "fade",     "hold",
                        "sets",  "to",   "next",  "enter",  "exit",    "events"});
        State state{.name = name.Text(), .clip = ReadClipName(node["clip"])};
        // Without an explicit length a state lasts as long as its longest curve: last keys at 0.5
        // and 2 seconds give 2.
        for (const auto& [property, keys] : node["curves"].Entries())
            state.seconds = std::max(state.seconds, state.curves.emplace_back(property, keys).Seconds());
        // The length has to be settled before homing, hold and events are read, as Moments divides
        // by it when a state has no clip.
        state.seconds = node.Get("seconds", state.seconds);
        // A clip decides for itself whether it loops; the "loop" setting is read only for states
        // without one.
        state.loops = state.clip ? state.clip->loops : node.Get("loop", false);
        state.additive = node.Get("additive", false);
        state.scatter = node.Get("scatter", false);
        state.speed = node.Get("speed", 1.0f);
        state.fade = node.Get("fade", 0.0f);
        state.rate = OptionalParameter(node["rate"]);
        state.blend = OptionalParameter(node["blend"]);
        // Left unset when the setting is absent, so that no homing differs from homing up to phase
        // 0.
        if (node.Has("homing")) state.homing = LastPhase(state, node["homing"]);
        if (state.homing && !state.clip) node.Fail("homing needs a clip");
        state.hold = LastPhase(state, node["hold"]);
        state.again = node.Get("again", false);
        for (const Node& flag : node["sets"].Items()) state.sets.push_back(OptionalParameter(flag));
        state.onEnter = ReadCalls(node["enter"]);
        state.onExit = ReadCalls(node["exit"]);
        ReadEvents(state, node["events"]);
        return state;
    }

    Asset<Clip> ReadClipName(const Node& name) {
        if (!name) return nullptr;
        Asset<Clip> clip = resources.Load<Clip>(name.Text());
        if (!clip) name.Fail("no clip \"{}\"", name.Text());
        // The first clip loaded, in whichever layer, sets the skeleton for the whole machine.
        if (!machine.skeleton) machine.skeleton = clip;
        // Names and order must both match, because poses and masks address bones by index alone.
        if (clip->bones != machine.skeleton->bones) name.Fail("\"{}\" is made for another skeleton", name.Text());
        return clip;
    }

    // Runs once all states of the layer exist. It fills the state's own exits and adds its entries
    // to the list that the whole layer shares.
    void ReadTransitions(Layer& layer, int index, const Node& node) const {
        const auto stateNamed = [&](const Node& name) {
            const int found = layer.FindState(name.Text());
            if (found == kNone) name.Fail("no state \"{}\" in this layer", name.Text());
            return found;
        };
        State& state = layer.states[index];
        // Each item becomes an entry of its own, so the items are alternatives, while the tests
        // within one item are joined. Entries line up in the order of the states, which gives
        // earlier states precedence.
        for (const Node& when : node["when"].Items())
            layer.entries.push_back({.state = index, .conditions = ReadConditions(when), .fade = state.fade});
        for (const Node& exit : node["to"].Items()) {
            exit.AllowOnly({"state", "when", "after", "fade", "run"});
            // Markers and seconds in "after" are measured on the state being left, not on the one
            // being entered.
            state.transitions.push_back({stateNamed(exit.Required("state")), ReadConditions(exit["when"]),
                                         LastPhase(state, exit["after"]), exit.Get("fade", FadeAfter(state)),
                                         ReadCalls(exit["run"])});
        }
        // Has no conditions and waits for phase 1, the end of the state. It is added behind the
        // "to" transitions.
        if (node.Has("next"))
            state.transitions.push_back({.state = stateNamed(node["next"]), .after = 1.0f, .fade = FadeAfter(state)});
    }

    static float FadeAfter(const State& state) { return state.clip ? kDefaultFade : 0.0f; }

    /// Tests joined by "and": "Flag", "not Flag", or a parameter, one of == != > <, and a number.
    std::vector<Condition> ReadConditions(const Node& node) const {
        using enum Condition::Test;
        static const std::map<std::string_view, Condition::Test> kTests{
            {"==", Equal}, {"!=", NotEqual}, {">", Greater}, {"<", Less}};

        std::vector<Condition> conditions;
        // No text means no tests, so a transition without "when" carries an empty list.
        if (!node) return conditions;
        // Joins the tests with a single character so that Split can part them. "Speed > 2 and not
        // Armed" gives Speed Greater 2 and Armed Equal 0. The words of a test must be separated by
        // spaces, as "Speed>2" would be looked up as one parameter name.
        for (const std::string& test : Split(ReplaceAll(node.Text(), " and ", "&"), '&')) {
            const std::vector<std::string> words = Split(test, ' ');
            if (words.size() == 1)
                conditions.push_back({ParameterNamed(words[0], node), NotEqual, 0.0f});
            else if (words.size() == 2 && words[0] == "not")
                conditions.push_back({ParameterNamed(words[1], node), Equal, 0.0f});
            else if (words.size() == 3 && kTests.contains(words[1]))
                conditions.push_back(
                    {ParameterNamed(words[0], node), kTests.at(words[1]), Node::MakeText(words[2], node).As<float>()});
            else
                node.Fail("cannot read the condition \"{}\"", test);
        }
        return conditions;
    }

    /// A bone may be named by the end of its name.
    BoneMask ReadMask(const Node& names) const {
        if (!machine.skeleton) names.Fail("a mask needs a clip");
        const std::vector<std::string>& bones = machine.skeleton->bones;
        // Starts with no bones and gains the listed ones, whereas a layer without "bones" keeps
        // the default of all.
        BoneMask mask;
        for (const Node& name : names.Items()) {
            // The first match in skeleton order wins, so a short ending such as "Arm" may pick
            // "LeftArm" when that comes first.
            const auto bone =
                std::ranges::find_if(bones, [&](const auto& full) { return full.ends_with(name.Text()); });
            if (bone == bones.end()) name.Fail("no bone \"{}\"", name.Text());
            // The bit's position is the bone's index, which is how Pose::BlendTowards reads the
            // mask.
            mask.set(bone - bones.begin());
        }
        return mask;
    }

    AnimatorController& machine;
    Resources& resources;
    Node kinds;
};

AnimatorController::AnimatorController(const Node& file, Resources& resources) {
    Reader(*this, resources).Read(file);
}

Asset<AnimatorController> AnimatorController::Load(Resources& resources, std::string_view name) {
    const Node file = resources.Yaml(FileOf(name));
    // A missing file gives null, while a file with a fault throws from the constructor.
    return file ? std::make_shared<AnimatorController>(file, resources) : nullptr;
}

int AnimatorController::FindParameter(std::string_view name) const {
    // The map's transparent hash and comparison allow a lookup by string_view without building a
    // string.
    const auto found = parameterIndices.find(name);
    return found == parameterIndices.end() ? kNone : found->second;
}

bool AnimatorController::HasState(std::string_view name) const {
    return std::ranges::any_of(layers, [&](const Layer& layer) { return layer.FindState(name) != kNone; });
}

int AnimatorController::Layer::FindState(std::string_view name) const {
    // The position found is the index that transitions store, so states must not be reordered once
    // a layer has been read.
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? kNone : static_cast<int>(found - states.begin());
}

}  // namespace engine
