/*
 * Keeps a list of volumes, one for each enabled collider, and once a frame moves the bodies,
 * refreshes the volumes, pushes solid ones apart and reports trigger contacts. Volumes stay sorted
 * by id, which look-ups and the contact lists rely on. Contacts are kept as pairs of ids, so that
 * comparing them with the last frame's tells enter, stay and exit apart. Queries ask colliders for
 * their present shape and do not use the stored one.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};
/// A longer move within one frame is a placement, and nothing on the way was touched.
constexpr float kLongestSweep = 2.0f;

bool OnLayers(const Collider& collider, LayerMask layers) {
    // The shift binds tighter than the &: mask 4 and layer 2 give 1.
    return (layers >> collider.Owner().layer & 1u) != 0;
}

bool ShareBody(const Collider& a, const Collider& b) {
    // Two colliders without a body do not count as sharing one.
    return a.Body() && a.Body() == b.Body();
}

/// How readily a collider's body gives way along `way`. The one that walked into the other gives way most, so that a
/// lunge stops at its target rather than shoving it across the floor.
float Give(const Collider& collider, Vec3 travel, Vec3 way) {
    // Keeps the sum above zero when neither body moved in, so that mass alone decides.
    constexpr float kGiveAtRest = 1e-3f;
    const RigidBody* body = collider.Body().Get();
    if (!body || body->Allowed(way) == Vec3{0.0f}) return 0.0f;
    // `way` leads out of the other collider, so only travel against it counts. With equal masses,
    // one at rest gives 0.001 and one that came in by 0.1 gives 0.101, about 1% against 99%.
    return (kGiveAtRest + std::max(0.0f, -glm::dot(travel, Normalized(way)))) / body->mass;
}

}  // namespace

void Physics::Add(Collider& collider) {
    // Ids only rise and new volumes go to the end, which keeps the list sorted. The shape is taken
    // now, so that the first frame has a place to measure travel from.
    volumes.push_back({.collider = &collider, .id = ++lastId, .shape = collider.WorldShape()});
}

void Physics::Remove(Collider& collider) {
    std::erase_if(volumes, [&](const Volume& volume) { return volume.collider == &collider; });
}

void Physics::Add(RigidBody& body) {
    bodies.push_back(&body);
}

void Physics::Remove(RigidBody& body) {
    std::erase(bodies, &body);
}

void Physics::LateFrame() {
    const float seconds = world.Time().Delta();
    // While time stands still, contacts are kept and no hook is called.
    if (seconds <= 0.0f) return;
    // The order matters: volumes read the positions that the bodies have just reached, and
    // contacts are sought where the pushes have left them.
    MoveBodies(seconds);
    FollowObjects();
    SeparateBodies();
    ReportContacts();
}

void Physics::MoveBodies(float seconds) {
    for (RigidBody* body : bodies) {
        if (body->useGravity) body->velocity += kGravity * seconds;
        // Velocity in a closed direction is dropped, so gravity does not build up in a body whose
        // height is frozen.
        body->velocity = body->Allowed(body->velocity);
        if (body->velocity != Vec3{0.0f})
            body->Owner().SetPosition(body->Owner().Position() + body->velocity * seconds);
    }
}

void Physics::FollowObjects() {
    for (Volume& volume : volumes) {
        const Shape before = std::exchange(volume.shape, volume.collider->WorldShape());
        volume.travel = volume.shape.center - before.center;
        if (glm::length(volume.travel) > kLongestSweep) volume.travel = Vec3{0.0f};
        const Extent now = ExtentOf(volume.shape);
        // Joins the extent here with the one a frame ago, so that the cheap test does not rule out
        // a pair that met on the way.
        volume.extent = now.Joined({now.min - volume.travel, now.max - volume.travel});
    }
}

void Physics::SeparateBodies() {
    // Scenery goes last, so that one body can never press another through it.
    for (const bool scenery : {false, true}) {
        for (auto a = volumes.begin(); a != volumes.end(); ++a) {
            if (a->collider->isTrigger) continue;
            for (auto b = a + 1; b != volumes.end(); ++b) {
                if (b->collider->isTrigger || !a->extent.Touches(b->extent)) continue;
                // The first pass takes pairs with two bodies, the second those with one. Two
                // colliders without bodies are never separated.
                const int bodyCount = (a->collider->Body() ? 1 : 0) + (b->collider->Body() ? 1 : 0);
                if (bodyCount == (scenery ? 1 : 2) && !ShareBody(*a->collider, *b->collider)) Separate(*a, *b);
            }
        }
    }
}

void Physics::Separate(Volume& a, Volume& b) {
    const std::optional<Vec3> way = WayOut(a.shape, b.shape);
    if (!way) return;
    const float giveA = Give(*a.collider, a.travel, *way);
    const float giveB = Give(*b.collider, b.travel, -*way);
    // The shares add up to 1: masses 1 and 3 at rest give 0.75 and 0.25. A side that cannot give
    // leaves the whole way to the other, and if neither can, nothing is divided.
    if (giveA > 0.0f) Push(*a.collider->Body(), *way * (giveA / (giveA + giveB)));
    if (giveB > 0.0f) Push(*b.collider->Body(), -*way * (giveB / (giveA + giveB)));
}

void Physics::Push(RigidBody& body, Vec3 move) {
    move = body.Allowed(move);
    body.Owner().SetPosition(body.Owner().Position() + move);
    const Vec3 direction = Normalized(move);
    // Removes only the part of the velocity that runs against the push: (1, -3, 0) pushed straight
    // up becomes (1, 0, 0), so a body that lands still slides.
    body.velocity -= direction * std::min(0.0f, glm::dot(body.velocity, direction));
    // Every collider of the body moved with it, so their stored shapes must follow before the next
    // pair is tested.
    for (Volume& volume : volumes) {
        if (volume.collider->Body().Get() != &body) continue;
        volume.shape.center += move;
        volume.travel += move;
        volume.extent = volume.extent.Joined(ExtentOf(volume.shape));
    }
}

// Walks the pairs in rising order of id, so the result comes out sorted for the binary searches.
// The sweep takes a back relative to b: if a came 1.5 and b stood still, it covers -1.5. A pair
// already in contact counts only while it overlaps, so one that was merely passed through gets an
// enter now and an exit next frame.
std::vector<Physics::Pair> Physics::FindContacts() const {
    std::vector<Pair> found;
    for (auto a = volumes.begin(); a != volumes.end(); ++a) {
        for (auto b = a + 1; b != volumes.end(); ++b) {
            if (!a->collider->isTrigger && !b->collider->isTrigger) continue;
            if (!a->extent.Touches(b->extent) || ShareBody(*a->collider, *b->collider)) continue;
            const Pair pair{a->id, b->id};
            // The way back is swept, since a pair that is parting has touched there already.
            const bool touching = Overlaps(a->shape, b->shape) || (!std::ranges::binary_search(contacts, pair) &&
                                                                   Sweep(a->shape, b->travel - a->travel, b->shape));
            if (touching) found.push_back(pair);
        }
    }
    return found;
}

void Physics::ReportContacts() {
    // FindContacts runs before the exchange and so still sees the last frame's contacts.
    const std::vector<Pair> before = std::exchange(contacts, FindContacts());
    for (const Pair& pair : before)
        if (!std::ranges::binary_search(contacts, pair)) Report(pair, &Component::OnTriggerExit);
    for (const Pair& pair : contacts)
        Report(pair, std::ranges::binary_search(before, pair) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
}

// Tells both objects in turn. It takes ids because a hook may add or remove colliders, which would
// leave pointers into the list dangling.
void Physics::Report(Pair pair, void (Component::*hook)(Object&)) {
    for (const auto& [selfId, otherId] : {pair, Pair{pair.second, pair.first}}) {
        // A hook may switch off either collider.
        const Volume* self = FindVolume(selfId);
        const Volume* other = FindVolume(otherId);
        // Once either volume is gone, the other side is not told either.
        if (!self || !other) return;
        Object& object = self->collider->Owner();
        Object& otherObject = other->collider->Owner();
        // The size is read again each turn, since a hook may change the list.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            if (!component.ActiveAndEnabled()) continue;
            const auto call = [&] { (component.*hook)(otherObject); };
            world.Guard(component, std::cref(call));
        }
    }
}

const Physics::Volume* Physics::FindVolume(std::uint64_t id) const {
    // Ids are not reused, so that of a removed collider finds nothing rather than a later one.
    const auto found = std::ranges::lower_bound(volumes, id, {}, &Volume::id);
    return found != volumes.end() && found->id == id ? &*found : nullptr;
}

List<RayHit> Physics::RaycastAll(Ray ray, float distance, LayerMask layers) const {
    constexpr float kLongestRay = 1e5f;
    // An infinite distance times a zero component of the direction would be NaN.
    distance = std::min(distance, kLongestRay);
    const Vec3 travel = Normalized(ray.direction) * distance;
    List<RayHit> hits;
    for (const Volume& volume : volumes) {
        if (!OnLayers(*volume.collider, layers)) continue;
        const std::optional<Impact> impact = Sweep({.center = ray.origin}, travel, volume.collider->WorldShape());
        // The fraction is of the capped travel: 0.25 of a ray of 20 gives a distance of 5.
        if (impact && impact->normal != Vec3{0.0f})
            hits.push_back({volume.collider, impact->point, impact->normal, impact->fraction * distance});
    }
    // Stable, so that hits at equal distance stay in the order in which their colliders were
    // added.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Physics::Raycast(Ray ray, float distance, LayerMask layers) const {
    const List<RayHit> hits = RaycastAll(ray, distance, layers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

List<Handle<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) const {
    return Overlapping({.center = center, .radius = radius}, layers);
}

List<Handle<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers) const {
    return Overlapping({center, rotation, halfSize}, layers);
}

List<Handle<Collider>> Physics::Overlapping(const Shape& shape, LayerMask layers) const {
    List<Handle<Collider>> found;
    for (const Volume& volume : volumes)
        if (OnLayers(*volume.collider, layers) && Overlaps(shape, volume.collider->WorldShape()))
            found.push_back(volume.collider);
    return found;
}

}  // namespace engine
