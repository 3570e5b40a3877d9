// Small components that serve the fighters' and the referee's animation.

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "game/combat/look_at_script.h"
#include "game/fighter/dresser.h"
#include "game/shell/play_single_audio.h"

namespace game {

/// Turns the chest and head of the model below it toward an object.
class IK : public GameComponent {
public:
    Handle<Object> lookAtObj;
    float lookAtWeight = 1;
    bool ikActive = true;

private:
    void OnFrame() override {
        if (const Handle<Animator> avatar = Owner().GetInChildren<Animator>())
            avatar->SetLookAt(lookAtObj->Position(), ikActive ? lookAtWeight : 0.0f);
    }
};

RC_COMPONENT(IK) {
    RC_FIELDS(lookAtObj, lookAtWeight, ikActive);
}

/// Events of a fighter's entrance and falls.
class FixRotationOnKeyFrame : public GameComponent {
public:
    /// Stops a fallen fighter from turning after the other. The falls are made to end flat, so nothing need be tilted.
    void Rotation_TO_Fix(const std::string& /*AnimationString*/) { Owner().Get<LookAtScript>()->SetEnabled(false); }

    void RipOffShirt() {
        constexpr float kTearSeconds = 0.6f;
        if (ScreamSoundGO) ScreamSoundGO->SucessSound();
        const Handle<Object> shirt = Owner().Find(model_part::kRippedShirt);
        if (!shirt) return;
        if (const Handle<Animator> tear = shirt->Get<Animator>()) tear->SetEnabled(true);
        After(kTearSeconds, [shirt] {
            if (shirt) shirt->Destroy();
        });
    }

    Handle<PlaySingleAudio> ScreamSoundGO;
};

RC_COMPONENT(FixRotationOnKeyFrame) {
    RC_OPTIONAL(ScreamSoundGO);
    RC_OPERATIONS(Rotation_TO_Fix, RipOffShirt);
}

/// Shows its targets one after another, for ever.
class TargetJumps : public GameComponent {
public:
    List<Handle<Object>> Targets;

private:
    void OnFrame() override {
        constexpr float kSecondsEach = 0.4f;
        Timer += Time().Delta();
        if (Timer <= kSecondsEach || Targets.empty()) return;
        Timer = 0;
        for (int i = 0; i < Targets.Count(); ++i) Targets[i]->SetActive(i == CounterInt);
        CounterInt = (CounterInt + 1) % Targets.Count();
    }

    int CounterInt = 0;
    float Timer = 0;
};

RC_COMPONENT(TargetJumps) {
    RC_FIELDS(Targets);
}

}  // namespace game
