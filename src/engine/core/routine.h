#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct Task;

/// A timed sequence, written as a coroutine and started by `Component::Run`. Another routine can `co_await` it.
/// Take parameters by value, keep each `co_await` a statement of its own, and never use a capturing lambda as one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine done) noexcept { return done.promise().caller; }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) noexcept {
        coroutine.promise().task = caller.promise().task;
        coroutine.promise().caller = caller;
        return coroutine;
    }
    void await_resume() const {
        if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
    }

private:
    friend class Scheduler;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Scaled, Real, PhysicsStep, EndOfFrame };

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coroutine waiting) const;
    void await_resume() const noexcept {}

    Kind kind;
    float seconds;
};

/// Waits in scaled time, and at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::Real, seconds};
}
inline Wait NextFrame() {
    return Seconds(0.0f);
}
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep, 0.0f};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0.0f};
}

/// Refers to a started routine, delayed call or tween. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool Running() const;
    /// A routine that cancels itself runs on to its next wait.
    void Cancel() const;

private:
    std::weak_ptr<Task> task;
};

/// What ends a routine before its time, besides being cancelled.
enum class EndsWhen { Hidden, Destroyed };

}  // namespace engine
