/*
 * Measures how near shown people come to one another, and gathers the skin that follows one bone.
 * Sample fits a hull to a person once and keeps it, then compares the kept hulls pair by pair, so
 * the worst gap can only shrink from call to call. SkinOf keeps nothing: it works its points out
 * anew from the mesh, the blend shape weights and the bone's present matrix.
 */
#include "support/body_hull.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/skeleton.h"
#include "engine/render/solid_body.h"

namespace testing_support {

using namespace engine;

void ContactWatch::Sample() {
    // Two people whose roots are further apart than this cannot touch.
    constexpr float kOutOfReach = 3.0f;
    // Measured as the frame would be drawn.
    if (BodyContacts* contacts = world.FindService<BodyContacts>()) contacts->Settle();
    for (const Handle<Skeleton>& skeleton : world.Scene().GetAllInChildren<Skeleton>()) {
        const Object& person = skeleton->Owner();
        if (!person.Active() || !skeleton->model) continue;
        if (std::ranges::none_of(people, [&](const auto& known) { return known.first.Get() == &person; }))
            people.emplace_back(Handle<Object>(const_cast<Object*>(&person)), BodyHull(person));
    }
    for (std::size_t i = 0; i < people.size(); ++i)
        for (std::size_t j = i + 1; j < people.size(); ++j) {
            const auto& [one, oneHull] = people[i];
            const auto& [other, otherHull] = people[j];
            // An entry outlives its person's being hidden or gone. It is skipped here rather than
            // erased, so somebody who comes back is not fitted again.
            if (!one || !other || !one->Active() || !other->Active()) continue;
            // The reach grows with the scale of `one` but never falls below 3: a scale of 1.5
            // gives 4.5, one of 0.8 still gives 3.
            if (glm::distance(one->Position(), other->Position()) > kOutOfReach * std::max(one->Scale().x, 1.0f))
                continue;
            const BodyHull::Gap gap = BodyHull::Between(oneHull, otherHull);
            if (gap.metres < worst.gap) worst = {gap.metres, one->Path() + " and " + other->Path(), gap.bones};
        }
}

std::vector<Vec3> SkinOf(const Object& person, std::string_view bone) {
    std::vector<Vec3> points;
    for (const Handle<MeshRenderer>& renderer : const_cast<Object&>(person).GetAllInChildren<MeshRenderer>()) {
        const Handle<Skeleton> skeleton = renderer->Owner().GetInParents<Skeleton>();
        if (!renderer->Enabled() || !renderer->Owner().Active() || !renderer->model || !skeleton) continue;
        const Model& model = *renderer->model;
        const auto index = std::ranges::find(model.bones, bone, &Bone::name) - model.bones.begin();
        const Handle<Object> joint = skeleton->FindBone(bone);
        const MeshData& mesh = renderer->SharedMesh()->Data();
        // A name that no bone bears leaves `index` at the size of the list, which must not reach
        // inverseRestPose below.
        if (index == std::ssize(model.bones) || !joint || mesh.skin.empty()) continue;
        // A copy, since the offsets added next must not move the shared mesh.
        std::vector<Vec3> positions = mesh.positions;
        for (const BlendShape& shape : mesh.shapes)
            if (const float share = renderer->ShapeWeight(shape.name) / MeshRenderer::kFullWeight; share != 0.0f)
                for (std::size_t i = 0; i < shape.vertices.size(); ++i)
                    positions[shape.vertices[i]] += shape.positionOffsets[i] * share;
        // Takes a vertex from the rest pose into the bone's own space, then to where the bone is
        // now.
        const Mat4 place = joint->WorldMatrix() * model.inverseRestPose[index];
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const SkinWeights& skin = mesh.skin[i];
            // The first of equal weights wins: 0.5, 0.5, 0, 0 picks slot 0.
            const auto strongest =
                std::max_element(&skin.weights[0], &skin.weights[0] + Vec4::length()) - &skin.weights[0];
            if (skin.bones[strongest] == index) points.emplace_back(place * Vec4(positions[i], 1.0f));
        }
    }
    return points;
}

}  // namespace testing_support
