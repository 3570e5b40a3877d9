#include "game/presentation/camera_room.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/object.h"
#include "engine/render/body_hull.h"
#include "engine/render/camera.h"
#include "engine/render/skeleton.h"
#include "game/util/math_extensions.h"

namespace game::camera_room {
namespace {

using namespace engine;
using MathExtensions::ShortestDifference;

/// The pads reach in from the corner posts along the diagonals: a spot within the ropes stands clear of them while
/// |x| + |z| stays below this.
constexpr float kPadsDiagonal = 7.8f;
/// The widest picture that a phone shows, for the near plane's corners.
constexpr float kWidestAspect = 2.2f;
constexpr float kMargin = 0.12f;

/// Headings are tried this many degrees apart.
constexpr float kHeadingStep = 5.0f;
/// What it costs to film from the other side, and to move from the last heading, in degrees of the wished heading.
constexpr float kMirrorCost = 45.0f;
constexpr float kMoveCost = 0.35f;
/// Heads so close together, as in a clinch, that they would hide each other even from that far off the line are
/// seen from as far off the line through them as puts them this many degrees apart in the picture, but from no
/// nearer square on than this.
constexpr float kHeadsSeenApart = 9.0f;
constexpr float kSquareOn = 80.0f;
/// Heads closer together than this in the picture, in degrees, one all but behind the other, hide each other.
constexpr float kHeadsHidden = kHeadsSeenApart * 0.5f;
/// Coming closer, the camera climbs this much for each metre, to keep the fighters in the picture.
constexpr float kClimb = 0.6f;
constexpr float kCloser[] = {1.0f, 0.85f, 0.7f, 0.55f, 0.4f};

constexpr float kTorso = 0.2f;
constexpr float kLimb = 0.13f;
/// The head hangs from its bone upwards.
constexpr float kHeadRadius = 0.17f;
constexpr float kHeadLift = 0.1f;
/// A body farther than this from a spot, at its hips, has no limb near it.
constexpr float kLongestReach = 1.6f;

float RadiusOf(std::string_view bone) {
    if (bone.find("Spine") != std::string_view::npos || bone.find("Hips") != std::string_view::npos) return kTorso;
    return kLimb;
}

bool IsBone(const Object& object) {
    return object.name.starts_with("mixamorig:");
}

/// The orbit brought in to `closer` of its distance, climbing to keep the fighters in the picture.
Orbit Nearer(const Orbit& orbit, float closer) {
    Orbit near = orbit;
    near.distance = orbit.distance * closer;
    near.height = orbit.height + (orbit.distance - near.distance) * kClimb;
    return near;
}

/// The heading at which the camera at `heading` on `orbit` stands from the middle of the heads.
float SeenHeading(const Orbit& orbit, float heading, const OrbitWish::Heads& heads) {
    const Vec3 seen = heads.circled + DirectionOf(heading) * orbit.distance;
    return glm::length(Vec2(seen.x, seen.z)) < 0.01f ? heading : HeadingOf(seen);
}

}  // namespace

float Clearance(const Camera& lens) {
    const float halfHeight = std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    const float corner = std::sqrt(1.0f + halfHeight * halfHeight * (1.0f + kWidestAspect * kWidestAspect));
    return lens.nearPlane * corner + kMargin;
}

float FreeHalfSide(float clearance) {
    return kRopes - kRopeRadius - clearance;
}

bool IsWithinRopes(Vec3 spot, float clearance) {
    const float side = FreeHalfSide(clearance);
    return std::abs(spot.x) <= side && std::abs(spot.z) <= side &&
           std::abs(spot.x) + std::abs(spot.z) <= kPadsDiagonal - clearance * std::numbers::sqrt2_v<float>;
}

Vec3 WithinRopes(Vec3 spot, float clearance) {
    const float side = FreeHalfSide(clearance);
    spot.x = std::clamp(spot.x, -side, side);
    spot.z = std::clamp(spot.z, -side, side);
    const float over = std::abs(spot.x) + std::abs(spot.z) - (kPadsDiagonal - clearance * std::numbers::sqrt2_v<float>);
    if (over > 0.0f) {
        spot.x -= std::copysign(over * 0.5f, spot.x);
        spot.z -= std::copysign(over * 0.5f, spot.z);
    }
    return spot;
}

void Bodies::Gather(Object& root, float reach) {
    limbs.clear();
    root.Visit([&](Object& object) {
        if (!object.Get<Skeleton>() || !object.Active()) return;
        const Vec3 place = object.Position();
        if (std::abs(place.x) > reach || std::abs(place.z) > reach) return;
        object.Visit([&](Object& bone) {
            if (!IsBone(bone)) return;
            const Handle<Object> parent = bone.Parent();
            if (parent && IsBone(*parent)) limbs.push_back({*parent, bone, RadiusOf(parent->name)});
            if (bone.name == "mixamorig:Head") limbs.push_back({bone, bone, -kHeadRadius});
        });
    });
}

bool Bodies::Stale() const {
    return std::ranges::any_of(limbs, [](const Limb& limb) { return !limb.from || !limb.to; });
}

float Bodies::Gap(Vec3 spot) const {
    float gap = std::numeric_limits<float>::max();
    for (const Limb& limb : limbs) {
        if (!limb.from || !limb.to || !limb.to->Active()) continue;
        const Vec3 from = limb.from->Position();
        if (glm::distance(from, spot) > kLongestReach + gap) continue;
        if (limb.radius < 0.0f) {
            // A head: a ball above its bone.
            gap = std::min(gap, glm::distance(spot, from + limb.from->Up() * kHeadLift) + limb.radius);
            continue;
        }
        const Vec3 closest = ClosestPoints(spot, spot, from, limb.to->Position()).second;
        gap = std::min(gap, glm::distance(spot, closest) - limb.radius);
    }
    return gap;
}

Vec3 Bodies::Clear(Vec3 spot, float clearance) const {
    constexpr int kSteps = 6;
    for (int step = 0; step < kSteps; ++step) {
        const float gap = Gap(spot);
        if (gap >= clearance) break;
        // Step away from whatever is nearest: try the four ways along the floor and keep the roomiest.
        Vec3 best = spot;
        float bestGap = gap;
        for (float heading = 0.0f; heading < 360.0f; heading += 45.0f) {
            const Vec3 tried = spot + DirectionOf(heading) * (clearance - gap + 0.02f);
            const float triedGap = Gap(tried);
            if (triedGap > bestGap) {
                best = tried;
                bestGap = triedGap;
            }
        }
        if (best == spot) break;
        spot = best;
    }
    return spot;
}

Vec3 Orbit::SpotAt(float heading) const {
    return middle + DirectionOf(heading) * distance + kUp * height;
}

float HeadingOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Vec3 DirectionOf(float heading) {
    const float radians = glm::radians(heading);
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

bool HideEachOther(const Orbit& orbit, float heading, const OrbitWish::Heads& heads) {
    // How far apart they stand across the line of sight, and so in the picture.
    const float across =
        heads.apart * std::abs(std::sin(glm::radians(SeenHeading(orbit, heading, heads) - heads.line)));
    return glm::degrees(std::atan2(across, orbit.distance)) < kHeadsHidden;
}

std::optional<OrbitChoice> ChooseOrbit(const Orbit& orbit, const OrbitWish& wish,
                                       const std::function<bool(Vec3)>& isClear) {
    const auto offLine = [&](std::optional<float> line, float heading) {
        if (!line) return 180.0f;
        const float along = std::abs(ShortestDifference(*line, heading));
        return std::min(along, 180.0f - along);
    };
    // Even a view asked for along the line, as when player 1 has not turned to face the other in a clinch that the
    // pair turns, is taken off it: from there one fighter hides the other.
    const float mostOnLine = kOffTheLine;
    const auto cost = [&](float heading) {
        float from = std::abs(ShortestDifference(wish.heading, heading));
        if (wish.mirrored) from = std::min(from, std::abs(ShortestDifference(*wish.mirrored, heading)) + kMirrorCost);
        if (wish.last) from += kMoveCost * std::abs(ShortestDifference(*wish.last, heading));
        return from;
    };
    // The cheapest heading at which the orbit's spot is clear and `fits`, to the degree.
    const auto cheapest = [&](const Orbit& near, const auto& fits) -> std::optional<float> {
        std::optional<float> best;
        float bestCost = std::numeric_limits<float>::max();
        const auto consider = [&](float heading) {
            if (!fits(heading) || cost(heading) >= bestCost || !isClear(near.SpotAt(heading))) return;
            best = heading;
            bestCost = cost(heading);
        };
        for (float turn = -180.0f; turn < 180.0f; turn += kHeadingStep) consider(wish.heading + turn);
        if (!best) return best;
        // The edge of what is clear, to the degree, so that the camera glides along it rather than step.
        const float coarse = *best;
        for (float turn = 1.0f - kHeadingStep; turn < kHeadingStep; turn += 1.0f) consider(coarse + turn);
        return best;
    };
    // How far off the line through the heads the orbit must look for them to stand kHeadsSeenApart apart in its
    // picture, but no nearer square on than kSquareOn.
    const auto headsNeed = [&](const Orbit& near) {
        const float sine = near.distance * std::tan(glm::radians(kHeadsSeenApart)) / std::max(wish.heads->apart, 0.01f);
        return sine >= 1.0f ? kSquareOn : std::min(glm::degrees(std::asin(sine)), kSquareOn);
    };
    // Fighters who lean toward each other, or one away, carry their heads off the line through their feet, and a view
    // well off that line may still look along the line through the heads: it keeps off both. Heads closer together,
    // which need more, are seen from nearer square on below.
    const float headsOff =
        wish.heads && headsNeed(orbit) <= kOffTheLine ? std::min(headsNeed(orbit), mostOnLine) : 0.0f;
    const auto offTheLine = [&](float heading) {
        return offLine(wish.line, heading) >= mostOnLine &&
               (!wish.heads || offLine(wish.heads->line, SeenHeading(orbit, heading, *wish.heads)) >= headsOff);
    };

    // Heads so close together that they would hide each other from the orbit, as in a clinch, are seen from nearer
    // square on to the line through them, on the camera's side of the fighters if there is room for that there: on
    // its way to the other side it looks along the line from one to the other for a moment. Where there is none, as
    // with the pair along the ropes and the ropes behind it, that moment is better than the heads hiding each other
    // for as long as the clinch lasts.
    if (wish.heads && wish.line && wish.last) {
        const auto sideOf = [&](float heading) { return std::sin(glm::radians(heading - *wish.line)) >= 0.0f; };
        const bool ownSide = sideOf(*wish.last);
        for (const bool side : {ownSide, !ownSide}) {
            // The other side only while the heads hide each other from where the camera is, or once the view chosen
            // before is there already, so that the camera does not turn back halfway round.
            if (side != ownSide && !HideEachOther(orbit, *wish.last, *wish.heads) &&
                !(wish.before && sideOf(*wish.before) == side))
                break;
            // Not so close that the camera would look steeply down on them.
            for (const float closer : {kCloser[0], kCloser[1]}) {
                const Orbit near = Nearer(orbit, closer);
                const float needed = headsNeed(near);
                if (needed <= kOffTheLine) break;
                const std::optional<float> apart = cheapest(near, [&](float heading) {
                    return offTheLine(heading) &&
                           offLine(wish.heads->line, SeenHeading(near, heading, *wish.heads)) >= needed &&
                           sideOf(heading) == side;
                });
                if (apart) return OrbitChoice{*apart, near.distance, near.height};
            }
        }
    }

    if (wish.keepNear && wish.last) {
        const auto nearby = [&](float heading) {
            return offTheLine(heading) && std::abs(ShortestDifference(*wish.last, heading)) <= *wish.keepNear;
        };
        for (const float closer : kCloser) {
            const Orbit near = Nearer(orbit, closer);
            if (const std::optional<float> best = cheapest(near, nearby))
                return OrbitChoice{*best, near.distance, near.height};
        }
    }
    for (const float closer : kCloser) {
        const Orbit near = Nearer(orbit, closer);
        if (const std::optional<float> best = cheapest(near, offTheLine))
            return OrbitChoice{*best, near.distance, near.height};
    }
    return std::nullopt;
}

}  // namespace game::camera_room
