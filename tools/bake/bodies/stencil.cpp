/*
 * Measures how deep a point of the body lies inside a drawn shape or word, in centimetres. The
 * constructor picks a view and turns the design into polylines or lettering; Depth then projects a
 * texel onto the view's plane, measures it against each nearby path, and limits the result to the
 * part of the body in view. Positive is inside and negative outside throughout, so a maximum joins
 * shapes and a minimum intersects them. Region chains several stencils that way and returns
 * metres.
 */
#include "bake/bodies/stencil.h"

#include <glm/gtc/constants.hpp>

#include <map>

#include "bake/bodies/lettering.h"

namespace bake {
namespace {

// Stands for "no limit" when positive and "out of reach" when negative, so it must exceed any real
// distance in centimetres.
constexpr float kFar = 1000.0f;

/// The right arm in the bind pose, in centimetres, and the girth that its view is unrolled at.
constexpr Vec3 kShoulder{20.0f, 144.2f, 2.0f};
constexpr Vec3 kElbow{38.7f, 122.7f, 1.8f};
constexpr Vec3 kWrist{52.5f, 109.6f, 21.4f};
// Turns angles into centimetres: a quarter turn around the arm is 7.85 across, whatever the true
// girth there.
constexpr float kArmRadius = 5.0f;

std::vector<Vec3> ReadPoints(const Design& numbers) {
    const std::vector<Design> items = Design(numbers).Items();
    // Two points are the least that make a line, and Tapered divides by the number of points less
    // one.
    if (items.size() < 4 || items.size() % 2 != 0) numbers.Fail("expected at least two pairs of numbers");
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < items.size(); i += 2)
        points.emplace_back(items[i].As<float>(), items[i + 1].As<float>(), 0.0f);
    return points;
}

/// A Catmull-Rom curve through the points.
std::vector<Vec3> Curved(const std::vector<Vec3>& points, bool closed) {
    // Three points give 9 on an open curve and 13 on a closed one, whose last repeats the first.
    // PathDepth copes with the zero-length edge that this leaves.
    constexpr int kSteps = 4;
    const int count = static_cast<int>(points.size());
    // A closed curve wraps around; an open one repeats its end points as the missing neighbours.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec3> curve;
    for (int step = 0; step <= (closed ? count : count - 1) * kSteps; ++step) {
        const int i = step / kSteps;
        const float t = static_cast<float>(step % kSteps) / kSteps;
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        curve.push_back(b +
                        0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
    return curve;
}

/// `widths` are those of the line's start, middle and end.
std::vector<Vec3> Tapered(std::vector<Vec3> line, Vec3 widths) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Runs from -1 at the start through 0 in the middle to 1 at the end. Squaring it keeps the
        // middle broad: widths 1, 3 and 2 give half widths of 0.5, 1.5 and 1, and 1.25 a quarter
        // of the way along.
        const float t = 2.0f * i / (line.size() - 1) - 1.0f;
        line[i].z = glm::mix(widths.y, t < 0.0f ? widths.x : widths.z, t * t) / 2.0f;
    }
    return line;
}

/// An ellipse, or a star when it has `rays`.
std::vector<Vec3> Spot(Vec2 centre, Vec2 size, int rays, float waist) {
    // A star alternates tips and notches, starting with a tip at the top. Five rays of size 4 with
    // a waist of 0.4 give ten points, 2 and 0.8 from the centre in turn.
    const int count = rays > 0 ? rays * 2 : 24;
    std::vector<Vec3> outline;
    for (int i = 0; i < count; ++i) {
        const float angle = glm::two_pi<float>() * i / count;
        const float reach = rays > 0 && i % 2 == 1 ? waist : 1.0f;
        outline.emplace_back(centre + Vec2(std::sin(angle), std::cos(angle)) * size * reach / 2.0f, 0.0f);
    }
    return outline;
}

/// Around the arm from its outer side, forwards, and down it from the shoulder.
Vec3 UnrollArm(Vec3 position, Vec3 normal) {
    const Vec3 upper = glm::normalize(kElbow - kShoulder);
    const Vec3 lower = glm::normalize(kWrist - kElbow);
    // The plane that halves the elbow's angle decides whether a point belongs to the upper or the
    // lower arm.
    const Vec3 axis = glm::dot(position - kElbow, upper + lower) < 0.0f ? upper : lower;
    // Perpendicular to both halves of the arm, so the angle has the same zero above and below the
    // elbow. This works because the arm is bent; in a straight one the cross product would vanish.
    const Vec3 outer = glm::normalize(glm::cross(lower, upper));
    const float along = glm::dot(position - kElbow, axis);
    const Vec3 radial = position - kElbow - axis * along;
    const float around = std::atan2(glm::dot(radial, glm::cross(outer, -axis)), glm::dot(radial, outer));
    // Besides lying near the axis, the surface must face away from it, which shuts out other parts
    // of the body close to the arm.
    const bool onArm = glm::length(radial) < 2.0f * kArmRadius && glm::dot(radial, normal) > 0.0f;
    // The distance along is counted from the elbow, negative above it, so adding the upper arm's
    // length makes it start at the shoulder; the elbow lies at about 28.5.
    return {around * kArmRadius, along + glm::distance(kShoulder, kElbow), onArm ? kFar : -kFar};
}

}  // namespace

Stencil::Stencil(const Design& design) : horizon(design.Get("horizon", 3.0f)) {
    static const std::map<std::string, View> kViews{{"", View::Front},          {"back", View::Back},
                                                    {"through", View::Through}, {"side", View::Side},
                                                    {"arm", View::Arm},         {"sheet", View::Sheet}};
    const auto found = kViews.find(design["view"].Text());
    if (found == kViews.end()) design["view"].Fail("unknown view");
    view = found->second;
    if (design["only"]) side = design["only"].Text() == "left" ? -1.0f : 1.0f;

    const bool sharp = design.Get("sharp", false);
    const auto shaped = [&](const Design& numbers) {
        return sharp ? ReadPoints(numbers) : Curved(ReadPoints(numbers), closed);
    };
    // Must be set before the branches below, because `shaped` reads it when called to choose
    // between an open and a closed curve.
    closed = !design["line"];
    if (design["line"]) {
        AddCopies(Tapered(shaped(design["line"]), design.Get("width", Vec3(0.0f))), design["repeat"]);
    } else if (design["area"]) {
        AddCopies(shaped(design["area"]), design["repeat"]);
    } else if (design["box"]) {
        const auto box = design["box"].As<engine::Vec4>();
        AddCopies({{box[0], box[1], 0}, {box[2], box[1], 0}, {box[2], box[3], 0}, {box[0], box[3], 0}},
                  design["repeat"]);
    } else if (design["spot"]) {
        AddCopies(Spot(design["spot"].As<Vec2>(), design.Required("size").As<Vec2>(), design.Get("rays", 0),
                       design.Get("waist", 0.4f)),
                  design["repeat"]);
    } else if (design["text"]) {
        lettering = Lettering(design["text"].Text());
        letteringCentre = design.Required("at").As<Vec2>();
        letteringSize = design.Required("size").As<Vec2>();
    }
}

float Stencil::Depth(const Texel& at, float reach) const {
    // A stencil without a shape covers everything, whatever its side or view.
    if (paths.empty() && lettering.pixels.empty()) return kFar;
    // A side of 0 makes the product 0, so both halves of the body pass.
    if (side * at.position.x < 0.0f) return -kFar;
    const Vec3 projected = Project(at);
    if (projected.z < -reach) return projected.z;

    const Vec2 place(projected);
    float depth = paths.empty() ? LetteringDepth(place) : -kFar;
    for (const Path& path : paths) {
        // The distance to the path's bounding box is a cheap lower bound, so paths farther than
        // `reach` skip the walk over their edges.
        const Vec2 outside = glm::max(path.low - place, place - path.high);
        if (std::max(outside.x, outside.y) <= reach) depth = std::max(depth, PathDepth(path, place));
    }
    return std::min(depth, projected.z);
}

void Stencil::AddCopies(std::vector<Vec3> points, const Design& repeat) {
    const float turn = glm::radians(repeat.Get("turn", 0.0f));
    const float scale = repeat.Get("scale", 1.0f);
    const glm::mat2 step = glm::mat2(std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)) * scale;
    const Vec2 move = repeat.Get("move", Vec2(0.0f));
    for (int copy = 0; copy < repeat.Get("count", 1); ++copy) {
        // Stores the points before transforming them, so the first copy is as drawn and each later
        // one builds on the last: a move of 2 with a count of 3 puts copies at 0, 2 and 4.
        Path path{.points = points, .low = Vec2(kFar), .high = Vec2(-kFar)};
        // Without "about", each copy turns around its own first point, which has moved since the
        // copy before.
        const Vec2 pivot = repeat.Get("about", Vec2(points.front()));
        for (Vec3& point : points) {
            // The box includes the line's half width, or thick lines would be cut off at their
            // edges.
            path.low = glm::min(path.low, Vec2(point) - point.z);
            path.high = glm::max(path.high, Vec2(point) + point.z);
            point = Vec3(pivot + step * (Vec2(point) - pivot) + move, point.z * scale);
        }
        paths.push_back(std::move(path));
    }
}

Vec3 Stencil::Project(const Texel& at) const {
    const Vec3 place = at.position / kCentimetre;
    // Shapes repeat on both sides of the body; words read from left to right.
    const bool mirrored = lettering.pixels.empty();
    const float across = mirrored ? std::abs(place.x) : place.x;
    switch (view) {
        // Seen from the front, the body's positive x is on the viewer's left, so words need it
        // negated. With a horizon of 3, a point at z = 8 lies 5 within view and one at z = -2 lies
        // 5 outside.
        case View::Front: return {mirrored ? across : -across, place.y, place.z - horizon};
        case View::Back: return {across, place.y, horizon - place.z};
        case View::Through: return {across, place.y, kFar};
        case View::Side: return {place.z, place.y, kFar};
        // Percent of the texture's width and height, with v turned over so that y points up as in
        // the other views.
        case View::Sheet: return {at.uv.x * 100.0f, (1.0f - at.uv.y) * 100.0f, kFar};
        case View::Arm: break;
    }
    // The left arm is flipped onto the right one, the only one with measured joints. Points less
    // than 15 cm from the body's middle are ruled out beforehand.
    const Vec3 flip(place.x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f);
    return std::abs(place.x) < kShoulder.x - kArmRadius ? Vec3(-kFar) : UnrollArm(place * flip, at.normal * flip);
}

float Stencil::PathDepth(const Path& path, Vec2 at) const {
    const std::size_t count = path.points.size();
    float depth = -kFar;
    bool inside = false;
    // An area also has the edge from its last point back to its first.
    for (std::size_t i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 from = path.points[i];
        const Vec3 span = path.points[i + 1 == count ? 0 : i + 1] - from;
        const Vec2 offset = at - Vec2(from);
        const float t = engine::Clamp01(glm::dot(offset, Vec2(span)) / (glm::dot(Vec2(span), Vec2(span)) + 1e-9f));
        // For a line this is the half width at the nearest point less the distance to it: between
        // half widths of 1 and 1.5, halfway and 0.5 away, it is 0.75. Outlines have no width, so
        // it is minus the distance.
        depth = std::max(depth, from.z + span.z * t - glm::length(offset - Vec2(span) * t));
        // Counts the edges crossed on the way towards greater x; an odd number means inside. The
        // first test fails for level edges, so the division by span.y is not reached with zero.
        if ((offset.y < 0.0f) != (offset.y < span.y) && offset.x < span.x * offset.y / span.y) inside = !inside;
    }
    return closed && inside ? -depth : depth;
}

float Stencil::LetteringDepth(Vec2 at) const {
    const Vec2 offset = (at - letteringCentre) / letteringSize;
    if (std::max(std::abs(offset.x), std::abs(offset.y)) > 0.5f) return -kFar;
    const float ink = lettering.Sample({0.5f + offset.x, 0.5f - offset.y}).a;
    // An alpha of 0.5 marks the letter's edge, and the difference from it is scaled to centimetres
    // by the word's height. Zero alpha holds no distance, so it counts as far outside.
    return ink > 0.0f ? (ink - 0.5f) * letteringSize.y * kLetteringRange : -kFar;
}

Region::Region(const Design& designs) {
    for (const Design& design : designs.Items()) stencils.emplace_back(Stencil(design), design.Get("erase", false));
}

float Region::Depth(Vec3 position) const {
    constexpr float kReach = 15.0f;
    // The least depth reported, so a region without stencils lies 0.15 m outside everywhere.
    float depth = -kReach;
    for (const auto& [stencil, erases] : stencils) {
        const float own = stencil.Depth({.position = position}, kReach);
        // Order matters: where the depth is 3, an eraser of depth 2 leaves -2, and a later stencil
        // can fill the place again.
        depth = erases ? std::min(depth, -own) : std::max(depth, own);
    }
    return depth * kCentimetre;
}

}  // namespace bake
