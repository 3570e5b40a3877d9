#pragma once

#include <functional>
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/list.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

/// Where a camera may stand in and over the ring. The fighters never leave the ropes, and the ropes, posts and pads
/// stand on the edge of the square within them, so a camera that keeps within that square sees the fighters past
/// nothing of the ring. Everything else of a venue keeps farther out.
namespace game::camera_room {

/// From the middle of every ring to its ropes (content/scenery/kit/ring.yaml), and the ropes' thickness.
inline constexpr float kRopes = 4.0f;
inline constexpr float kRopeRadius = 0.03f;

/// How near to the line through the fighters a view may come, in degrees, so that neither hides the other.
inline constexpr float kOffTheLine = 35.0f;

/// How far a lens keeps from anything solid: the corners of its near plane, and a hand's breadth more.
float Clearance(const engine::Camera& lens);

/// Half the side of the square within the ropes in which a lens stays `clearance` clear of them.
float FreeHalfSide(float clearance);
bool IsWithinRopes(engine::Vec3 spot, float clearance);
/// The nearest spot that is.
engine::Vec3 WithinRopes(engine::Vec3 spot, float clearance);

/// The people about the ring, as capsules along their bones.
class Bodies {
public:
    /// Takes every body with a skeleton below `root`, standing within `reach` of the middle of the ring.
    void Gather(engine::Object& root, float reach);
    /// Stale once a body that was gathered is gone.
    bool Stale() const;
    bool Empty() const { return limbs.empty(); }
    /// From `spot` to the surface of the nearest body; very large when there is none.
    float Gap(engine::Vec3 spot) const;
    /// `spot` moved sideways until it is `clearance` clear of every body, or as near to that as a few steps get.
    engine::Vec3 Clear(engine::Vec3 spot, float clearance) const;

private:
    struct Limb {
        engine::Handle<engine::Object> from;
        engine::Handle<engine::Object> to;
        float radius = 0.0f;
    };

    engine::List<Limb> limbs;
};

/// A camera that circles `middle`, `distance` away and `height` above it. Headings are degrees about the vertical
/// from +Z toward +X.
struct Orbit {
    engine::Vec3 middle{0.0f};
    float distance = 3.0f;
    float height = 0.0f;

    engine::Vec3 SpotAt(float heading) const;
};

struct OrbitWish {
    float heading = 0.0f;
    /// The same view from the other side of the fighters, which is nearly as good; empty when there is none.
    std::optional<float> mirrored;
    /// The line through the two fighters: looking along it, one hides the other.
    std::optional<float> line;
    /// The line through their heads, and how far apart they are along the floor. Heads close together, as in a
    /// clinch, where each may lean over the other's shoulder, hide each other from farther off their own line, and
    /// the view is taken nearer square on to it.
    struct Heads {
        float line = 0.0f;
        float apart = 0.0f;
        /// The point that the camera circles, from the middle of the heads. It trails a pair that walks, and a camera
        /// at a heading about it sees the heads from another way than one at that heading about the pair.
        engine::Vec3 circled{0.0f};
    };
    std::optional<Heads> heads;
    /// Where the camera is, which a new choice keeps close to.
    std::optional<float> last;
    /// The view chosen before, toward which the camera may still be on its way round.
    std::optional<float> before;
    /// While set, as while a fighter falls or lies, a clear view this many degrees or less from where the camera is
    /// comes before any farther round, however much closer the camera must come for it.
    std::optional<float> keepNear;
};

struct OrbitChoice {
    float heading = 0.0f;
    float distance = 0.0f;
    float height = 0.0f;
};

float HeadingOf(engine::Vec3 direction);
engine::Vec3 DirectionOf(float heading);

/// Whether heads so close together, as in a clinch, hide each other from there, one all but behind the other.
bool HideEachOther(const Orbit& orbit, float heading, const OrbitWish::Heads& heads);

/// The heading and distance nearest to the wish at which `isClear` holds for the orbit's spot. Where no heading is
/// clear the camera comes closer and climbs; empty when even that fails.
std::optional<OrbitChoice> ChooseOrbit(const Orbit& orbit, const OrbitWish& wish,
                                       const std::function<bool(engine::Vec3)>& isClear);

}  // namespace game::camera_room
