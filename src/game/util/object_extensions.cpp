/*
 * Short helpers over scene objects, rigid bodies, colliders and physics queries. Several object
 * helpers return the object they changed, so that calls can be chained. Collider helpers put their
 * questions to the object that owns the collider, and filter or split the contact list of an
 * earlier query. Query helpers fetch the world's physics service on each call, and the yes-or-no
 * forms ask the list forms whether anything came back. No state is kept here; layer names are
 * turned into numbers through layers.yaml on each use.
 */
#include "game/util/object_extensions.h"

#include <algorithm>
#include <ranges>

#include "engine/core/resources.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace game::ObjectExtensions {
namespace {

int LayerNamed(World& world, std::string_view name) {
    return world.Service<Resources>().Yaml("layers.yaml").Required(name).As<int>();
}

// `label` picks the string member to compare, so name and tag lookups share one search. The first
// match in child order wins.
Handle<Object> FirstChildWith(const Object& parent, std::string Object::*label, std::string_view value) {
    const auto found = std::ranges::find(parent.Children(), value, label);
    return found == parent.Children().end() ? nullptr : *found;
}

}  // namespace

// The values are local, so a child lands on its parent's origin, not on the world's.
Object& ResetTransform(Object& trans) {
    trans.SetLocalPosition(Vec3(0.0f));
    trans.SetLocalRotation(kNoRotation);
    trans.SetLocalScale(Vec3(1.0f));
    return trans;
}

// The ray starts at the object's position and runs down the world's axis, however the object is
// turned. An origin 1 unit above the floor needs a distance of about 1; the default suits an
// origin at the feet.
bool Grounded(const Object& obj, float distance, LayerMask layerMask) {
    return obj.GetWorld().Service<Physics>().Raycast({obj.Position(), -kUp}, distance, layerMask).has_value();
}

// Normalizing makes the push the same at any distance: an offset of (3, 0, 4) with force 10 gives
// (6, 0, 8).
void AddForceTowards(RigidBody& body, const Object& target, float force) {
    body.AddForce(Normalized(target.Position() - body.Owner().Position()) * force);
}

// Replaces the whole velocity, so a fall or a push already under way is lost.
void SetVelocityTowards(RigidBody& body, Vec3 target, float speed) {
    body.velocity = Normalized(target - body.Owner().Position()) * speed;
}

Handle<Object> GetClosest(const Object& obj, const List<Handle<Object>>& targets) {
    const auto distance = [&](const Handle<Object>& target) {
        return glm::distance(target->Position(), obj.Position());
    };
    // `std::ranges::min` needs at least one element, hence the test for an empty list first.
    return targets.empty() ? nullptr : std::ranges::min(targets, {}, distance);
}

bool VisibleToCamera(const Object& obj, const Camera& camera) {
    return camera.Sees(obj.Get<MeshRenderer>()->WorldBounds());
}

Object& SetLayer(Object& obj, std::string_view layerName) {
    obj.layer = LayerNamed(obj.GetWorld(), layerName);
    return obj;
}

// Compares numbers, so two names with the same number in the file count as one layer.
bool HasLayer(const Object& obj, std::string_view layerName) {
    return obj.layer == LayerNamed(obj.GetWorld(), layerName);
}

Object& SetTag(Object& obj, std::string tagName) {
    obj.tag = std::move(tagName);
    return obj;
}

bool HasTag(const Object& obj, std::string_view tagName) {
    return obj.tag == tagName;
}

Object& AddChild(Object& parent, Object& child) {
    child.SetParent(parent, true);
    return parent;
}

Object& ClearChildren(Object& obj) {
    obj.DestroyChildren();
    return obj;
}

Handle<Object> GetChildByName(const Object& parent, std::string_view name) {
    return FirstChildWith(parent, &Object::name, name);
}

Handle<Object> GetChildByTag(const Object& parent, std::string_view tag) {
    return FirstChildWith(parent, &Object::tag, tag);
}

}  // namespace game::ObjectExtensions

namespace game::CollisionExtensions {
namespace {

// Contacts are not merged: with contacts on A, B and A again, and only A matching, A is listed
// twice.
List<Handle<Object>> OwnersWhere(const Contacts& contacts, bool (*has)(const Collider&, std::string_view),
                                 std::string_view label) {
    List<Handle<Object>> owners;
    for (const RayHit& contact : contacts)
        if (has(*contact.collider, label)) owners.emplace_back(contact.collider->Owner());
    return owners;
}

template <class T>
List<T> Column(const Contacts& contacts, T RayHit::*member) {
    const auto column = std::views::transform(contacts, member);
    return {column.begin(), column.end()};
}

}  // namespace

bool HasTag(const Collider& collider, std::string_view tag) {
    return ObjectExtensions::HasTag(collider.Owner(), tag);
}

bool HasLayer(const Collider& collider, std::string_view layer) {
    return ObjectExtensions::HasLayer(collider.Owner(), layer);
}

List<Handle<Collider>> GetAllColliders(const Contacts& contacts) {
    return Column(contacts, &RayHit::collider);
}

List<Handle<Object>> GetCollidersWithTag(const Contacts& contacts, std::string_view tag) {
    return OwnersWhere(contacts, HasTag, tag);
}

List<Handle<Object>> GetCollidersWithLayer(const Contacts& contacts, std::string_view layer) {
    return OwnersWhere(contacts, HasLayer, layer);
}

List<Vec3> GetContactPoints(const Contacts& contacts) {
    return Column(contacts, &RayHit::point);
}

}  // namespace game::CollisionExtensions

namespace game::PhysicsExtensions {

Handle<Object> GetHitObject(World& world, Ray ray, float distance, LayerMask layerMask) {
    const std::optional<RayHit> hit = world.Service<Physics>().Raycast(ray, distance, layerMask);
    return hit ? &hit->collider->Owner() : nullptr;
}

List<Handle<Object>> GetHitObjects(World& world, Ray ray, float distance, LayerMask layerMask) {
    List<Handle<Object>> objects;
    for (const RayHit& hit : world.Service<Physics>().RaycastAll(ray, distance, layerMask))
        objects.emplace_back(hit.collider->Owner());
    return objects;
}

List<Handle<Collider>> GetOverlapSphere(World& world, Vec3 position, float radius, LayerMask layerMask) {
    return world.Service<Physics>().OverlapSphere(position, radius, layerMask);
}

bool OverlapSphere(World& world, Vec3 position, float radius, LayerMask layerMask) {
    return !GetOverlapSphere(world, position, radius, layerMask).empty();
}

// The circle is really a sphere centred on z = 0, so depth narrows it: with radius 5, at z = 3 it
// reaches only 4 units from the centre.
List<Handle<Collider>> GetOverlapCircle(World& world, Vec2 position, float radius, LayerMask layerMask) {
    return GetOverlapSphere(world, Vec3(position, 0.0f), radius, layerMask);
}

bool OverlapCircle(World& world, Vec2 position, float radius, LayerMask layerMask) {
    return !GetOverlapCircle(world, position, radius, layerMask).empty();
}

List<Handle<Collider>> GetOverlapBox(World& world, Vec3 center, Vec3 size, Quat rotation, LayerMask layerMask) {
    return world.Service<Physics>().OverlapBox(center, size, rotation, layerMask);
}

bool OverlapBox(World& world, Vec3 center, Vec3 size, Quat rotation, LayerMask layerMask) {
    return !GetOverlapBox(world, center, size, rotation, layerMask).empty();
}

}  // namespace game::PhysicsExtensions
