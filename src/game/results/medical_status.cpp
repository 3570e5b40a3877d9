#include "game/results/medical_status.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/combat/face_cuts.h"
#include "game/core/bout_keys.h"
#include "game/economy/medical_rules.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_file.h"
#include "game/results/settlement.h"

namespace game {

RC_COMPONENT(MedicalStatus) {
    RC_FIELDS(bout);
}

void MedicalStatus::OnWake() {
    Notices<BoutSettled>::Of(GetWorld()).Listen(*this, [this](const BoutSettled& settled) {
        SaveInjuryStatus(settled);
    });
}

void MedicalStatus::SaveInjuryStatus(const BoutSettled& settled) {
    const GameMode mode = settled.facts.mode;
    if (settled.receipt.won) return;
    // The settlement has already closed a lost title, so the receipt, not the stores, says it was one.
    if (mode != GameMode::Career && !(mode == GameMode::QuickFight && settled.receipt.titleBout)) return;
    const Handle<FaceCuts> cuts = bout->Human().object.Get<FaceCuts>();
    if (!cuts || !cuts->face) return;

    MeshRenderer& face = *cuts->face;
    const Asset<Texture>& worn = face.OwnMaterial().cuts;
    const auto& treated = cuts->female ? cuts->vaselineTextureFemale : cuts->vaselineTexture;
    const std::string injury = InjuryName(worn ? worn->Name() : "", worn && treated.Contains(worn));
    // A face that the bout left clean carries nothing into the career, and heals nothing that is there already.
    if (injury.empty()) return;

    const FighterFile file(Stores(), kCareerFighter(Stores()).Get());
    file[fighter_tag::kInjuryLevel].Set(injury);
    file[fighter_tag::kInjuryLevelMorph].Set(face.ShapeWeight(model_part::kSwelling));
    LogDebug("Current Injury Level is {}", injury);
}

}  // namespace game
