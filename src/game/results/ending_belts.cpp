// The ending's celebrations and title belts.

#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/fighter/dresser.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/results/ending.h"

namespace game {

void Ending::StartBigCelebration() {
    for (const Handle<Object>& object : BigCelebrationShow) object->Show();
}

// Ending7 tests celebrating after ShowResult, so setting it here keeps the verdict's shot from
// being taken over FinalEndCam. The places go by fighter and not by result.
void Ending::StartBigCelebration_Career() {
    celebrating = true;
    TakeFinalShot("FinalEndCam");
    StartBigCelebration();
    bout->Human().PlaceAt(*BigCelebrationPosition);
    bout->Computer().PlaceAt(*WinnerPlaceEndGO);
}

// A winner's model without the named belt is left as it is, and an empty face keeps the belt's own
// texture.
void Ending::ShowBelt(std::string_view name, const Asset<Texture>& face) {
    const Handle<Object> belt = Winner().object.Find(name);
    if (!belt) return;
    if (face) belt->Get<MeshRenderer>()->OwnMaterial().albedo = face;
    belt->Show();
}

void Ending::Multiplayer_ShowBelt() {
    ShowBelt(model_part::kOnlineBelt,
             Service<Resources>().Load<Texture>("Belts/Belt " + kOnlineBeltName(Stores()).Get()));
}

// The belts are independent, so one receipt can show several. A category missing from beltFighters
// yields an empty face, and the champion belt then keeps its own texture.
void Ending::ShowBelts(const Receipt& settled) {
    if (settled.winnersBelt) ShowBelt(model_part::kBelt);
    if (settled.championBelt) {
        StartBigCelebration();
        ShowBelt(model_part::kChampionBelt, beltFighters[*settled.championBelt]);
    }
    if (settled.onlineBelt) Multiplayer_ShowBelt();
}

}  // namespace game
