#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/handle.h"
#include "engine/core/list.h"
#include "engine/core/math.h"

namespace engine {

class Component;
class World;
struct ComponentType;

/// A named node of a world's tree, with a placement and components. The world owns it; keep a `Handle` to it.
class Object : public Tracked {
public:
    ~Object();

    World& GetWorld() const { return world; }

    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// The object's own switch.
    bool ActiveSelf() const { return activeSelf; }
    /// True when it and all its ancestors are switched on, in a scene. A template is never active.
    bool Active() const { return active; }
    /// Wakes and enables, or disables, the components below before it returns.
    void SetActive(bool on);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// Takes effect at the end of the frame.
    void Destroy();
    /// Lets the object survive scene loads, as a root.
    void Keep();
    bool Kept() const { return kept; }
    bool IsTemplate() const;

    /// Empty for a root.
    Handle<Object> Parent() const;
    Object& Root();
    /// Copy the list before a loop that adds or moves children.
    const List<Object*>& Children() const { return children; }
    /// An empty `newParent` makes it a root.
    void SetParent(Handle<Object> newParent, bool keepWorldPlacement = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsWithin(const Object& ancestor) const;
    void DestroyChildren();

    /// A direct child by name, or a deeper one by a path of direct children. Sees hidden objects.
    Handle<Object> Child(std::string_view path) const;
    /// A descendant, hidden or not: direct children first, then depth first. Each name of a path is searched for so.
    Handle<Object> Find(std::string_view path) const;

    /// Calls `visit` for this object and then each descendant, depth first.
    void Visit(const auto& visit) {
        visit(*this);
        for (int i = 0; i < children.Count(); ++i) children[i]->Visit(visit);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Handle<Component> Get(const ComponentType& type) const;

    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return {};
    }

    /// On this object or the first descendant that has one, hidden or not.
    template <class T>
    Handle<T> GetInChildren() const {
        Handle<T> found = Get<T>();
        for (int i = 0; !found && i < children.Count(); ++i) found = children[i]->template GetInChildren<T>();
        return found;
    }

    template <class T>
    List<Handle<T>> GetAllInChildren() {
        List<Handle<T>> found;
        Visit([&](Object& object) {
            if (auto match = object.Get<T>()) found.push_back(match);
        });
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Handle<T> GetInParents() const {
        Handle<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On an active object the new component has woken by the time this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(typeid(T)));
    }
    Component& Add(const ComponentType& type);

    template <class T>
    T& GetOrAdd() {
        const Handle<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The length of each axis in the world.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 target, Vec3 up = kUp);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const;

    std::string name;
    std::string tag;
    /// From 0 to 31; cameras and physics queries select layers by mask.
    int layer = 0;

private:
    friend class LifeCycle;
    friend class SceneBuilder;
    friend class World;

    Object(World& world, std::string name);
    Component& Add(const std::type_info& type);
    Object& AddChild(std::string childName);
    void DeleteChild(Object& child);
    void InvalidatePlacement();

    World& world;
    /// Null only for the world's own holders: that of the scene's roots and that of the templates.
    Object* parent = nullptr;
    /// Owned.
    List<Object*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0.0f};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1.0f};
    mutable Mat4 worldMatrix{1.0f};
    mutable Quat worldRotation = kNoRotation;
    mutable bool placementStale = true;

    bool activeSelf = true;
    bool active = false;
    bool kept = false;
};

}  // namespace engine
