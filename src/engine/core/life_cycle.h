#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// Decides when components wake, start, step and end. Only the world and its objects use it.
class LifeCycle {
public:
    LifeCycle(World& world, Scheduler& scheduler) : world(world), scheduler(scheduler) {}

    /// A new component that has not woken yet.
    Component& Create(Object& owner, const ComponentType& type);

    /// Brings the tree below `root` in line with its switches and its parent.
    void Refresh(Object& root);
    /// Wakes, enables or disables one component, as its own switch and its object demand.
    void Refresh(Component& component);

    void RunStarts();
    void StepPhysics() { Step(physicsSteppers, &Component::OnPhysicsStep); }
    void StepFrame() { Step(frameSteppers, &Component::OnFrame); }
    void StepLateFrame() { Step(lateSteppers, &Component::OnLateFrame); }

    /// Gives a notice to every woken component of an active object, in order.
    void Notify(const std::function<void(Component&)>& notice);

    void Doom(Object& object) { doomed.emplace_back(object); }
    /// Destroys the doomed objects, and any that their last steps doom.
    void DestroyDoomed();

private:
    using Components = std::vector<Component*>;

    static void SortByCreation(Components& components);
    static void PropagateActive(Object& object, Components& changed);
    void Wake(Component& component);
    void Step(Components& steppers, void (Component::*hook)());
    void Call(Component& component, void (Component::*hook)());

    World& world;
    Scheduler& scheduler;
    std::uint64_t created = 0;
    Components waitingToStart;
    Components physicsSteppers;
    Components frameSteppers;
    Components lateSteppers;
    std::vector<Handle<Object>> doomed;
};

}  // namespace engine
