/*
 * Reads a list of calls from content, checks them against the known operations, and makes them
 * when triggered. ReadCall turns each entry into a Call, which is constant from then on and shared
 * by pointer; Invoke makes the calls and then runs the listeners. A target may be fixed at reading
 * or left open, in which case Target looks for it at each call. ValueActions hands its value to
 * Invoke as text.
 */
#include "engine/core/actions.h"

#include "engine/core/codec.h"

namespace engine {

/// An operation of a component or, without one, a switch of an object.
struct Actions::Call {
    enum class Switch { Show, Hide, Toggle };

    void Make(const Node* value) const;
    Handle<Component> Target() const;

    /// The object whose file names the call; names among the arguments are looked for from here.
    Handle<Object> source;
    // If null, a switch does nothing, while an operation looks for its target when called.
    Handle<Object> object;
    Switch change = Switch::Show;
    const ComponentType* type = nullptr;
    // Null marks a switch; otherwise `type` is set too.
    const OperationInfo* operation = nullptr;
    std::vector<Node> arguments;
};

namespace {

// In the order of Call::Switch, since ReadCall casts the index of a name to that enum.
constexpr std::array<std::string_view, 3> kSwitchNames{"show", "hide", "toggle"};

Object* NearestWith(const Wiring& wiring, const ComponentType& type) {
    return wiring.Nearest({}, [&](Object& object) { return static_cast<bool>(object.Get(type)); });
}

}  // namespace

Handle<Component> Actions::Call::Target() const {
    // A template cannot see its scene, and a scene's copy of a kept object gives way to the first one.
    Object* holder = object ? object.Get() : NearestWith({source->GetWorld(), source.Get()}, *type);
    if (!holder) Fail("nothing has a {} to call {} on", type->name, operation->name);
    return holder->Get(*type);
}

void Actions::Call::Make(const Node* value) const {
    if (!operation) {
        if (object) object->SetActive(change == Switch::Toggle ? !object->ActiveSelf() : change == Switch::Show);
        return;
    }
    // The call is constant and may be made again, so the value is added to a copy.
    std::vector<Node> all = arguments;
    // The value only fills a gap: with arity 2 and one argument written it becomes the second, and
    // with both written it is ignored.
    if (value && all.size() < operation->arity) all.push_back(*value);
    Component& target = *Target();
    target.GetWorld().Guard(target, [&] { operation->invoke(&target, all, {target.GetWorld(), source.Get()}); });
}

void Actions::Read(const Node& node, const Wiring& wiring, bool suppliesValue) {
    // Only the calls are replaced; listeners added by code stay.
    calls.clear();
    for (const Node& item : node.Items()) {
        if (item.IsMap()) {
            for (const auto& [name, arguments] : item.Entries()) ReadCall(name, arguments, wiring, suppliesValue);
        } else {
            ReadCall(item, {}, wiring, suppliesValue);
        }
    }
}

void Actions::ReadCall(const Node& name, const Node& arguments, const Wiring& wiring, bool suppliesValue) {
    Call call{.source = wiring.from};
    if (const auto named = std::ranges::find(kSwitchNames, name.Text()); named != kSwitchNames.end()) {
        call.change = static_cast<Call::Switch>(named - kSwitchNames.begin());
        for (const Node& object : arguments.Items()) {
            // Each object gets a call of its own, so that "hide: [A, B]" makes two.
            call.object = Decode<Handle<Object>>(object, wiring);
            calls.push_back(std::make_shared<const Call>(call));
        }
        return;
    }

    const MemberPath path = MemberPath::Parse(name);
    call.type = path.type;
    call.operation = path.type->FindOperation(path.member);
    if (!call.operation) name.Fail("{} has no operation \"{}\"", path.type->name, path.member);

    call.arguments.assign(arguments.Items().begin(), arguments.Items().end());
    const std::size_t arity = call.operation->arity;
    // One argument may be missing if the trigger supplies it: for arity 2, one will do, but none
    // is an error.
    if (call.arguments.size() != arity && !(suppliesValue && call.arguments.size() + 1 == arity))
        name.Fail("{} takes {} arguments, not {}", path.member, arity, call.arguments.size());
    // There is no component yet, so every operation must accept a null one here, and also a list
    // that is one argument short.
    call.operation->invoke(nullptr, call.arguments, wiring);

    if (path.object.empty()) {
        call.object = NearestWith(wiring, *path.type);
        // In these two cases the component may turn up after reading, so the object stays null and
        // Target searches later. Otherwise a missing one is reported now, at the entry that names
        // it.
        const bool foundLater = path.type->addedByCode || (wiring.from && wiring.from->IsTemplate());
        if (!call.object && !foundLater) name.Fail("the scene has no {}", path.type->name);
    } else {
        const auto hasComponent = [&](Object& object) { return static_cast<bool>(object.Get(*path.type)); };
        call.object = wiring.Resolve(Node::MakeText(path.object, name), hasComponent, *path.type->id);
    }
    calls.push_back(std::make_shared<const Call>(std::move(call)));
}

void Actions::CopyCalls(const Actions& source, const CloneMap& clones) {
    Clear();
    for (const auto& original : source.calls) {
        // The original is shared and constant, so a copy is redirected through `clones` instead.
        Call call = *original;
        call.source = clones(call.source);
        call.object = clones(call.object);
        calls.push_back(std::make_shared<const Call>(std::move(call)));
    }
}

void Actions::Add(std::function<void()> listener) {
    listeners.push_back(std::move(listener));
}

void Actions::Clear() {
    calls.clear();
    listeners.clear();
}

// Calls run before listeners, whichever were added first, and listeners do not receive the value.
// The snapshot copies pointers to the calls, which keeps them alive even if one of them clears
// this list; the rest still run.
void Actions::Invoke(const Node* value) const {
    // A call may well replace the actions that it is one of.
    const Actions snapshot = *this;
    for (const auto& call : snapshot.calls) call->Make(value);
    for (const auto& listener : snapshot.listeners) listener();
}

void Actions::operator()() const {
    Invoke(nullptr);
}

// The overloads below turn their value into text and end up here, so an operation gets it in the
// same form as an argument written in a file.
void ValueActions::operator()(const std::string& value) const {
    const Node argument = Node::MakeText(value);
    Invoke(&argument);
}

void ValueActions::operator()(float value) const {
    (*this)(ShowPlain(value));
}

void ValueActions::operator()(int value) const {
    (*this)(ShowPlain(value));
}

void ValueActions::operator()(bool value) const {
    (*this)(ShowPlain(value));
}

}  // namespace engine
