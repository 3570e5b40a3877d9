#pragma once

#include <span>

#include "game/core/game_component.h"

namespace engine {
class Camera;
class Mesh;
class MeshRenderer;
struct Model;
}  // namespace engine

namespace game {

class PlayMeshSequence;

/// Turns a player's pose meshes into frames of vertex positions.
class MeshVerts : public GameComponent {
public:
    List<std::vector<Vec3>> Stored_MeshVertices;
    /// Bakes on the next frame.
    bool Activate = false;
    Handle<PlayMeshSequence> playMeshSeq;

    void Bake();

private:
    void OnFrame() override;
};

/// Animates a crowd without skeletons: its members share a few meshes, whose vertices are swapped 30 times a second.
class PlayMeshSequence : public GameComponent {
public:
    using Members = List<Handle<MeshRenderer>>;

    /// Its meshes are the poses, in order.
    Asset<Model> CompleteMeshSequence;
    /// Baked on waking if it holds no frames yet.
    Handle<MeshVerts> meshVerts;
    /// Every member; the first one's mesh gives the triangles. Left out, the renderers below this object.
    Members AllMeshFilder;
    /// Those that the fight camera does not need, which lead `AllMeshFilder`, and the few of a reduced crowd.
    Members Not_IngameCrowed;
    Members Smallest_Not_IngameCrowed;
    /// While it is active, everyone plays.
    Handle<Object> Not_IngameCrowed_GO;
    bool NoMeshSeq = false;
    bool SingleMeshSeq = false;
    bool LessCrowed = false;
    bool NoCrowed = false;
    int Counter = 0;
    int CounterCutScenes = 0;

    Handle<Camera> mainCam;
    float minF = 0.0f;
    float MaxF = 1.0f;
    float Zf = 0.0f;

    void Add_CutScene_Crowed(Members members);
    void ClearCrowedCutScenes() { CutSceneMeshFilter.clear(); }
    bool checkIfinCamView(const Object& object) const;

private:
    enum Playback { Everyone, InFight, Reduced };

    void OnWake() override;
    void Tick();
    void Show(Playback playback, int frame, std::span<const Handle<MeshRenderer>> members);

    List<std::vector<Vec3>> Stored_Vertices;
    std::array<Asset<Mesh>, 3> playbackMeshes;
    Members CutSceneMeshFilter;
};

}  // namespace game
