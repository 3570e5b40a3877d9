// The bodies that the fighter build-up puts on the rigs, and the names that go with them.

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/face_cuts.h"
#include "game/combat/health_script.h"
#include "game/combat/look_at_script.h"
#include "game/fight/name_plate.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/fighter/dresser.h"
#include "game/fighter/facial_morphs.h"

namespace game {
namespace {

constexpr const char* kLeftHand = "mixamorig:LeftHand";
constexpr const char* kRightHand = "mixamorig:RightHand";
constexpr const char* kRightLeg = "mixamorig:RightLeg";
constexpr const char* kTorso = "mixamorig:Spine1";

/// Metres from the wrist to the middle of the glove and to its knuckles.
constexpr float kGloveCentre = 0.10f;
constexpr float kKnuckles = 0.18f;
constexpr Vec3 kHeadCentre{0.0f, 0.05f, 0.02f};

// One row of the table that places a rig's attachments on a body. The part is a pointer to member,
// so the same rows serve the attachments of either player.
struct Mount {
    Handle<Object> RigAttachments::*part;
    std::string_view bone;
    /// How far it lies beyond the joint, in the direction from the bone's parent.
    float beyond = 0.0f;
    Vec3 offset{0.0f};
};

const Mount kMounts[] = {
    {&RigAttachments::headCollider, model_part::kHead, 0.0f, kHeadCentre},
    {&RigAttachments::head, model_part::kHead, 0.0f, kHeadCentre},
    {&RigAttachments::bloodHead, model_part::kHead, 0.0f, kHeadCentre},
    {&RigAttachments::body, kTorso},
    {&RigAttachments::leftFist, kLeftHand, kGloveCentre},
    {&RigAttachments::rightFist, kRightHand, kGloveCentre},
    {&RigAttachments::bloodLeft, kLeftHand, kKnuckles},
    {&RigAttachments::bloodRight, kRightHand, kKnuckles},
    {&RigAttachments::rightLeg, kRightLeg},
    {&RigAttachments::bloodLeg, kRightLeg},
};

void Attach(const RigAttachments& attachments, const Object& model) {
    for (const Mount& mount : kMounts) {
        const Handle<Object>& part = attachments.*mount.part;
        // Parts that a rig does not have are skipped; headCollider, for one, is optional.
        if (!part) continue;
        const Handle<Object> bone = model.Find(mount.bone);
        part->SetParent(bone);
        // The bone's own local position gives the direction from its parent. For a hand at (0,
        // 0.25, 0), the fist lands at (0, 0.10, 0) and its blood point at (0, 0.18, 0).
        part->SetLocalPosition(Normalized(bone->LocalPosition()) * mount.beyond + mount.offset);
        part->SetLocalRotation(kNoRotation);
    }
}

/// Takes a body away at once, so that nothing binds to its bones while it waits to be destroyed.
void Retire(Object& model) {
    model.Hide();
    model.SetParent({});
    model.Destroy();
}

}  // namespace

void SpawnScript::BuildBody(Boxer& boxer, const FighterStats& fighter) {
    // Also the index into bodies: 0 holds player 1's body, 1 the computer's.
    const bool computer = boxer.health.AIBool;
    Object& model = SpawnFighterModel(boxer.object, fighter);
    // The attachments move to the new bones before the old body is retired, so that none of them
    // is still its child when it is destroyed.
    Attach(computer ? attachmentsPlayer2 : attachmentsPlayer1, model);
    // On the first build the slot is empty and there is nothing to retire.
    if (const Handle<Object> old = std::exchange(bodies[computer], model)) Retire(*old);
    if (const Handle<Object> shirt = model.Find(model_part::kRippedShirt)) shirt->SetActive(!TutorialBool);

    const Handle<Object> mesh = model.Find(model_part::kBody);
    const Handle<MeshRenderer> body = mesh->Get<MeshRenderer>();
    if (const auto cuts = boxer.object.Get<FaceCuts>()) {
        // These components outlive the body, so each rebuild has to point them at the new mesh.
        cuts->face = body;
        cuts->female = fighter.Female;
    }
    boxer.facing.MeshAnimator = mesh->Get<Animator>();
    if (const auto face = boxer.object.Get<FacialMorphs>()) face->skinnedMeshRenderer = body;
    // Binds the rig's animator to the new bones, which is why it waits until the old body has left
    // the rig.
    boxer.anim.Rebind();
}

void SpawnScript::BuildDouble(Object& stand, const FighterStats& fighter) {
    const bool hasShow = !TutorialBool && !Training && !bout->StartScriptS->isSurvival;
    if (!hasShow) return;
    // Walks a copy of the children, because Retire detaches each one and so changes the list it
    // came from.
    for (Object* old : List<Object*>(stand.Children())) Retire(*old);
    SpawnFighterModel(stand, fighter);
}

// Fills every plate in the scene that carries this player number, so one call serves several
// plates.
void SpawnScript::ShowName(int player, const FighterStats& fighter, const std::string& name) {
    for (const Handle<NamePlate>& plate : GetWorld().Scene().GetAllInChildren<NamePlate>())
        if (plate->player == player) plate->Show(fighter, name, MultiplayerBool);
}

}  // namespace game
