#pragma once

#include "game/combat/combat_scene.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace game {

/// The cuts, the swelling and the vaseline on one fighter's face. It sits on the fighter's object and draws what the
/// notices of combat_records.h tell it: a cut that opens, a knock-out by a blow to the left eye, and the corner's
/// treatment between rounds.
class FaceCuts : public CombatComponent {
public:
    /// One for each level of cut, and one for each layer of vaseline.
    List<Asset<Texture>> CutsTexture;
    List<Asset<Texture>> CutsTextureFemale;
    List<Asset<Texture>> vaselineTexture;
    List<Asset<Texture>> vaselineTextureFemale;
    /// Laid over the face one by one, at knock-outs by blows to the left eye.
    List<Asset<Texture>> CutLeftEye;

    /// The body that the build-up gave the fighter, whose material carries the face.
    Handle<MeshRenderer> face;
    bool female = false;

private:
    void OnWake() override;
    void OpenCut(int level);
    void CutLeftEyeOnFace();
    void Treat(int vaseline, float swelling);

    int leftEyeCuts = 0;
};

}  // namespace game
