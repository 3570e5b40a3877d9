/*
 * Shows cuts, swelling and treatment on a fighter's face as that fighter's own notices arrive. The
 * handlers share the face's material and its swelling weight, so each builds on or replaces what
 * the last one left. Without a face they do nothing.
 */
#include "game/combat/face_cuts.h"

#include "engine/core/declare.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/combat/combat_records.h"
#include "game/core/mode_table.h"
#include "game/fight/start_script.h"
#include "game/fighter/cut_texture.h"
#include "game/fighter/dresser.h"

namespace game {
namespace {

constexpr float kSwellingPerCut = 20.0f;

}  // namespace

RC_COMPONENT(FaceCuts) {
    RC_FIELDS(bout, CutsTexture, CutsTextureFemale, vaselineTexture, vaselineTextureFemale, CutLeftEye);
}

void FaceCuts::OnWake() {
    HearOwn<CutOpened>([this](const CutOpened& cut) { OpenCut(cut.level); });
    HearOwn<LeftEyeCut>([this](const LeftEyeCut&) { CutLeftEyeOnFace(); });
    HearOwn<FaceTreated>([this](const FaceTreated& treated) { Treat(treated.vaseline, treated.swelling); });
}

void FaceCuts::OpenCut(int level) {
    if (!face) return;
    // Levels start at one, so level 1 takes the first texture. It replaces the whole cuts texture,
    // including any eye cut blended in before.
    face->OwnMaterial().cuts = (female ? CutsTextureFemale : CutsTexture)[level - 1];
    // Level 3 gives a weight of 60, but only in modes that have swelling.
    if (TraitsOf(bout->StartScriptS->gameMode).swelling)
        face->SetShapeWeight(model_part::kSwelling, kSwellingPerCut * static_cast<float>(level));
}

void FaceCuts::CutLeftEyeOnFace() {
    // Each eye cut uses the next picture; once they run out, further notices change nothing.
    if (!face || !CutLeftEye.HasIndex(leftEyeCuts)) return;
    const Asset<Texture>& cut = CutLeftEye[leftEyeCuts++];
    Asset<Texture>& cuts = face->OwnMaterial().cuts;
    // Blending keeps the cuts already on the face, and a face without any takes the picture as it
    // is.
    cuts = cuts ? CutTexture::AlphaBlend(*cuts, *cut) : cut;
}

void FaceCuts::Treat(int vaseline, float swelling) {
    if (!face) return;
    // This index starts at zero, unlike a cut's level. The eye-cut counter is not reset, so the
    // next eye cut takes the next picture.
    face->OwnMaterial().cuts = (female ? vaselineTextureFemale : vaselineTexture)[vaseline];
    face->SetShapeWeight(model_part::kSwelling, swelling);
}

}  // namespace game
