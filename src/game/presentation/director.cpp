/*
 * Swaps cameras, switches named parts of the venue, and sets cast members and fighters on their
 * marks. `onAir` is the one thing carried from cut to cut; the free functions at the end keep no
 * state.
 */
#include "game/presentation/director.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/boxer.h"

namespace game {

RC_COMPONENT(Director) {
    RC_FIELDS(cameras);
}

void Director::CutTo(Object& camera) {
    // A venue may bring an opening camera of its own, which is no child of `cameras`.
    if (onAir) onAir->Hide();
    for (Object* other : cameras->Children()) other->Hide();
    onAir = camera;
    // Comes last, since `camera` may be one of the children just hidden, or the one already on
    // air.
    camera.Show();
}

void Director::SetDecorations(bool on) {
    SwitchInVenue("_DISABLED_DURING_FIGHT", on);
}

void Director::SetMusic(bool on) {
    SwitchInVenue("ARENA MUSIC", on);
}

// A venue with no object of this name is left as it is.
void Director::SwitchInVenue(std::string_view name, bool on) {
    if (const Handle<Object> part = GetWorld().Scene().Find(name)) part->SetActive(on);
}

void PlaceAt(Object& object, const Object& mark) {
    object.SetPosition(mark.Position());
    object.SetRotation(mark.Rotation());
}

void ShowCast(Object& member, const Object& mark, const Asset<AnimatorController>& controller) {
    PlaceAt(member, mark);
    member.Show();
    member.Get<Animator>()->SetController(controller);
}

void Pose(Boxer& boxer, const Object& mark, std::string_view state) {
    // Stays set afterwards: whoever wants physics to move the fighter again has to clear it.
    boxer.body.isKinematic = true;
    boxer.body.velocity = Vec3(0.0f);
    boxer.object.Show();
    boxer.PlaceAt(mark);
    boxer.anim.Play(state);
}

}  // namespace game
