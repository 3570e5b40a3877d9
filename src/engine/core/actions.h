#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class CloneMap;
class Node;
class Object;
struct Wiring;

/// What a button, a timeline or any other trigger does: a list of calls written in content, and of listeners added by
/// code. In a file each entry is one of
///
///     Component.Operation                  on the nearest object that has that component
///     Object:Component.Operation: ARG      or [ARG, ARG] for several
///     show: Object                         also hide and toggle; each takes a list of objects too
class Actions {
public:
    /// Makes the calls in order. An error ends only the call in which it happens.
    void operator()() const;

    /// Listeners are not copied to an instance of the object.
    void Add(std::function<void()> listener);
    void Clear();
    bool Empty() const { return calls.empty() && listeners.empty(); }

    /// With `suppliesValue`, an operation may leave its last argument to the trigger.
    void Read(const Node& node, const Wiring& wiring, bool suppliesValue);
    void CopyCalls(const Actions& source, const CloneMap& clones);

protected:
    void Invoke(const Node* value) const;

private:
    struct Call;

    void ReadCall(const Node& name, const Node& arguments, const Wiring& wiring, bool suppliesValue);

    std::vector<std::shared_ptr<const Call>> calls;
    std::vector<std::function<void()>> listeners;
};

/// Actions of a control that has a value, which becomes the last argument of operations written without it.
class ValueActions : public Actions {
public:
    void operator()(const std::string& value) const;
    void operator()(float value) const;
    void operator()(int value) const;
    void operator()(bool value) const;
};

}  // namespace engine
