/*
 * Models gloves, boots and belts as grids of vertices computed from rows of numbers, in metres
 * around the joints or the waist of a figure. Gloves and boots are lofted for the right side and
 * mirrored, while a belt follows an outline measured on the body. Each piece is attached to the
 * skin only once its shape is complete, because attaching reads the final positions and replaces
 * the anchors. Weakening anchors must therefore come after that.
 */
#include "bake/bodies/gear.h"

#include <glm/gtc/constants.hpp>

namespace bake {
namespace {

constexpr float kTurn = glm::two_pi<float>();

/// The axes of a loft: its sections follow each other `along`, each with a `front` and a back.
struct Frame {
    Vec3 origin;
    Vec3 along;
    Vec3 front;

    // `front` and `along` must be unit vectors at right angles, or the centimetres come out
    // stretched or skewed.
    Vec3 At(Vec3 centimetres) const {
        const Vec3 across = glm::cross(front, along);
        return origin + (across * centimetres.x + front * centimetres.y + along * centimetres.z) * kCentimetre;
    }
};

std::vector<float> Numbers(const Design& row, std::size_t count) {
    std::vector<float> numbers;
    for (const Design& number : row.Items()) numbers.push_back(number.As<float>());
    if (numbers.size() != count) row.Fail("expected {} numbers", count);
    return numbers;
}

/// Designs count a texture's rows in percent from the bottom.
float RowToV(float row) {
    return 1.0f - row / 100.0f;
}

/// A skin over rounded sections, each [along, half width, front, back, sideways shift, texture row]. The middle of the
/// texture runs up its front.
Surface Loft(const Frame& frame, const Design& design) {
    constexpr float kRoundness = 0.82f;
    // An exponent below 1 pushes values outward, so 0.5 becomes 0.57 and the section is fuller
    // than an ellipse. It would also magnify rounding errors near zero, hence the cut-off.
    const auto bulged = [](float value) {
        return std::abs(value) < 1e-4f ? 0.0f : std::copysign(std::pow(std::abs(value), kRoundness), value);
    };
    const std::vector<Design> sections = design.Required("sections").Items();
    const int sides = design.Required("sides").As<int>();
    return Grid(sides, static_cast<int>(sections.size()) - 1, [&](int side, int index) {
        const std::vector<float> row = Numbers(sections[index], 6);
        // The last column wraps to the angle of the first, so the seam closes exactly, yet it
        // keeps its own u of 0 against 1.
        const float angle = kTurn * (side % sides) / sides;
        const float x = row[4] + row[1] * bulged(std::sin(angle));
        // The angle starts at the back and reaches the front halfway round. With 6 in front and 4
        // behind, y runs from -4 to 6, and the widest point sits at 1.
        const float y = glm::mix(row[2], -row[3], 0.5f + 0.5f * bulged(std::cos(angle)));
        return Vertex{.position = frame.At({x, y, row[0]}),
                      .uv = {1.0f - static_cast<float>(side) / sides, RowToV(row[5])}};
    });
}

/// The left one of a pair, with its lettering the right way round.
Surface LeftOf(const Surface& right) {
    Surface left = right.Mirrored();
    for (Vertex& vertex : left.vertices) vertex.uv.x = 1.0f - vertex.uv.x;
    return left;
}

// Shares that add up to less than 1 follow the body only in part: at strength 0,
// `Figure::Refitted` leaves the vertex where it is.
void WeakenAnchor(Vertex& vertex, float strength) {
    for (auto& [index, share] : vertex.anchor.shares) share *= strength;
}

// A share of 0 is all `from` and 1 is all `to`. Bone indices must fit in 8 bits.
engine::SkinWeights BetweenBones(int from, int to, float share) {
    return {.bones = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to)},
            .weights = {1.0f - share, share, 0.0f, 0.0f}};
}

std::string SideOf(const Vertex& vertex) {
    return vertex.position.x < 0.0f ? "Left" : "Right";
}

/// The fist points along the forearm, with its back to the outside of the elbow's hinge.
Frame RightFist(const Rig& rig) {
    const Vec3 forearm = glm::normalize(rig.At("RightHand") - rig.At("RightForeArm"));
    const Vec3 upperArm = rig.At("RightForeArm") - rig.At("RightArm");
    // The elbow must be bent in the rig, since a straight arm gives a zero cross product, which
    // has no direction.
    return {.origin = rig.At("RightHand"), .along = forearm, .front = glm::normalize(glm::cross(forearm, upperArm))};
}

Surface RightGlove(const Figure& figure, const Design& design) {
    const Frame fist = RightFist(figure.rig);
    Surface glove = Loft(fist, design);

    std::vector<engine::Vec4> path;
    for (const Design& point : design.Required("thumb").Items()) {
        // The first three numbers are a place in the fist's axes, the fourth is the thumb's radius
        // there.
        const auto joint = point.As<engine::Vec4>();
        path.emplace_back(fist.At(Vec3(joint)), joint.w * kCentimetre);
    }
    Surface thumb = Tube(path, design.Required("sides").As<int>() / 2);
    const Vec2 rows = design.Required("thumbRows").As<Vec2>();
    // Squeezes the tube's own v into the thumb's band of the texture: with rows 10 and 30, a v of
    // 0.5 lands on row 20, which is 0.8.
    for (Vertex& vertex : thumb.vertices) vertex.uv.y = RowToV(glm::mix(rows.x, rows.y, vertex.uv.y));
    glove.Append(thumb);
    return glove;
}

/// The outline that a tape measure would take around the body at one height.
class Girth {
public:
    // Keeps, for each of 64 level directions, how far the body extends that way within a thin
    // slab. Hollows are bridged, as by a taut tape. Points more than 30 cm to the side are left
    // out, so that the arms do not count.
    Girth(const Figure& figure, float height) : centre(0.0f, height, 0.03f) {
        constexpr float kSlab = 0.022f;
        constexpr float kArmsBeyond = 0.3f;
        for (const Vertex& vertex : figure.human.skin.vertices) {
            const Vec3 offset = vertex.anchor.Of(figure.points) - centre;
            if (std::abs(offset.y) > kSlab || std::abs(offset.x) > kArmsBeyond) continue;
            for (int i = 0; i < kDirections; ++i) reach[i] = std::max(reach[i], glm::dot(offset, Direction(i)));
        }
    }

    /// `turn` is 0 at the front and runs to 1 by way of the right hip.
    Vec3 At(float turn, float ease) const {
        const Vec3 outward = Direction(turn * kDirections);
        float radius = 1.0f;
        // Each direction bounds the outline with a straight line, and the ray stops at the first
        // it meets: a reach of 0.15 and an ease of 0.01 at a facing of 0.8 allow 0.2. Lines met at
        // a glancing angle or from behind are skipped, which also keeps the divisor well above
        // zero.
        for (int i = 0; i < kDirections; ++i)
            if (const float facing = glm::dot(outward, Direction(i)); facing > 0.3f)
                radius = std::min(radius, (reach[i] + ease) / facing);
        return centre + outward * radius;
    }

private:
    static constexpr int kDirections = 64;
    static Vec3 Direction(float index) {
        return {std::sin(kTurn * index / kDirections), 0.0f, std::cos(kTurn * index / kDirections)};
    }

    Vec3 centre;
    std::array<float, kDirections> reach{};
};

/// A domed plate with a scalloped rim, bent around the waist.
Surface Medal(const Figure& figure, const Design& belt, const Design& medal) {
    constexpr int kSides = 24;
    constexpr float kWaistLength = 1.05f;
    constexpr Vec2 kPictureCentre{0.5f, 0.4f};
    constexpr float kPictureRadius = 0.39f;
    // From the rim's foot to the middle: the share of the radius, and the height over the strap.
    constexpr std::array<Vec2, 6> kProfile{
        {{0.0f, -0.004f}, {1.0f, -0.002f}, {0.96f, 0.006f}, {0.75f, 0.009f}, {0.4f, 0.014f}, {0.0f, 0.016f}}};
    const Girth girth(figure, belt.Required("medalHeight").As<float>() * kCentimetre);
    const float ease = belt.Required("medalEase").As<float>() * kCentimetre;
    const Vec2 radii = medal.Required("size").As<Vec2>() * kCentimetre / 2.0f;
    const float turn = medal.Get("turn", 0.0f);
    // The first ring has no radius, so the plate is closed at the back, a little under the level
    // that `medalEase` sets.
    return Grid(kSides, kProfile.size() - 1, [&](int side, int ring) {
        const float angle = kTurn * (side % kSides) / kSides;
        // Every second vertex of the rim is drawn in, which makes 12 scallops. The number of sides
        // must stay even for the pattern to meet at the seam.
        const float scallop = ring < 3 && side % 2 == 1 ? 0.94f : 1.0f;
        const Vec2 on = Vec2(std::cos(angle), std::sin(angle)) * kProfile[ring].x * scallop;
        // Turns a sideways distance into a share of the waist: 5.25 cm of 1.05 m is 0.05 of a
        // turn.
        const Vec3 place = girth.At(turn + on.x * radii.x / kWaistLength, ease + kProfile[ring].y);
        // Both axes are negated because the wearer's right is the viewer's left, and v runs
        // downward. The picture fills u from 0.11 to 0.89 and v from 0.01 to 0.79.
        return Vertex{.position = place + engine::kUp * on.y * radii.y, .uv = kPictureCentre - on * kPictureRadius};
    });
}

}  // namespace

Outfit Gloves(const Figure& figure, const Design& design) {
    constexpr float kSkinEnds = -0.06f;
    // Metres beyond the wrist along the forearm, negative towards the elbow. Taking the absolute x
    // lets the right fist serve both hands. Anything 30 cm or more from the wrist gets -1, so that
    // the rest of the body never counts as hand.
    const auto pastWrist = [fist = RightFist(figure.rig)](const Vertex& vertex) {
        const Vec3 offset = Vec3(std::abs(vertex.position.x), vertex.position.y, vertex.position.z) - fist.origin;
        return glm::length(offset) < 0.3f ? glm::dot(offset, fist.along) : -1.0f;
    };

    Surface gloves = RightGlove(figure, design);
    gloves.Append(LeftOf(gloves));
    figure.Attach(gloves);
    for (Vertex& vertex : gloves.vertices) {
        // Only the mouth of the cuff gives with the forearm.
        const float rigid = glm::smoothstep(-0.085f, 0.0f, pastWrist(vertex));
        WeakenAnchor(vertex, 1.0f - rigid);
        // At the mouth of the cuff the hand has a quarter of the weight; from the wrist on it has
        // all of it.
        vertex.skin = BetweenBones(figure.rig.Bone(SideOf(vertex) + "ForeArm"),
                                   figure.rig.Bone(SideOf(vertex) + "Hand"), glm::mix(0.25f, 1.0f, rigid));
    }
    // Positive means hidden, so skin disappears from 6 cm before the wrist onward.
    return {.surface = gloves, .covers = [=](const Vertex& vertex) { return pastWrist(vertex) - kSkinEnds; }};
}

Outfit Boots(const Figure& figure, const Figure& reference, const Design& design) {
    const Rig& rig = reference.rig;
    const Vec3 ankle = rig.At("RightFoot");
    const Vec3 toe = rig.At("RightToeBase");
    const Vec3 level(1.0f, 0.0f, 1.0f);
    // The origin is the ankle dropped to the floor, so the sections are heights above the ground,
    // facing the way the foot points.
    Surface boots = Loft({ankle * level, engine::kUp, glm::normalize((toe - ankle) * level)}, design);
    boots.Append(LeftOf(boots));
    reference.Attach(boots);
    for (Vertex& vertex : boots.vertices) {
        const Vec3 at = vertex.position;
        const auto bone = [&](const char* name) { return rig.Bone(SideOf(vertex) + name); };
        const float toeShare = glm::smoothstep(toe.z - 0.035f, toe.z + 0.02f, at.z);
        const float legShare = glm::smoothstep(ankle.y - 0.025f, ankle.y + 0.05f, at.y);
        // A vertex blends two bones here, so the toe takes precedence and the leg gets a share
        // only behind the toe's range.
        vertex.skin = toeShare > 0.0f ? BetweenBones(bone("Foot"), bone("ToeBase"), toeShare)
                                      : BetweenBones(bone("Foot"), bone("Leg"), legShare);
        // Below 12 cm the boot keeps the shape it has on `reference`; above 22 cm it follows the
        // calf fully when refitted.
        WeakenAnchor(vertex, glm::smoothstep(0.12f, 0.22f, at.y));
    }
    const float skinEnds = design.Required("skinEnds").As<float>() * kCentimetre;
    return {.surface = figure.Refitted(boots, reference),
            .covers = [=](const Vertex& vertex) { return skinEnds - vertex.position.y; }};
}

Outfit Belt(const Figure& figure, const Design& design) {
    constexpr int kSides = 32;
    std::vector<Vec3> rings;
    std::vector<Girth> girths;
    for (const Design& ring : design.Required("rings").Items()) {
        // A ring is its height, its ease over the body and its texture row; `girths` runs parallel
        // to it by index.
        rings.push_back(ring.As<Vec3>());
        girths.emplace_back(figure, rings.back().x * kCentimetre);
    }
    // The seam is at the back, and the texture reads from left to right for someone in front.
    Surface belt = Grid(kSides, static_cast<int>(rings.size()) - 1, [&](int side, int ring) {
        const float turn = static_cast<float>(side % kSides) / kSides - 0.5f;
        return Vertex{.position = girths[ring].At(turn, rings[ring].y * kCentimetre),
                      .uv = {1.0f - static_cast<float>(side) / kSides, RowToV(rings[ring].z)}};
    });
    for (const Design& medal : design["medals"].Items()) belt.Append(Medal(figure, design, medal));
    // The medals are already part of the belt, so they follow the waist too. The region keeps
    // nearby arms from becoming anchors.
    figure.Attach(belt, [](const Vertex& vertex) { return 0.3f - std::abs(vertex.position.x); });
    return {.surface = belt};
}

}  // namespace bake
