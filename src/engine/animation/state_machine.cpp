/*
 * Plays the layers of a controller's state machine and turns them into motion, a pose and a queue
 * of calls. Step goes through the layers in order, takes at most one due transition in each, then
 * advances its playbacks and mixes their travel. Parameters are kept in `values` by index, and
 * conditions, flags, blends and rates read them there. Evaluate only reads the playbacks, so it
 * shows whatever the last Step, Play or Restart left. Calls are queued in `due` as pointers into
 * the controller and are not run here.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace engine {
namespace {

using Kind = AnimatorController::Parameter::Kind;

constexpr int kNone = AnimatorController::kNone;
/// How fast a homing state follows a target that moves, in metres a second.
constexpr float kHomingSpeed = 3.0f;

// A playback without a clip lets the pose below show through. An additive one adds only the change
// since the clip's own start, so at phase 0 it changes nothing.
Pose Over(const Pose& below, const StateMachine::Playback& playback) {
    const StateMachine::State& state = *playback.state;
    if (!state.clip) return below;
    if (!state.additive) return state.clip->Sample(playback.blend, playback.phase);
    Pose pose = below;
    pose.AddChange(state.clip->Sample(playback.blend, 0.0f), state.clip->Sample(playback.blend, playback.phase));
    return pose;
}

}  // namespace

float StateMachine::Playback::Seconds() const {
    return state->clip ? state->clip->Seconds(blend) : state->seconds;
}

StateMachine::StateMachine(Asset<AnimatorController> machine) : controller(std::move(machine)) {
    if (!controller) return;
    // `values` must be filled before Restart below, since entering a state raises flags and reads
    // its blend there. A pulse's index is the size of `values` just before its own value is added.
    for (const auto& parameter : controller->parameters) {
        if (parameter.kind == Kind::Pulse) pulses.push_back(static_cast<int>(values.size()));
        values.push_back(parameter.initial);
    }
    for (const auto& design : controller->layers) layers.push_back({&design, design.weight});
    Restart();
}

float StateMachine::Get(std::string_view parameter) const {
    if (const int index = controller ? controller->FindParameter(parameter) : kNone; index != kNone)
        return values[index];
    const auto found = undeclared.find(parameter);
    return found == undeclared.end() ? 0.0f : found->second;
}

// A name the controller does not declare is kept apart, where Get finds it again but no condition
// can see it. Setting a fixed parameter does nothing.
void StateMachine::Set(std::string_view parameter, float value) {
    const int index = controller ? controller->FindParameter(parameter) : kNone;
    if (index == kNone)
        undeclared[std::string(parameter)] = value;
    else if (controller->parameters[index].kind != Kind::Fixed)
        values[index] = value;
}

void StateMachine::SetWeight(std::size_t layer, float weight) {
    if (layer < layers.size()) layers[layer].weight = Clamp01(weight);
}

bool StateMachine::Play(std::size_t layer, std::string_view name) {
    const int index = layer < layers.size() ? layers[layer].design->FindState(name) : kNone;
    if (index == kNone) return false;
    const State& state = layers[layer].design->states[index];
    Enter(layers[layer], state, state.fade);
    return true;
}

void StateMachine::Restart() {
    // `fresh` stays set until the end of the next Step, so a Play before then cuts as well,
    // whatever its fade.
    fresh = true;
    for (Layer& layer : layers) Enter(layer, layer.design->states.front(), 0.0f);
}

Vec3 StateMachine::Step(float seconds, const Surroundings& surroundings) {
    Vec3 motion(0.0f);
    for (Layer& layer : layers) {
        // Taken before playing on, so that the new state already moves in this step.
        if (const Transition* transition = DueTransition(layer)) Take(layer, *transition);
        const State& state = *layer.playing.back().state;
        // A full-body clip replaces the motion of the layers below in proportion to its weight,
        // while additive ones add to it. With 2 m from below, 4 m of its own and a weight of 0.25,
        // the figure travels 2 * 0.75 + 4 * 0.25 = 2.5 m.
        if (state.clip && !state.additive && layer.design->mask[0]) motion *= 1.0f - layer.weight;
        motion += PlayOn(layer, seconds, surroundings) * layer.weight;
    }
    // Pulses are cleared after the last layer, so that one pulse can move several layers in the
    // same step.
    for (const int pulse : pulses) values[pulse] = 0.0f;
    fresh = false;
    return motion;
}

const StateMachine::Transition* StateMachine::DueTransition(const Layer& layer) const {
    const Playback& current = layer.playing.back();
    // Entries can interrupt any state, but not before its phase reaches `hold`. The phase of a
    // looping state is never wrapped, so 1.5 is halfway through its second lap.
    if (current.phase >= current.state->hold) {
        for (const Transition& entry : layer.design->entries) {
            if (!Satisfied(entry)) continue;
            // The first entry that applies decides, even if only to stay, or two would take turns every frame.
            const State& state = layer.design->states[entry.state];
            if (&state != current.state || state.again) return &entry;
            break;
        }
    }
    // Also reached when the deciding entry names the current state, which may then still leave by
    // a transition of its own.
    for (const Transition& transition : current.state->transitions)
        if (current.phase >= transition.after && Satisfied(transition)) return &transition;
    return nullptr;
}

bool StateMachine::Satisfied(const Transition& transition) const {
    // A transition without conditions is satisfied at once, so only its `after` or the state's
    // `hold` delays it.
    return std::ranges::all_of(transition.conditions, [&](const AnimatorController::Condition& condition) {
        using enum AnimatorController::Condition::Test;
        const float value = values[condition.parameter];
        switch (condition.test) {
            case Equal: return value == condition.value;
            case NotEqual: return value != condition.value;
            case Greater: return value > condition.value;
            case Less: return value < condition.value;
        }
        return false;
    });
}

void StateMachine::Take(Layer& layer, const Transition& transition) {
    // A trigger is used up by the first layer that takes it; the layers after it in this step read
    // 0.
    for (const auto& condition : transition.conditions)
        if (controller->parameters[condition.parameter].kind == Kind::Trigger) values[condition.parameter] = 0.0f;
    Queue(transition.calls);
    Enter(layer, layer.design->states[transition.state], transition.fade);
}

void StateMachine::Enter(Layer& layer, const State& state, float fade) {
    if (!layer.playing.empty()) {
        const Playback& left = layer.playing.back();
        // Flags are counts, not switches. If two layers are in states that set the same flag, it
        // stands at 2 and stays above zero until both have left.
        for (const int flag : left.state->sets) values[flag] -= 1.0f;
        // A state that was replaced before it ever played has queued no `onEnter`, so it gets no
        // `onExit` either.
        if (left.begun) Queue(left.state->onExit);
    }
    for (const int flag : state.sets) values[flag] += 1.0f;

    // A playback with no fade must start at full weight, because PlayOn divides by `fade` for
    // those below 1.
    const bool cut = fade <= 0.0f || fresh;
    if (cut) layer.playing.clear();
    layer.playing.push_back({.state = &state, .weight = cut ? 1.0f : 0.0f, .fade = fade});
    if (state.blend != kNone) layer.playing.back().blend = values[state.blend];
}

Vec3 StateMachine::PlayOn(Layer& layer, float seconds, const Surroundings& surroundings) {
    Vec3 motion(0.0f);
    for (Playback& playback : layer.playing) {
        const bool current = &playback == &layer.playing.back();
        if (playback.weight < 1.0f) playback.weight = std::min(1.0f, playback.weight + seconds / playback.fade);
        // The current state travels in full from its first frame, or a lunge would fall short.
        const Vec3 own = PlayOn(playback, seconds, current, surroundings);
        // Each playback covers the older ones by its weight, but the current one adds its whole
        // travel. At a weight of 0.25, 2 m from the older and 4 m of its own make 2 * 0.75 + 4 =
        // 5.5 m.
        motion = motion * (1.0f - playback.weight) + own * (current ? 1.0f : playback.weight);
    }
    while (layer.playing.size() > 1 && layer.playing[1].weight >= 1.0f) layer.playing.erase(layer.playing.begin());
    return motion;
}

Vec3 StateMachine::PlayOn(Playback& playback, float seconds, bool current, const Surroundings& surroundings) {
    const State& state = *playback.state;
    const bool starting = !playback.begun;
    if (state.blend != kNone) playback.blend = values[state.blend];
    // Must come before `begun` is set, since Home picks the take on the first call and only
    // adjusts it later.
    if (state.homing && current) Home(playback, seconds, surroundings.targetDistance);
    if (starting && state.scatter) {
        playback.phase = surroundings.scatter;
        // The travel up to the scattered phase counts as done, or the figure would jump by it in
        // the first frame.
        if (state.clip) playback.travelled = state.clip->Travel(playback.blend, playback.phase);
    }
    if (starting && current) Queue(state.onEnter);
    playback.begun = true;

    const float before = playback.phase;
    const float length = playback.Seconds();
    const float rate = std::max(0.0f, state.speed * (state.rate == kNone ? 1.0f : values[state.rate]));
    // A state without length is finished at once. The rate is never negative, so the phase cannot
    // run backwards.
    playback.phase = length > 0.0f ? before + seconds * rate / length : 1.0f;
    if (!state.loops) playback.phase = std::min(playback.phase, 1.0f);
    // QueueEvents leaves out its lower bound, so the first step begins a hair earlier to include
    // an event right at the starting phase.
    if (current) QueueEvents(state, starting ? std::nextafter(before, -1.0f) : before, playback.phase);

    if (!state.clip) return Vec3(0.0f);
    const Vec3 travelled = state.clip->Travel(playback.blend, playback.phase);
    // Travel is measured from the clip's start, so the step is the difference from the last total.
    // When homing shifts the blend, this also makes up for the ground already covered.
    return travelled - std::exchange(playback.travelled, travelled);
}

/// Each take is made for a target at the distance `blend`. One beyond the last take is not chased.
void StateMachine::Home(Playback& playback, float seconds, std::optional<float> distance) {
    // A homing state needs a clip with at least one take, and the last take must have the largest
    // `blend`.
    const std::vector<ClipTake>& takes = playback.state->clip->takes;
    if (!playback.begun) {
        playback.homing = distance && *distance <= takes.back().blend;
        playback.blend = playback.homing ? *distance : takes[takes.size() / 2].blend;
    } else if (playback.homing && distance && playback.phase < *playback.state->homing) {
        // The target's distance shrinks as the figure advances, while takes are measured from the
        // start. With 1.2 m left after 0.8 m travelled, the wanted take is the one for 2 m.
        const float fromStart = std::min(*distance + playback.travelled.z, takes.back().blend);
        playback.blend = MoveTowards(playback.blend, fromStart, kHomingSpeed * seconds);
    }
}

void StateMachine::QueueEvents(const State& state, float after, float upTo) {
    if (state.events.empty()) return;
    const float lastLap = state.loops ? std::floor(upTo) : 0.0f;
    // Phases count on over the laps, so each event is tried once per lap touched. From 0.9 to 1.2,
    // an event at 0.1 is missed in lap 0 but falls due in lap 1, at 1.1.
    for (float lap = std::clamp(std::floor(after), 0.0f, lastLap); lap <= lastLap; ++lap)
        for (const auto& [phase, call] : state.events)
            if (lap + phase > after && lap + phase <= upTo) due.push_back(&call);
}

void StateMachine::Queue(const std::vector<Call>& calls) {
    for (const Call& call : calls) due.push_back(&call);
}

std::optional<Pose> StateMachine::Evaluate() const {
    std::optional<Pose> pose;
    for (const Layer& layer : layers) {
        const auto moves = [](const Playback& playback) { return playback.state->clip != nullptr; };
        const auto first = std::ranges::find_if(layer.playing, moves);
        if (layer.weight <= 0.0f || first == layer.playing.end()) continue;
        // The first layer that shows needs something to blend over, and the start of its first
        // clip also fills what its mask leaves out.
        if (!pose) pose = first->state->clip->Sample(first->blend, 0.0f);

        // The oldest playback has nothing beneath it to fade from, so its share is not used. Later
        // ones blend over it in the order they were entered.
        Pose own = Over(*pose, layer.playing.front());
        for (const Playback& playback : layer.playing | std::views::drop(1))
            own.BlendTowards(Over(*pose, playback), playback.Share());
        pose->BlendTowards(own, layer.weight, layer.design->mask);
    }
    return pose;
}

}  // namespace engine
