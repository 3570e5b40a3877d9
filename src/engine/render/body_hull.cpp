#include "engine/render/body_hull.h"

#include <algorithm>
#include <map>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/skeleton.h"

namespace engine {

namespace {

/// Fewer vertices than this are a strap or a seam, not a part of the body.
constexpr std::size_t kFewestVertices = 40;
/// The ends of a part are where all but this share of its vertices lie, so that a stray vertex does not lengthen it.
constexpr float kEndShare = 0.02f;
/// The radius that half of a part's vertices lie beyond: the capsule runs through the surface, as far out as in.
constexpr float kRadiusShare = 0.5f;

float Quantile(std::vector<float> values, float share) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<float>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

/// How squarely a vertex must face away from the axis to count as the outer skin, as a cosine.
constexpr float kOutward = 0.6f;

struct Surface {
    Vec3 position;
    Vec3 normal;
};

/// The direction along which the points spread most.
Vec3 LongestAxis(const std::vector<Surface>& points, Vec3 centre) {
    glm::mat3 spread(0.0f);
    for (const Surface& point : points) spread += glm::outerProduct(point.position - centre, point.position - centre);
    Vec3 axis = Normalized(Vec3(1.0f, 1.3f, 0.7f));
    for (int step = 0; step < 64; ++step) axis = Normalized(spread * axis);
    return axis;
}

float Scale(const Mat4& matrix) {
    return glm::length(Vec3(matrix[0]));
}

}  // namespace

BodyHull::BodyHull(const Object& person) : name(person.Path()) {
    std::map<std::string, std::vector<Surface>> parts;
    std::map<std::string, Handle<Object>> bones;
    for (const Handle<MeshRenderer>& renderer : const_cast<Object&>(person).GetAllInChildren<MeshRenderer>()) {
        const Handle<Skeleton> skeleton = renderer->Owner().GetInParents<Skeleton>();
        if (!renderer->Enabled() || !renderer->Owner().Active() || !renderer->model || !skeleton) continue;
        const MeshData& mesh = renderer->SharedMesh()->Data();
        if (mesh.skin.empty()) continue;
        std::vector<Vec3> positions = mesh.positions;
        for (const BlendShape& shape : mesh.shapes)
            if (const float share = renderer->ShapeWeight(shape.name) / MeshRenderer::kFullWeight; share != 0.0f)
                for (std::size_t i = 0; i < shape.vertices.size(); ++i)
                    positions[shape.vertices[i]] += shape.positionOffsets[i] * share;
        const Model& model = *renderer->model;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const SkinWeights& skin = mesh.skin[i];
            const int strongest = static_cast<int>(
                std::max_element(&skin.weights[0], &skin.weights[0] + Vec4::length()) - &skin.weights[0]);
            const std::uint8_t bone = skin.bones[strongest];
            const std::string& boneName = model.bones[bone].name;
            if (!bones.contains(boneName)) bones[boneName] = skeleton->FindBone(boneName);
            parts[boneName].push_back({model.inverseRestPose[bone] * Vec4(positions[i], 1.0f),
                                       model.inverseRestPose[bone] * Vec4(mesh.normals[i], 0.0f)});
        }
    }

    for (const auto& [boneName, surface] : parts) {
        if (surface.size() < kFewestVertices || !bones[boneName]) continue;
        Vec3 centre(0.0f);
        for (const Surface& point : surface) centre += point.position;
        centre /= static_cast<float>(surface.size());
        const Vec3 axis = LongestAxis(surface, centre);
        std::vector<float> along;
        for (const Surface& point : surface) along.push_back(glm::dot(point.position - centre, axis));
        const float first = Quantile(along, kEndShare);
        const float last = Quantile(along, 1.0f - kEndShare);
        // The radius is measured on the outer skin of the middle half alone: the insides of a mouth or a glove's cuff
        // face inward, and towards its ends a part narrows into the next.
        const float middle = (first + last) / 2.0f;
        const float half = (last - first) / 4.0f;
        std::vector<float> aside;
        for (const Surface& point : surface) {
            const float t = glm::dot(point.position - centre, axis);
            const Vec3 out = point.position - (centre + axis * t);
            if (std::abs(t - middle) < half && glm::dot(Normalized(out), Normalized(point.normal)) > kOutward)
                aside.push_back(glm::length(out));
        }
        if (aside.empty()) continue;
        const float radius = Quantile(aside, kRadiusShare);
        float low = first + radius;
        float high = last - radius;
        if (low > high) low = high = (low + high) / 2.0f;
        capsules.push_back({bones[boneName], centre + axis * low, centre + axis * high, radius});
    }
}

BodyHull::Placed BodyHull::Place(const Fitted& fitted) {
    const Mat4& place = fitted.bone->WorldMatrix();
    return {place * Vec4(fitted.from, 1.0f), place * Vec4(fitted.to, 1.0f), fitted.radius * Scale(place)};
}

std::vector<BodyHull::Capsule> BodyHull::Posed() const {
    std::vector<Capsule> posed;
    for (const Fitted& fitted : capsules) {
        const Placed placed = Place(fitted);
        posed.push_back(
            {fitted.bone->name.substr(fitted.bone->name.find(':') + 1), placed.from, placed.to, placed.radius});
    }
    return posed;
}

BodyHull::Gap BodyHull::Between(const BodyHull& one, const BodyHull& other) {
    Gap gap{std::numeric_limits<float>::max(), {}};
    const std::vector<Capsule> others = other.Posed();
    for (const Capsule& a : one.Posed())
        for (const Capsule& b : others)
            if (const float apart = SegmentsApart(a.from, a.to, b.from, b.to) - a.radius - b.radius; apart < gap.metres)
                gap = {apart, a.bone + " and " + b.bone};
    return gap;
}

std::pair<Vec3, Vec3> ClosestPoints(Vec3 from1, Vec3 to1, Vec3 from2, Vec3 to2) {
    // The closest points, each clamped to its segment, then the first found again from the second.
    const Vec3 d1 = to1 - from1;
    const Vec3 d2 = to2 - from2;
    const Vec3 r = from1 - from2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    constexpr float kPoint = 1e-9f;
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kPoint && e <= kPoint) return {from1, from2};
    if (a <= kPoint) {
        t = Clamp01(f / e);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kPoint) {
            s = Clamp01(-c / a);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            s = denominator > kPoint ? Clamp01((b * f - c * e) / denominator) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return {from1 + d1 * s, from2 + d2 * t};
}

float SegmentsApart(Vec3 from1, Vec3 to1, Vec3 from2, Vec3 to2) {
    const auto [one, other] = ClosestPoints(from1, to1, from2, to2);
    return glm::distance(one, other);
}

}  // namespace engine
