/*
 * Draws one mesh, rigid or bent by a skeleton, as one item for each sub-mesh. A submit finds the
 * mesh, binds the bones and asks the view whether the box is seen or casts a shadow; only then
 * does it apply blend shapes and skin, so a renderer that is out of view costs no vertex work.
 * Shapes come before skinning, which starts from the shaped vertices when there are some.
 * Materials are filled in slot by slot when first asked for, and a set of slot numbers records
 * which are private copies.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/declare.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/skeleton.h"
#include "engine/render/view_collector.h"

namespace engine {
namespace {

/// How far flesh may reach beyond the joints, as a share of the mesh's size at rest.
constexpr float kFleshMargin = 0.2f;

/// The top three rows of a weighted sum of bone matrices, the only ones that reach a vertex. Summed and applied in
/// the order that whole matrices are, so a vertex lands on the same bits, with a quarter fewer sums and no calls.
class BlendedRows {
public:
    BlendedRows(const Mat4& bone, float weight) {
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 3; ++row) rows[column][row] = bone[column][row] * weight;
    }

    void Add(const Mat4& bone, float weight) {
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 3; ++row) rows[column][row] += bone[column][row] * weight;
    }

    // `w` is 1 for a point, which takes the translation in column 3, and 0 for a direction, which
    // must not. The brackets fix the order of the sums; grouping them otherwise could change the
    // last bits.
    Vec3 Apply(Vec3 point, float w) const {
        Vec3 result;
        for (int row = 0; row < 3; ++row)
            result[row] =
                (rows[0][row] * point.x + rows[1][row] * point.y) + (rows[2][row] * point.z + rows[3][row] * w);
        return result;
    }

private:
    float rows[4][3];
};

}  // namespace

// Looks the mesh up on first need and then keeps it, which is why `shown` is mutable. Methods that
// read `shown` directly rely on this having run before, often through SlotCount() or ShapeCount().
const Asset<Mesh>& MeshRenderer::SharedMesh() const {
    if (!shown && model) shown = model->FindMesh(mesh);
    return shown;
}

void MeshRenderer::SetSharedMesh(Asset<Mesh> other) {
    // An empty slot takes its material from whichever mesh is shown, so every slot is filled from
    // the old mesh before the new one replaces it. Otherwise the new mesh's own materials would
    // appear.
    for (int slot = 0; slot < SlotCount(); ++slot) SharedMaterial(slot);
    shown = std::move(other);
    // These vertices were made from the old mesh. Dropping them makes ApplyShapes start again even
    // when the weights have not changed.
    shaped = nullptr;
}

int MeshRenderer::SlotCount() const {
    return SharedMesh() ? static_cast<int>(shown->Data().subMeshes.size()) : 0;
}

// Grows the list to the mesh's slot count but never shrinks it. An empty slot loads the material
// that its sub-mesh names; if that gives nothing, it gets a default one, so the result is not
// null.
const Asset<Material>& MeshRenderer::SharedMaterial(int slot) {
    if (materials.Count() < SlotCount()) materials.resize(SlotCount());
    Asset<Material>& material = materials[slot];
    if (!material && slot < SlotCount())
        material = Service<Resources>().Load<Material>(shown->Data().subMeshes[slot].material);
    if (!material) material = std::make_shared<Material>();
    return material;
}

Material& MeshRenderer::OwnMaterial(int slot) {
    const Asset<Material>& current = SharedMaterial(slot);
    // The insert succeeds only the first time for a slot, so the copy is made once and later calls
    // return that same copy.
    if (ownSlots.insert(slot).second) materials[slot] = std::make_shared<Material>(*current);
    return *materials[slot];
}

void MeshRenderer::SetMaterial(int slot, Asset<Material> material) {
    // Setting slot 3 of a list of one grows it to four; slots 1 and 2 stay empty until
    // SharedMaterial fills them.
    if (materials.Count() <= slot) materials.resize(slot + 1);
    materials[slot] = std::move(material);
    // The new material may be shared, so the next OwnMaterial has to copy it again.
    ownSlots.erase(slot);
}

int MeshRenderer::ShapeCount() const {
    return SharedMesh() ? static_cast<int>(shown->Data().shapes.size()) : 0;
}

int MeshRenderer::ShapeIndex(std::string_view name) const {
    for (int index = 0; index < ShapeCount(); ++index)
        if (shown->Data().shapes[index].name == name) return index;
    return -1;
}

void MeshRenderer::SetShapeWeight(int index, float weight) {
    // Weights are kept by name rather than by index, so they still apply after the mesh changes or
    // when another renderer takes them over. An unknown name arrives here as -1 and is dropped.
    if (index >= 0 && index < ShapeCount()) shapes[shown->Data().shapes[index].name] = weight;
}

void MeshRenderer::SetShapeWeight(std::string_view name, float weight) {
    SetShapeWeight(ShapeIndex(name), weight);
}

float MeshRenderer::ShapeWeight(int index) const {
    return index >= 0 && index < ShapeCount() ? ShapeWeight(shown->Data().shapes[index].name) : 0.0f;
}

float MeshRenderer::ShapeWeight(std::string_view name) const {
    // Looks up without inserting: a read that added an entry would make `shapes` differ from
    // `appliedShapes` and cause needless work.
    const auto found = shapes.find(name);
    return found == shapes.end() ? 0.0f : found->second;
}

// A rigid mesh's box moves with its object. A skinned one is built from where the joints are now,
// since a pose can leave the box at rest far behind, and is then grown to cover the flesh around
// them. At a scale of 1, a mesh 1.8 high gets a margin of 0.36, and one 0.5 high gets 0.3, because
// the height counts as at least 1.5.
Bounds MeshRenderer::WorldBounds() {
    if (!SharedMesh()) return {};
    if (!BindBones()) return shown->LocalBounds().Transformed(Owner().WorldMatrix());
    Bounds box;
    for (const Handle<Object>& bone : bones)
        if (bone) box.Add(bone->Position());
    return box.Grown(kFleshMargin * std::max(shown->LocalBounds().Size().y, 1.5f) * skeleton->Owner().Scale().y);
}

void MeshRenderer::Submit(ViewCollector& view) {
    if (!SharedMesh()) return;
    const bool isSkinned = BindBones();
    const Bounds box = WorldBounds();
    const bool casts = castsShadows.value_or(isSkinned);
    const Presence presence = view.PresenceOf(box, casts);
    if (!presence.seen && !presence.casts) return;
    if (casts && isSkinned) view.Ground(skeleton->Owner(), box);

    ApplyShapes();
    if (isSkinned) Skin();
    // Skinned vertices are already in world space, moved there by the bones' world matrices, so
    // they get the identity. The object's own matrix would move them a second time.
    DrawItem item{.mesh = shown,
                  .posed = isSkinned ? skinned : shaped,
                  .transform = isSkinned ? Mat4(1.0f) : Owner().WorldMatrix()};
    for (item.subMesh = 0; item.subMesh < SlotCount(); ++item.subMesh) {
        item.material = SharedMaterial(item.subMesh).get();
        view.Add(item, box, presence);
    }
}

void MeshRenderer::OnBuild() {
    if (model && !SharedMesh()) Fail("the model has no mesh \"{}\"", mesh);
    if (tint) OwnMaterial().color = *tint;
}

// The source may show a mesh that was set by code, which `model` could not give back, so it is
// handed over directly. Slots that the source owns are copied again, so that a change to one
// renderer does not show on the other.
void MeshRenderer::OnCloned(const Component& source) {
    const auto& original = static_cast<const MeshRenderer&>(source);
    shown = original.shown;
    for (const int slot : original.ownSlots) OwnMaterial(slot);
}

void MeshRenderer::OnFieldsChanged() {
    // A mesh set by code also gives way here to the one that `model` and `mesh` name.
    if (model && shown != model->FindMesh(mesh)) SetSharedMesh(model->FindMesh(mesh));
}

// Reads `shown` unchecked, so SharedMesh() must have found a mesh first. The nearest skeleton is
// sought on every call, which notices a change of parent, but bones are searched by name only when
// the skeleton or the bone count differs. `bones` keeps the order of the model's bones, because
// skin weights and inverse rest poses use the same numbers.
bool MeshRenderer::BindBones() {
    if (!model || shown->Data().skin.empty()) return false;
    const Handle<Skeleton> nearest = Owner().GetInParents<Skeleton>();
    if (nearest && (nearest != skeleton || bones.size() != model->bones.size())) {
        bones.clear();
        for (const Bone& bone : model->bones) bones.push_back(nearest->FindBone(bone.name));
    }
    skeleton = nearest;
    return static_cast<bool>(skeleton);
}

void MeshRenderer::ApplyShapes() {
    // Replaces this renderer's own weights entirely, including any set through SetShapeWeight.
    if (shapesFrom && shapes != shapesFrom->shapes) shapes = shapesFrom->shapes;
    if (shapes.empty()) shaped = nullptr;
    if (shapes.empty() || (shaped && shapes == appliedShapes)) return;
    appliedShapes = shapes;
    if (!shaped) shaped = std::make_shared<PosedVertices>();
    ++shaped->revision;
    // Starts from the mesh at rest each time, so that offsets from earlier weights do not pile up.
    shaped->positions = shown->Data().positions;
    shaped->normals = shown->Data().normals;
    for (const BlendShape& shape : shown->Data().shapes) {
        // A weight of 50 gives half of the offset, and 150 gives one and a half times it. Offsets
        // are stored only for some vertices, and `vertices` says which.
        const float share = ShapeWeight(shape.name) / kFullWeight;
        if (share == 0.0f) continue;
        for (std::size_t i = 0; i < shape.positionOffsets.size(); ++i)
            shaped->positions[shape.vertices[i]] += shape.positionOffsets[i] * share;
        for (std::size_t i = 0; i < shape.normalOffsets.size(); ++i)
            shaped->normals[shape.vertices[i]] += shape.normalOffsets[i] * share;
    }
}

// Skinning here rather than in the vertex shader serves the shadow pass too, and is several times faster without a GPU.
void MeshRenderer::Skin() {
    // Worked out once for each bone, not for each vertex. The inverse rest pose takes a vertex
    // into the bone's space, and the bone's world matrix takes it to where the bone is now. A bone
    // that the skeleton lacks follows the skeleton's object.
    std::vector<Mat4> moves;
    moves.reserve(bones.Count());
    for (int i = 0; i < bones.Count(); ++i)
        moves.push_back(bones[i] ? bones[i]->WorldMatrix() * model->inverseRestPose[i]
                                 : skeleton->Owner().WorldMatrix());

    const MeshData& data = shown->Data();
    const std::vector<Vec3>& positions = shaped ? shaped->positions : data.positions;
    const std::vector<Vec3>& normals = shaped ? shaped->normals : data.normals;
    if (!skinned) skinned = std::make_shared<PosedVertices>();
    ++skinned->revision;
    skinned->positions.resize(positions.size());
    skinned->normals.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const SkinWeights& skin = data.skin[i];
        // The first influence is used without a test. Others with no weight are skipped, so their
        // bone numbers are never looked up.
        BlendedRows move(moves[skin.bones[0]], skin.weights[0]);
        for (int k = 1; k < Vec4::length(); ++k)
            if (skin.weights[k] > 0.0f) move.Add(moves[skin.bones[k]], skin.weights[k]);
        skinned->positions[i] = move.Apply(positions[i], 1.0f);
        skinned->normals[i] = move.Apply(normals[i], 0.0f);
    }
}

RC_COMPONENT(MeshRenderer) {
    RC_OPTIONAL(model);
    RC_FIELDS(mesh, shapes, tint, castsShadows);
    RC_OPTIONAL(materials, shapesFrom);
}

}  // namespace engine
