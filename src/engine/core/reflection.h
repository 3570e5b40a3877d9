#pragma once

#include <map>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/node.h"

/// What the loader, the content check, animation and the console know about components at run time.
namespace engine {

/// Where a value is being read: references are looked for outward from `from`, which is null for plain design data.
struct Wiring {
    World& world;
    Object* from = nullptr;

    /// The nearest object of that name or path that `accept` takes; "." is `from` itself and "" any name. Null when
    /// there is none.
    Object* Nearest(std::string_view path, const std::function<bool(Object&)>& accept) const;
    /// The object that `node` names, or the template when it reads "template:Folder/Name". Fails if there is none.
    Object& Resolve(const Node& node, const std::function<bool(Object&)>& accept, const std::type_info& wanted) const;
    /// For a reference that the file leaves out: the nearest object named like the field, or else, for a component,
    /// `from` itself or the only object of the scene that has one. Fails at `place` if there is none.
    Object& ResolveDefault(std::string_view field, const Node& place, const std::function<bool(Object&)>& accept,
                           const std::type_info& wanted) const;
};

/// Tells which copy stands for which original while a tree is cloned.
class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy) { copies[&original] = &copy; }

    /// The copy of `original`, or `original` itself if it lies outside the cloned tree.
    template <class T>
    Handle<T> operator()(const Handle<T>& original) const {
        const auto found = copies.find(original.Get());
        return found == copies.end() ? original : Handle<T>(static_cast<T*>(found->second));
    }

private:
    std::unordered_map<const Tracked*, Tracked*> copies;
};

/// How one C++ type is read, shown and copied. Made from a `Codec`.
struct ValueType {
    const std::type_info& id;
    /// Whether reading it needs the other objects of the file to exist.
    bool (*refers)();
    void (*read)(void* value, const Node& node, const Wiring& wiring);
    std::string (*show)(const void* value);
    void (*copy)(void* value, const void* source, const CloneMap& clones);
    /// Finds a value for a required field that the file leaves out, or fails. Null for plain values.
    void (*require)(void* value, std::string_view field, const Node& place, const Wiring& wiring);
};

struct FieldInfo {
    enum class Use { Required, Optional, Inline };

    std::string_view name;
    const ValueType* type;
    void* (*address)(void* owner);
    Use use;

    bool IsRequired() const { return use == Use::Required && type->require; }
    void* In(Component& component) const { return address(dynamic_cast<void*>(&component)); }
    /// The field as a `T`, or null when it is of another type.
    template <class T>
    T* As(Component& component) const {
        return type->id == typeid(T) ? static_cast<T*>(In(component)) : nullptr;
    }
};

struct OperationInfo {
    std::string_view name;
    std::size_t arity;
    /// Reads `arity` arguments and, if `target` is given, makes the call and returns its result as text. Without a
    /// target it only checks the arguments. An operation that returns a routine starts it.
    std::string (*invoke)(Component* target, std::span<const Node> arguments, const Wiring& wiring);

    /// Fails on a wrong number of arguments.
    std::string Call(Component& target, std::span<const Node> arguments) const;
};

/// The declared fields of a component or a plain record.
struct RecordType {
    std::string_view name;
    std::vector<FieldInfo> fields;

    const FieldInfo* FindField(std::string_view field) const;
    /// Fails at `key` when there is no such field.
    const FieldInfo& FieldNamed(const Node& key) const;
    /// The field values that `node` gives. Anything but a map is the value of the first declared field.
    std::vector<Node::Entry> Values(const Node& node) const;

    bool Refers() const;
    void Read(void* record, const Node& node, const Wiring& wiring) const;
    void Copy(void* record, const void* source, const CloneMap& clones) const;
    std::string Show(const void* record) const;
};

struct ComponentType : RecordType {
    std::vector<OperationInfo> operations;
    const std::type_info* id = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    bool stepsPhysics = false;
    bool stepsFrame = false;
    bool stepsLateFrame = false;
    /// Code adds it to objects, so the content check does not look for it in content.
    bool addedByCode = false;
    /// Why no content places it yet, when that is known; the content check names the reason beside it.
    std::string_view unplacedReason;

    const OperationInfo* FindOperation(std::string_view operation) const;
};

/// All declared components by name. Filled before `main` and constant from then on.
const std::map<std::string_view, ComponentType>& ComponentTypes();
const ComponentType* FindComponentType(std::string_view name);
bool RegisterComponentType(ComponentType type);

/// "[Object:]Component.Member", as content and the console name a field or an operation.
struct MemberPath {
    std::string object;
    const ComponentType* type;
    std::string member;

    /// Fails at `node` when the text is malformed or names no component.
    static MemberPath Parse(const Node& node);
};

/// The index of the enumerator that `node` names. Letter case, "-" and "_" are ignored.
std::size_t MatchEnumName(const Node& node, std::span<const std::string_view> names);

}  // namespace engine
