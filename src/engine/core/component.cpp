/*
 * Implements a component's timed work as coroutines handed to the world's scheduler. After, Every
 * and Tween each wrap their callback in a routine and pass it to Run, which ties it to this
 * component; CancelRoutines ends them together. Callbacks are moved into the routine, so they live
 * as long as it does.
 */
#include "engine/core/component.h"

#include "engine/core/life_cycle.h"
#include "engine/core/scheduler.h"

namespace engine {
namespace {

Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Routine CallEvery(const Clock& clock, float first, float period, std::function<void()> call) {
    // Due times are counted from the previous due time, not from the moment of the call. With a
    // period of 0.5, a call due at 1.0 but made at 1.1 is followed by a wait of 0.4, so lateness
    // does not add up.
    for (double due = clock.Now() + first;; due += period) {
        co_await Seconds(static_cast<float>(due - clock.Now()));
        call();
    }
}

Routine Interpolate(const Clock& clock, float from, float to, float seconds, std::function<void(float)> apply,
                    TweenOptions options) {
    if (options.delay > 0.0f) {
        const Wait delay = options.unscaled ? RealSeconds(options.delay) : Seconds(options.delay);
        co_await delay;
    }
    // The step is added after the wait, so it is the new frame's delta. A duration of zero skips
    // the loop, which also avoids dividing by it.
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += options.unscaled ? clock.RealDelta() : clock.Delta()) {
        apply(std::lerp(from, to, Eased(options.ease, elapsed / seconds)));
        co_await NextFrame();
    }
    // The last pass of the loop has elapsed below seconds, so the end value must be applied
    // separately.
    apply(to);
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    // Set before Refresh, so that the life cycle sees the new value.
    isEnabled = enabled;
    GetWorld().lifeCycle->Refresh(*this);
}

RoutineHandle Component::Run(Routine routine, EndsWhen ends) {
    return GetWorld().scheduler->Start(*this, std::move(routine), ends);
}

RoutineHandle Component::After(float seconds, std::function<void()> call, EndsWhen ends) {
    return Run(CallAfter(seconds, std::move(call)), ends);
}

RoutineHandle Component::Every(float first, float period, std::function<void()> call, EndsWhen ends) {
    return Run(CallEvery(Time(), first, period, std::move(call)), ends);
}

RoutineHandle Component::Tween(float from, float to, float seconds, std::function<void(float)> apply,
                               TweenOptions options) {
    return Run(Interpolate(Time(), from, to, seconds, std::move(apply), options), EndsWhen::Destroyed);
}

void Component::CancelRoutines() {
    GetWorld().scheduler->EndAllOf(*this);
}

}  // namespace engine
