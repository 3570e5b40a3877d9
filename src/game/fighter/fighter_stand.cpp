/*
 * Keeps at most one fighter model below its owner: `Show` removes the old one and spawns the next
 * with the current controller. A controller set while the stand is empty is remembered for the
 * next `Show`; a state or belt requested then is lost.
 */
#include "game/fighter/fighter_stand.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "game/fighter/fighter_stats.h"

namespace game {

RC_COMPONENT(FighterStand) {
    RC_FIELDS(controller, trueHeight);
    RC_OPERATIONS(SetController, Play, ShowBelt);
}

Object& FighterStand::Show(const FighterStats& fighter, const DressOptions& options) {
    if (model) {
        model->Hide();
        model->Destroy();
    }
    model = SpawnFighterModel(Owner(), fighter, controller, options);
    // A height of 182.5 gives scale 1, and 200 about 1.096.
    if (trueHeight) model->SetLocalScale(Vec3(fighter.Height / kModelledHeight));
    return *model;
}

void FighterStand::SetController(const std::string& name) {
    controller = name;
    if (model) SetModelController(*model, name);
}

void FighterStand::Play(const std::string& state) {
    if (model) model->Get<Animator>()->Play(state);
}

void FighterStand::ShowBelt() {
    if (model) model->Find(model_part::kBelt)->Show();
}

}  // namespace game
