/*
 * Objects form a tree of raw pointers in which a parent owns its children, and roots hang from a
 * holder that `Parent` hides. Placement is stored relative to the parent: setters write local
 * values and mark the subtree stale, and `WorldMatrix` works out world values on the next read,
 * ancestors first. A change of switch or parent ends in a `Refresh` by the life cycle, once the
 * tree has its new state.
 */
#include "engine/core/object.h"

#include "engine/core/life_cycle.h"
#include "engine/core/reflection.h"

namespace engine {
namespace {

Object* ChildNamed(const Object& parent, std::string_view name) {
    for (Object* child : parent.Children())
        if (child->name == name) return child;
    return nullptr;
}

Object* DescendantNamed(const Object& parent, std::string_view name) {
    if (Object* child = ChildNamed(parent, name)) return child;
    for (const Object* child : parent.Children())
        if (Object* found = DescendantNamed(*child, name)) return found;
    return nullptr;
}

Object* FollowPath(const Object& from, std::string_view path, Object* (*step)(const Object&, std::string_view)) {
    // For "A/B/C" this step looks for "A", and "B/C" continues from there. Only the first match is
    // followed: if that "A" has no "B", another "A" is not tried.
    const std::size_t slash = path.find('/');
    Object* next = step(from, path.substr(0, slash));
    return next && slash != std::string_view::npos ? FollowPath(*next, path.substr(slash + 1), step) : next;
}

}  // namespace

Object::Object(World& world, std::string name) : name(std::move(name)), world(world) {}

Object::~Object() {
    Expire();
    // Components expire before the children are deleted, but are destroyed only after this body,
    // as members. `DeleteChild` shortens the list, which ends the loop below.
    for (const auto& component : components) component->Expire();
    while (!children.empty()) DeleteChild(*children.back());
}

std::string Object::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool on) {
    if (on == activeSelf) return;
    activeSelf = on;
    world.lifeCycle->Refresh(*this);
}

void Object::Destroy() {
    if (!IsTemplate()) world.lifeCycle->Doom(*this);
}

void Object::DestroyChildren() {
    for (Object* child : children) child->Destroy();
}

void Object::Keep() {
    SetParent({}, true);
    kept = true;
}

bool Object::IsTemplate() const {
    return IsWithin(*world.templates);
}

Handle<Object> Object::Parent() const {
    // Only a holder has no parent, so a parent that lacks one is a holder and this object counts
    // as a root.
    return parent && parent->parent ? parent : nullptr;
}

Object& Object::Root() {
    return Parent() ? parent->Root() : *this;
}

void Object::SetParent(Handle<Object> newParent, bool keepWorldPlacement) {
    Object& holder = newParent ? *newParent : world.Scene();
    if (&holder == parent) return;
    if (holder.IsWithin(*this)) Fail("{} cannot become its own descendant", Path());

    // Read before relinking, because afterwards these would be worked out from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    parent->children.Remove(this);
    parent = &holder;
    holder.children.push_back(this);
    InvalidatePlacement();
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a holder of scale 2 needs a local scale of 3.
        SetLocalScale(scale / holder.Scale());
    }
    world.lifeCycle->Refresh(*this);
}

int Object::SiblingIndex() const {
    return parent->children.IndexOf(this);
}

void Object::SetSiblingIndex(int index) {
    List<Object*>& siblings = parent->children;
    siblings.Remove(this);
    // The count is taken after the removal, so with four siblings an index of 9 is clamped to 3,
    // the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, siblings.Count()), this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Handle<Object> Object::Child(std::string_view path) const {
    return FollowPath(*this, path, ChildNamed);
}

Handle<Object> Object::Find(std::string_view path) const {
    return FollowPath(*this, path, DescendantNamed);
}

Handle<Component> Object::Get(const ComponentType& type) const {
    // Compares the address of the declaration, so a component declared as a derived type does not
    // match, unlike in the template `Get`, which casts.
    for (const auto& component : components)
        if (&component->DeclaredType() == &type) return component.get();
    return {};
}

Component& Object::Add(const ComponentType& type) {
    Component& component = world.lifeCycle->Create(*this, type);
    world.lifeCycle->Refresh(component);
    return component;
}

Component& Object::Add(const std::type_info& type) {
    for (const auto& [typeName, declared] : ComponentTypes())
        if (*declared.id == type) return Add(declared);
    Fail("{} is not declared with RC_COMPONENT", type.name());
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children.emplace_back(new Object(world, std::move(childName)));
    // A new child starts with a stale placement, so none needs invalidating, and nothing here
    // makes it active.
    child.parent = this;
    return child;
}

void Object::DeleteChild(Object& child) {
    children.Remove(&child);
    delete &child;
}

void Object::SetLocalPosition(Vec3 position) {
    localPosition = position;
    InvalidatePlacement();
}

void Object::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    InvalidatePlacement();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale = scale;
    InvalidatePlacement();
}

Quat Object::Rotation() const {
    // Called for its side effect: it brings `worldRotation` up to date.
    WorldMatrix();
    return worldRotation;
}

Vec3 Object::Scale() const {
    const Mat4& matrix = WorldMatrix();
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's is undone from the left: under a
    // parent turned 90 degrees, 120 about the same axis becomes 30.
    SetLocalRotation(glm::normalize(glm::conjugate(parent->Rotation()) * rotation));
}

void Object::LookAt(Vec3 target, Vec3 up) {
    if (target != Position()) SetRotation(LookRotation(target - Position(), up));
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1.0f);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    return glm::inverse(glm::mat3(WorldMatrix())) * (worldPoint - Position());
}

const Mat4& Object::WorldMatrix() const {
    if (!placementStale) return worldMatrix;
    placementStale = false;
    // A holder keeps the identity matrix it was built with, which ends the recursion.
    if (!parent) return worldMatrix;

    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1.0f);
    worldMatrix = parent->WorldMatrix() * local;
    // Reads the parent's field directly, which is current only because the line before called the
    // parent's `WorldMatrix`.
    worldRotation = parent->worldRotation * localRotation;
    return worldMatrix;
}

void Object::InvalidatePlacement() {
    // A fresh placement implies fresh ancestors, so everything below a stale one is stale already.
    if (placementStale) return;
    placementStale = true;
    for (Object* child : children) child->InvalidatePlacement();
}

}  // namespace engine
