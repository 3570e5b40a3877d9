#pragma once

#include <concepts>
#include <memory>

namespace engine {

[[noreturn]] void FailEmptyHandle();

/// Base of everything that a `Handle` can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    /// Empties every handle to this, so that no destructor can reach it half destroyed.
    void Expire() { lifetime.reset(); }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

/// A reference to an object or component that does not own it. It tests false once its target is destroyed, and using
/// an empty one is a step error. `T` may be incomplete wherever the handle is only stored or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target) {
        if (target) lifetime = static_cast<const Tracked*>(target)->lifetime;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U& target) : Handle(static_cast<T*>(&target)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    /// The target, or null. The pointer stays good until the end of the frame.
    T* Get() const { return lifetime.expired() ? nullptr : target; }
    explicit operator bool() const { return !lifetime.expired(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (lifetime.expired()) FailEmptyHandle();
        return target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> lifetime;
};

/// A loaded resource, shared by all who name it. See `Resources::Load`.
template <class T>
using Asset = std::shared_ptr<T>;

}  // namespace engine
