/*
 * Turns changes in the object tree into component hooks. Refresh finds the components whose state
 * changed, then wakes, enables or disables them, and waking enrols them in the lists that Step
 * walks. Starts queue up when a component first runs and are flushed before each step. Doomed
 * objects wait as handles until DestroyDoomed ends and deletes them batch by batch. Wakes, starts
 * and steps follow the order of creation, whatever the shape of the tree.
 */
#include "engine/core/life_cycle.h"

#include "engine/core/reflection.h"
#include "engine/core/scheduler.h"

namespace engine {
namespace {

std::vector<Component*> ComponentsBelow(Object& root) {
    std::vector<Component*> all;
    root.Visit([&](Object& object) {
        for (const auto& component : object.Components()) all.push_back(component.get());
    });
    return all;
}

}  // namespace

Component& LifeCycle::Create(Object& owner, const ComponentType& type) {
    Component& component = *owner.components.emplace_back(type.create());
    component.owner = &owner;
    component.declaredType = &type;
    component.creationOrder = created++;
    return component;
}

void LifeCycle::SortByCreation(Components& components) {
    if (!std::ranges::is_sorted(components, {}, &Component::creationOrder))
        std::ranges::sort(components, {}, &Component::creationOrder);
}

// Sets flags and collects components but calls no hook, so the whole subtree has its new state
// before a hook can look at it. An object whose state stays the same ends the descent.
void LifeCycle::PropagateActive(Object& object, Components& changed) {
    const bool active = object.activeSelf && object.parent->active;
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) changed.push_back(component.get());
    for (Object* child : object.children) PropagateActive(*child, changed);
}

void LifeCycle::Refresh(Object& root) {
    // The scene's holder stands for all its roots, which then wake as one batch.
    Components changed;
    if (root.parent)
        PropagateActive(root, changed);
    else
        for (Object* child : root.children) PropagateActive(*child, changed);
    if (changed.empty()) return;

    if (!root.active) scheduler.EndBelow(root, EndsWhen::Hidden);
    SortByCreation(changed);
    for (Component* component : changed) Refresh(*component);
}

void LifeCycle::Refresh(Component& component) {
    if (component.owner->active && !component.hasWoken) Wake(component);

    const bool shouldRun = component.isEnabled && component.owner->active;
    if (shouldRun == component.isRunning) return;
    // Set before the hook runs, so that a hook that refreshes its own component finds nothing left
    // to do.
    component.isRunning = shouldRun;
    if (shouldRun && !component.hasStarted) waitingToStart.push_back(&component);
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void LifeCycle::Wake(Component& component) {
    component.hasWoken = true;
    const ComponentType& type = component.DeclaredType();
    if (type.stepsPhysics) physicsSteppers.push_back(&component);
    if (type.stepsFrame) frameSteppers.push_back(&component);
    if (type.stepsLateFrame) lateSteppers.push_back(&component);
    Call(component, &Component::OnWake);
}

void LifeCycle::RunStarts() {
    while (!waitingToStart.empty()) {
        // A start may enable further components. They land in the emptied queue and form the next
        // round.
        Components batch = std::exchange(waitingToStart, {});
        SortByCreation(batch);
        for (Component* component : batch) {
            // A component switched off and on again before its start is queued twice. One that is
            // off now is queued again when it next runs.
            if (!component->isRunning || component->hasStarted) continue;
            component->hasStarted = true;
            Call(*component, &Component::OnStart);
        }
    }
}

void LifeCycle::Step(Components& steppers, void (Component::*hook)()) {
    RunStarts();
    SortByCreation(steppers);
    // Components that wake on the way are appended, and wait for their start.
    for (std::size_t i = 0, count = steppers.size(); i < count; ++i)
        if (steppers[i]->isRunning && steppers[i]->hasStarted) Call(*steppers[i], hook);
}

void LifeCycle::Call(Component& component, void (Component::*hook)()) {
    const auto call = [&] { (component.*hook)(); };
    world.Guard(component, std::ref(call));
}

void LifeCycle::Notify(const std::function<void(Component&)>& notice) {
    Components all = ComponentsBelow(world.Scene());
    SortByCreation(all);
    // Each test comes just before the call, so an object that an earlier notice hid is passed
    // over.
    for (Component* component : all)
        if (component->hasWoken && component->owner->active) world.Guard(*component, [&] { notice(*component); });
}

void LifeCycle::DestroyDoomed() {
    while (!doomed.empty()) {
        // An object doomed twice, or deleted along with a doomed parent, leaves an empty handle
        // that the loops skip.
        const std::vector<Handle<Object>> batch = std::exchange(doomed, {});
        // Every last step runs while the whole batch still exists.
        for (const Handle<Object>& object : batch)
            if (object) object->SetActive(false);
        for (const Handle<Object>& object : batch) {
            if (!object) continue;
            // Clearing the flag gives one OnDestroy even when parent and child are both doomed,
            // and marks the component for the removal below.
            for (Component* component : ComponentsBelow(*object))
                if (std::exchange(component->hasWoken, false)) Call(*component, &Component::OnDestroy);
        }

        for (const Handle<Object>& object : batch)
            if (object) scheduler.EndBelow(*object, EndsWhen::Destroyed);
        scheduler.Sweep();
        // These lists hold raw pointers, which must go before DeleteChild frees their components.
        for (Components* list : {&waitingToStart, &physicsSteppers, &frameSteppers, &lateSteppers})
            std::erase_if(*list, [](const Component* component) { return !component->hasWoken; });
        for (const Handle<Object>& object : batch)
            if (object) object->parent->DeleteChild(*object);
    }
}

}  // namespace engine
