#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Clock;
class Component;
class Object;

/// Runs a world's routines, in the order in which they were started.
class Scheduler {
public:
    enum class Phase { PhysicsStep, Frame, EndOfFrame };

    explicit Scheduler(const Clock& clock) : clock(clock) {}

    RoutineHandle Start(Component& owner, Routine routine, EndsWhen ends);
    /// Resumes the routines whose wait is over at this point of the frame.
    void Resume(Phase phase);

    void EndAllOf(const Component& owner);
    /// Ends what `reason` ends among the routines of `root` and its descendants.
    void EndBelow(const Object& root, EndsWhen reason);
    /// Frees ended routines. No routine may be running, and their owners must still exist.
    void Sweep();

private:
    bool IsDue(const Task& task, Phase phase) const;
    static void Continue(Task& task);

    const Clock& clock;
    std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace engine
