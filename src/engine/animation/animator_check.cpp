/*
 * Checks animation content in two rules: calls in state machine files must fit an operation that
 * some component declares, and curves of the animators in a scene must find their objects. Both
 * walk the states with `ForEachState` and wrap each single test in `Attempt`, which turns a
 * `ContentError` into an entry in `check.problems`, so one mistake does not hide the next.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/content_check.h"
#include "engine/core/reflection.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

using Call = AnimatorController::Call;
using State = AnimatorController::State;

/// Which components will receive a call is not known before it is made, so any that declares the operation will do.
void CheckCall(const Call& call, World& world) {
    bool declared = false;
    for (const auto& [name, type] : ComponentTypes()) {
        const OperationInfo* operation = type.FindOperation(call.name);
        // The same name with another number of arguments does not count, but the search goes on,
        // since another component may declare it with the right number.
        if (!operation || operation->arity != call.arguments.size()) continue;
        // No component is passed, as only the arguments are on trial. A `ContentError` from here
        // ends the check of this call and is recorded by the caller's `Attempt`.
        operation->invoke(nullptr, call.arguments, {world});
        declared = true;
    }
    if (!declared) call.operation.Fail("no component has \"{}\" with {} arguments", call.name, call.arguments.size());
}

std::vector<Call> CallsOf(const State& state) {
    // A state keeps calls in four places: on entry, on exit, at events and on its transitions. A
    // new kind has to be added here to be checked.
    std::vector<Call> calls = state.onEnter;
    std::ranges::copy(state.onExit, std::back_inserter(calls));
    for (const auto& event : state.events) calls.push_back(event.call);
    for (const auto& transition : state.transitions) std::ranges::copy(transition.calls, std::back_inserter(calls));
    return calls;
}

void ForEachState(const AnimatorController& controller, const auto& visit) {
    for (const auto& layer : controller.layers) std::ranges::for_each(layer.states, visit);
}

/// Many states share one line of a file, which is reported once.
void Attempt(ContentCheck& check, const auto& step) {
    // Only a `ContentError` is recorded; other exceptions pass through.
    try {
        step();
    } catch (const ContentError& error) {
        if (std::ranges::count(check.problems, error.what()) == 0) check.problems.push_back(error.what());
    }
}

}  // namespace

RC_CONTENT_RULE(StateMachinesCallDeclaredOperations, End) {
    Resources& resources = check.world.Service<Resources>();
    for (const std::string& name : resources.ListFiles("animators", ".yaml", true)) {
        // The outer attempt covers a file that fails to load, so the remaining files are still
        // checked. The inner one covers each call.
        Attempt(check, [&] {
            ForEachState(*resources.Load<AnimatorController>(name), [&](const State& state) {
                for (const Call& call : CallsOf(state)) Attempt(check, [&] { CheckCall(call, check.world); });
            });
        });
    }
}

// Curves are looked up from the animator's owner, so one controller may fit one object and not
// another. That is why this goes by the animators of a scene and not by file.
RC_CONTENT_RULE(CurvesFindTheirObjects, EachScene) {
    for (const Handle<Animator>& animator : check.world.Scene().GetAllInChildren<Animator>()) {
        if (!animator->Controller()) continue;
        ForEachState(*animator->Controller(), [&](const State& state) {
            for (const Curve& curve : state.curves) {
                Attempt(check, [&] {
                    if (!curve.Subject(animator->Owner()))
                        curve.Place().Fail("{} has no \"{}\"", animator->Owner().Path(), curve.Place().Text());
                });
            }
        });
    }
}

}  // namespace engine
