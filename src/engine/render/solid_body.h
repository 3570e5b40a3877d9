#pragma once

#include <optional>

#include "engine/core/world.h"
#include "engine/render/body_hull.h"
#include "engine/render/listed.h"

namespace engine {

/// A person whose surface other solid bodies do not pass into. Where two touch, `BodyContacts` bends their limbs and
/// spines out of each other for the frame that is drawn.
class SolidBody : public Listed<SolidBody> {
public:
    /// How readily this body makes way, against the other's: of two that meet, each takes its share of the depth.
    float give = 1.0f;

    void OnEnable() override;

private:
    friend class BodyContacts;

    /// A capsule of the hull, with the joints that may turn to move it, nearest first.
    struct Part {
        BodyHull::Fitted capsule;
        std::vector<Handle<Object>> joints;
    };

    /// Fits the hull again whenever what the body wears or its build has changed since the last fit.
    bool Fitted();
    /// Each skinned mesh, whether it is shown, and the weights of its blend shapes.
    std::vector<std::pair<const void*, float>> Wearing() const;

    std::optional<BodyHull> hull;
    std::vector<std::pair<const void*, float>> worn;
    std::vector<Part> parts;
    /// The top bone, which carries the whole body.
    Handle<Object> root;
};

/// Keeps solid bodies out of each other. It runs once the frame is over and before it is drawn, after physics has
/// reported its contacts and triggers, and puts every bone that it moved back as the animation left it when the next
/// frame begins: the game never sees what it changed, only the drawing does. A frame that is not drawn, as in a run
/// without a window, is not solved at all.
class BodyContacts : public System {
public:
    explicit BodyContacts(World& world) : world(world) {}

    void BeginFrame() override;
    void EndFrame() override { unsettled = true; }
    /// Pushes the bodies of the frame just ended apart, once; the drawing calls it.
    void Settle();

private:
    struct Moved {
        Handle<Object> bone;
        Vec3 position;
        Quat rotation;
    };

    /// Moves `point`, on `part` of `body`, by `shift`: the joints turn, each as much as its lever allows, and the rest
    /// carries the body.
    void Push(SolidBody& body, const SolidBody::Part& part, Vec3 point, Vec3 shift);
    /// The bone's pose before this frame's first change.
    const Moved& Keep(const Handle<Object>& bone);

    /// Sets out from where the last frame's pushes left the bones, as they fade, so that a contact is met the same
    /// way from frame to frame and a limb does not flick between two ways out of it.
    void Resume();
    /// Keeps what this frame's pushes changed on each bone, for the next.
    void Remember();

    World& world;
    bool unsettled = false;
    std::vector<Moved> moved;
    /// Last frame's changes: a turn after the animated rotation and a shift of the animated position.
    struct Change {
        Handle<Object> bone;
        Quat turn;
        Vec3 shift;
    };
    std::vector<Change> last;
};

}  // namespace engine
