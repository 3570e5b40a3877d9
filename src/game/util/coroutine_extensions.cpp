/*
 * Runs delayed callbacks on a shared runner object, so that plain code can use them. The single
 * call and the sequence both end in `Play`, which hands a copy of the steps to a routine; polling
 * starts a routine of its own.
 */
#include "game/util/coroutine_extensions.h"

#include "engine/core/declare.h"

namespace game {
namespace {

// The steps come by value because the sequence played may be a temporary, as in `StartCoroutine`.
// Delays add up: steps with delays of 1 and 2 run after 1 and 3 seconds.
Routine RunSequence(std::vector<CoroutineSequence::Step> steps) {
    for (const CoroutineSequence::Step& step : steps) {
        const Wait wait = step.delay > 0.0f ? Seconds(step.delay) : EndOfFrame();
        co_await wait;
        step.func();
    }
}

Routine Poll(bool* condition, CoroutineDelegate func, float delay) {
    while (!*condition) co_await Seconds(delay);
    // The flag is cleared after the call, so `func` still sees it true, and a true value that
    // `func` sets is lost.
    func();
    *condition = false;
}

}  // namespace

RC_COMPONENT(CoroutineRunner) {
    declare.AddedByCode();
}

CoroutineRunner& CoroutineRunner::Instance(World& world) {
    // A reference to the world's own slot, so that later calls find what is assigned below.
    Handle<CoroutineRunner>& instance = world.Service<Handle<CoroutineRunner>>();
    if (!instance) {
        Object& holder = world.CreateObject("CoroutineRunner");
        holder.Keep();
        instance = holder.Add<CoroutineRunner>();
    }
    return *instance;
}

CoroutineSequence& CoroutineSequence::Append(CoroutineDelegate func, float delay) {
    sequenceActions.push_back({std::move(func), delay});
    return *this;
}

void CoroutineSequence::Play() const {
    CoroutineRunner::Instance(world).Run(RunSequence(sequenceActions));
}

void CoroutineExtensions::StartCoroutine(World& world, CoroutineDelegate func, float delay) {
    StartSequence(world).Append(std::move(func), delay).Play();
}

void CoroutineExtensions::StartPollingCoroutine(World& world, bool& condition, CoroutineDelegate func, float delay) {
    CoroutineRunner::Instance(world).Run(Poll(&condition, std::move(func), delay));
}

CoroutineSequence CoroutineExtensions::StartSequence(World& world) {
    return CoroutineSequence(world);
}

}  // namespace game
