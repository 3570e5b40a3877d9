#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {
class Camera;
}

/// Layers are named in content/layers.yaml; an unknown name is a step error.
namespace game::ObjectExtensions {

using namespace engine;

template <class T>
T& GetOrAddComponent(Object& obj) {
    return obj.GetOrAdd<T>();
}

Object& ResetTransform(Object& trans);
/// With no layers in the mask, never.
bool Grounded(const Object& obj, float distance = 0.1f, LayerMask layerMask = 0);
void AddForceTowards(RigidBody& body, const Object& target, float force = 0.0f);
void SetVelocityTowards(RigidBody& body, Vec3 target, float speed);
/// The first of the nearest; empty when there are none.
Handle<Object> GetClosest(const Object& obj, const List<Handle<Object>>& targets);
/// The object must have a mesh renderer.
bool VisibleToCamera(const Object& obj, const Camera& camera);

Object& SetLayer(Object& obj, std::string_view layerName);
bool HasLayer(const Object& obj, std::string_view layerName);
Object& SetTag(Object& obj, std::string tagName);
bool HasTag(const Object& obj, std::string_view tagName);

/// The child keeps its place in the world.
Object& AddChild(Object& parent, Object& child);
Object& ClearChildren(Object& obj);
/// Among the direct children.
Handle<Object> GetChildByName(const Object& parent, std::string_view name);
Handle<Object> GetChildByTag(const Object& parent, std::string_view tag);

}  // namespace game::ObjectExtensions

/// Questions about a collider, or about the contacts that a query has reported. Answers come one for each contact.
namespace game::CollisionExtensions {

using namespace engine;
using Contacts = List<RayHit>;

bool HasTag(const Collider& collider, std::string_view tag);
bool HasLayer(const Collider& collider, std::string_view layer);
List<Handle<Collider>> GetAllColliders(const Contacts& contacts);
List<Handle<Object>> GetCollidersWithTag(const Contacts& contacts, std::string_view tag);
List<Handle<Object>> GetCollidersWithLayer(const Contacts& contacts, std::string_view layer);
List<Vec3> GetContactPoints(const Contacts& contacts);

}  // namespace game::CollisionExtensions

namespace game::PhysicsExtensions {

using namespace engine;

Handle<Object> GetHitObject(World& world, Ray ray, float distance, LayerMask layerMask);
List<Handle<Object>> GetHitObjects(World& world, Ray ray, float distance, LayerMask layerMask);

template <class T>
Handle<T> GetHitComponent(World& world, Ray ray, float distance, LayerMask layerMask) {
    const Handle<Object> hit = GetHitObject(world, ray, distance, layerMask);
    return hit ? hit->Get<T>() : nullptr;
}

/// One entry for each object hit, empty where it has no such component.
template <class T>
List<Handle<T>> GetHitComponents(World& world, Ray ray, float distance, LayerMask layerMask) {
    List<Handle<T>> components;
    for (const Handle<Object>& hit : GetHitObjects(world, ray, distance, layerMask))
        components.push_back(hit->Get<T>());
    return components;
}

List<Handle<Collider>> GetOverlapSphere(World& world, Vec3 position, float radius, LayerMask layerMask);
bool OverlapSphere(World& world, Vec3 position, float radius, LayerMask layerMask);
/// Flat queries take place around the plane z = 0.
List<Handle<Collider>> GetOverlapCircle(World& world, Vec2 position, float radius, LayerMask layerMask);
bool OverlapCircle(World& world, Vec2 position, float radius, LayerMask layerMask);
/// `size` holds half the edge lengths.
List<Handle<Collider>> GetOverlapBox(World& world, Vec3 center, Vec3 size, Quat rotation, LayerMask layerMask);
bool OverlapBox(World& world, Vec3 center, Vec3 size, Quat rotation, LayerMask layerMask);

}  // namespace game::PhysicsExtensions
