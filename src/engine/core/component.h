#pragma once

#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/ease.h"
#include "engine/core/handle.h"
#include "engine/core/list.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace engine {

struct ComponentType;
template <class T>
class Declaration;

/// Behaviour attached to an object. Every subclass is declared once with `RC_COMPONENT` (engine/core/declare.h).
/// A constructor runs before the component has an owner, so set-up belongs in `OnWake` or `OnStart`.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *owner; }
    World& GetWorld() const { return owner->GetWorld(); }
    const ComponentType& DeclaredType() const { return *declaredType; }

    Clock& Time() const { return GetWorld().Time(); }
    Random& Rng() const { return GetWorld().Rng(); }
    template <class T>
    T& Service() const {
        return GetWorld().Service<T>();
    }

    bool Enabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in a scene.
    bool ActiveAndEnabled() const { return isRunning; }

    /// Runs `routine` at once up to its first wait. On a hidden object, one that ends when hidden does not start.
    RoutineHandle Run(Routine routine, EndsWhen ends = EndsWhen::Hidden);
    RoutineHandle After(float seconds, std::function<void()> call, EndsWhen ends = EndsWhen::Hidden);
    /// Calls after `first` seconds and then once a `period`, without drifting.
    RoutineHandle Every(float first, float period, std::function<void()> call, EndsWhen ends = EndsWhen::Hidden);
    /// Gives `apply` a value from `from` to `to` each frame, ending exactly on `to`. Hiding the object does not end it.
    RoutineHandle Tween(float from, float to, float seconds, std::function<void(float)> apply,
                        TweenOptions options = {});
    /// Ends this component's routines, delayed calls and tweens.
    void CancelRoutines();

    /// While a file is loaded, after the plain fields are read and before references are wired. It may add children and
    /// components, which the file can then refer to. It also runs for templates, but not for their copies.
    virtual void OnBuild() {}
    /// On a fresh copy, after the declared fields are copied: the place to copy any other state.
    virtual void OnCloned(const Component& /*source*/) {}
    /// After the console or an animation has written a declared field.
    virtual void OnFieldsChanged() {}

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After routines and animation.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Object& /*other*/) {}
    virtual void OnTriggerStay(Object& /*other*/) {}
    virtual void OnTriggerExit(Object& /*other*/) {}

    /// Notices. They reach every component of an active object, enabled or not.
    virtual void OnSceneLoaded() {}
    virtual void OnSceneUnload() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class LifeCycle;
    friend class Object;

    Object* owner = nullptr;
    const ComponentType* declaredType = nullptr;
    /// Order of creation, which is the order of every step.
    std::uint64_t creationOrder = 0;
    bool isEnabled = true;
    bool isRunning = false;
    bool hasWoken = false;
    bool hasStarted = false;
};

}  // namespace engine
