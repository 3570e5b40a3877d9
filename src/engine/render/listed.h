#pragma once

#include "engine/core/component.h"

namespace engine {

/// A component that its world keeps a list of while it runs, so that nothing has to search the tree each frame.
template <class T>
class Listed : public Component {
public:
    /// In the order in which they were enabled.
    static const List<T*>& All(World& world) { return world.Service<Roll>().running; }

    void OnEnable() override { Service<Roll>().running.push_back(static_cast<T*>(this)); }
    void OnDisable() override { Service<Roll>().running.Remove(static_cast<T*>(this)); }

private:
    struct Roll {
        List<T*> running;
    };
};

class ViewCollector;

/// Anything that a camera can see.
class Renderable : public Listed<Renderable> {
public:
    /// Called only for views that are drawn, perhaps several times a frame and perhaps never: it must not change the
    /// game.
    virtual void Submit(ViewCollector& view) = 0;
};

}  // namespace engine
