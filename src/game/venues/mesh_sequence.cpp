/*
 * Plays a crowd's motion by overwriting the vertices of a few shared meshes, so one write moves
 * all the members that use the mesh. The poses are baked to lists of positions, which the player
 * copies as it wakes; a timer then steps through them in a loop.
 */
#include "game/venues/mesh_sequence.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

namespace game {
namespace {

constexpr float kTickSeconds = 1.0f / 30.0f;

}  // namespace

void MeshVerts::Bake() {
    Activate = false;
    Stored_MeshVertices.clear();
    for (const Asset<Mesh>& pose : playMeshSeq->CompleteMeshSequence->meshes)
        Stored_MeshVertices.push_back(pose->Data().positions);
}

void MeshVerts::OnFrame() {
    if (Activate) Bake();
}

void PlayMeshSequence::OnWake() {
    if (meshVerts->Stored_MeshVertices.empty()) meshVerts->Bake();
    // The frames are copied and the handle is dropped, so a later bake does not reach this player.
    Stored_Vertices = std::exchange(meshVerts, nullptr)->Stored_MeshVertices;
    if (AllMeshFilder.empty()) AllMeshFilder = Owner().GetAllInChildren<MeshRenderer>();
    // Leaving before the timer starts keeps `Tick` from taking a remainder by zero frames.
    if (Stored_Vertices.empty() || AllMeshFilder.empty()) return;

    // One mesh per playback, so that groups can stand at different frames. Building new ones
    // leaves the first member's own mesh unedited.
    for (Asset<Mesh>& mesh : playbackMeshes) mesh = std::make_shared<Mesh>(AllMeshFilder[0]->SharedMesh()->Data());
    AllMeshFilder[0]->SetSharedMesh(playbackMeshes[Everyone]);
    Tick();
    Every(
        kTickSeconds, kTickSeconds, [this] { Tick(); }, EndsWhen::Destroyed);
}

void PlayMeshSequence::Add_CutScene_Crowed(Members members) {
    LogDebug("Add_CutScene_Crowed");
    CutSceneMeshFilter = std::move(members);
}

bool PlayMeshSequence::checkIfinCamView(const Object& object) const {
    const Vec3 seen = mainCam->WorldToViewport(object.Position());
    return std::min(seen.x, seen.y) > minF && std::max(seen.x, seen.y) < MaxF && seen.z > Zf;
}

void PlayMeshSequence::Tick() {
    // The cut-scene crowd has its own counter and plays on even when `NoMeshSeq` stops the rest.
    if (!CutSceneMeshFilter.empty()) {
        CounterCutScenes = (CounterCutScenes + 1) % Stored_Vertices.Count();
        Show(Everyone, CounterCutScenes, CutSceneMeshFilter);
    }
    if (NoMeshSeq) return;
    Counter = (Counter + 1) % Stored_Vertices.Count();
    if (SingleMeshSeq) return;

    if (Not_IngameCrowed_GO && Not_IngameCrowed_GO->Active()) return Show(Everyone, Counter, AllMeshFilder);
    // An empty list gives -1, which is raised to 0, so everyone plays; a list longer than the
    // crowd stops at its end and leaves an empty span.
    const int firstInFight = std::clamp(Not_IngameCrowed.Count() - 1, 0, AllMeshFilder.Count());
    if (!LessCrowed) return Show(InFight, Counter, std::span(AllMeshFilder).subspan(firstInFight));
    if (!NoCrowed) Show(Reduced, Counter, Smallest_Not_IngameCrowed);
}

void PlayMeshSequence::Show(Playback playback, int frame, std::span<const Handle<MeshRenderer>> members) {
    const Asset<Mesh>& mesh = playbackMeshes[playback];
    // Only positions change and the triangles stay, so each pose needs the same vertices in the
    // same order as the first member's mesh.
    mesh->Edit().positions = Stored_Vertices[frame];
    for (const Handle<MeshRenderer>& member : members)
        if (member->SharedMesh() != mesh) member->SetSharedMesh(mesh);
}

RC_COMPONENT(MeshVerts) {
    RC_FIELDS(playMeshSeq, Activate);
}

RC_COMPONENT(PlayMeshSequence) {
    RC_FIELDS(CompleteMeshSequence, meshVerts, AllMeshFilder, Not_IngameCrowed, Smallest_Not_IngameCrowed, NoMeshSeq,
              SingleMeshSeq, LessCrowed, NoCrowed, Counter, minF, MaxF, Zf);
    RC_OPTIONAL(Not_IngameCrowed_GO, mainCam);
    RC_OPERATIONS(ClearCrowedCutScenes);
}

}  // namespace game
