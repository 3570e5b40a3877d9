#include "engine/core/scheduler.h"

#include "engine/core/component.h"

namespace engine {

/// A started routine, with the nested routine in which it is waiting.
struct Task {
    Component& owner;
    Routine routine;
    EndsWhen ends;
    std::coroutine_handle<> resumeAt;
    Wait::Kind waitsFor = Wait::Kind::Scaled;
    double dueTime = 0.0;
    std::int64_t waitingSinceFrame = 0;
    bool ended = false;
};

void Wait::await_suspend(Routine::Coroutine waiting) const {
    // Frame times are rounded floats; without this slack a wait of whole frames could overrun by one.
    constexpr double kSlack = 1e-5;
    Task& task = *waiting.promise().task;
    const Clock& clock = task.owner.Time();
    task.resumeAt = waiting;
    task.waitsFor = kind;
    task.dueTime = (kind == Kind::Real ? clock.RealNow() : clock.Now()) + seconds - kSlack;
    task.waitingSinceFrame = clock.Frame();
}

bool RoutineHandle::Running() const {
    const std::shared_ptr<Task> running = task.lock();
    return running && !running->ended;
}

void RoutineHandle::Cancel() const {
    if (const std::shared_ptr<Task> running = task.lock()) running->ended = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, EndsWhen ends) {
    if (ends == EndsWhen::Hidden && !owner.Owner().Active()) return {};
    const Routine::Coroutine first = routine.coroutine;
    const auto task = std::make_shared<Task>(owner, std::move(routine), ends, first);
    first.promise().task = task.get();
    tasks.push_back(task);
    Continue(*task);
    return RoutineHandle(task);
}

void Scheduler::Resume(Phase phase) {
    // Routines started on the way are appended, and wait for the next round.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (IsDue(*tasks[i], phase)) Continue(*tasks[i]);
}

bool Scheduler::IsDue(const Task& task, Phase phase) const {
    if (task.ended) return false;
    if (task.waitsFor == Wait::Kind::PhysicsStep) return phase == Phase::PhysicsStep;
    if (task.waitsFor == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    const double now = task.waitsFor == Wait::Kind::Real ? clock.RealNow() : clock.Now();
    return phase == Phase::Frame && clock.Frame() > task.waitingSinceFrame && now >= task.dueTime;
}

void Scheduler::Continue(Task& task) {
    task.resumeAt.resume();
    if (!task.routine.coroutine.done()) return;
    task.ended = true;
    task.owner.GetWorld().Guard(task.owner, [&] { task.routine.await_resume(); });
}

void Scheduler::EndAllOf(const Component& owner) {
    for (const auto& task : tasks)
        if (&task->owner == &owner) task->ended = true;
}

void Scheduler::EndBelow(const Object& root, EndsWhen reason) {
    for (const auto& task : tasks) {
        const bool affected = reason == EndsWhen::Destroyed || task->ends == EndsWhen::Hidden;
        if (affected && task->owner.Owner().IsWithin(root)) task->ended = true;
    }
}

void Scheduler::Sweep() {
    // A routine's locals may start or end others as they are destroyed, so the list is put in order first.
    std::vector<std::shared_ptr<Task>> ended;
    for (auto& task : tasks)
        if (task->ended) ended.push_back(std::move(task));
    std::erase(tasks, nullptr);
}

}  // namespace engine
