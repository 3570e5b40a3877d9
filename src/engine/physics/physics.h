#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/shape.h"

namespace engine {

class Collider;
class RigidBody;

/// Bit n selects the objects of layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction = kForward;
};

struct RayHit {
    Handle<Collider> collider;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

/// Moves bodies and reports triggers. Nearly all motion comes from animation, so this runs once a frame, on the poses
/// that are about to be drawn: a blow lands in the frame in which it is seen to, and nothing is drawn inside a wall.
/// Colliders are tested in the order in which they were switched on, which makes every run alike.
class Physics : public System {
public:
    explicit Physics(World& world) : world(world) {}

    /// Queries see triggers too. A ray ignores the colliders that it starts in.
    std::optional<RayHit> Raycast(Ray ray, float distance, LayerMask layers = kAllLayers) const;
    /// Nearest first.
    List<RayHit> RaycastAll(Ray ray, float distance, LayerMask layers = kAllLayers) const;
    List<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers) const;
    List<Handle<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers = kAllLayers) const;

    void Add(Collider& collider);
    /// Its contacts end without an exit, and begin anew if it is added again.
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

private:
    struct Volume {
        Collider* collider;
        /// Rises with each addition.
        std::uint64_t id;
        Shape shape;
        /// How far it has come since the last frame.
        Vec3 travel{0.0f};
        /// Covers the whole of that travel.
        Extent extent;
    };
    /// The ids of two volumes, the lower first.
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    void LateFrame() override;
    void MoveBodies(float seconds);
    void FollowObjects();
    void SeparateBodies();
    void Separate(Volume& a, Volume& b);
    void Push(RigidBody& body, Vec3 move);
    std::vector<Pair> FindContacts() const;
    void ReportContacts();
    void Report(Pair pair, void (Component::*hook)(Object&));
    const Volume* FindVolume(std::uint64_t id) const;
    List<Handle<Collider>> Overlapping(const Shape& shape, LayerMask layers) const;

    World& world;
    std::vector<Volume> volumes;
    std::vector<RigidBody*> bodies;
    /// Sorted.
    std::vector<Pair> contacts;
    std::uint64_t lastId = 0;
};

}  // namespace engine
