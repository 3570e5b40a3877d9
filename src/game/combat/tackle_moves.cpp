// What the fighters do once they are on the ground: blows, the clinch from below, and submissions.

#include "engine/animation/animator.h"
#include "game/combat/fight_controls.h"
#include "game/combat/ground_blows.h"
#include "game/combat/health_script.h"
#include "game/combat/tackle.h"

namespace game {
namespace {

/// Places among the ground buttons.
enum GroundButton { kElbowButton, kHammerButton, kSubmissionButton };

constexpr float kClinchPunchFactor = 4.0f;
constexpr float kLightGuardWeight = 0.65f;
constexpr float kSecondsToLockIn = 3.0f;

}  // namespace

// The counter is raised before the test, so the first hammer is a right, the second a left, and so
// on. Elbows alternate by a count of their own.
void Tackle::HammerSlamGroundF() {
    if (++HammerCounter % 2 == 1)
        ThrowSpecial("GRHammerRight", Damage_RightGroundHammer, kHammerButton);
    else
        ThrowSpecial("GRHammerLeft", Damage_LeftGroundHammer, kHammerButton);
}

void Tackle::ElbowGround() {
    if (++ElbowCounter % 2 == 1)
        ThrowSpecial("GRElbowRight", Damage_RightElbow, kElbowButton);
    else
        ThrowSpecial("GRElbowLeft", Damage_LeftElbow, kElbowButton);
}

void Tackle::ThrowSpecial(const char* trigger, float damage, int button) {
    Animator& anim = Self().anim;
    // A jab still waiting in the animator could otherwise play after the special.
    anim.ResetTrigger("GroundJabRight");
    anim.ResetTrigger("GroundJabLeft");
    anim.SetTrigger(trigger);
    // Blow values are negative, so the minimum is the heavier blow: 30 against -20 gives -30. A
    // damage of 0 falls back to -20. There is one slot, so a second special thrown before the
    // first lands replaces its value.
    SpecialGroundPunches = std::min(-damage, DamageValue2);
    if (!AiBool) bout->controls->SuperGroundBtns[button].Withdraw();
}

// Runs when the blow lands, after ThrowSpecial has stored the value of a special.
void Tackle::Player1GroundAttack(int PassivInt) {
    float value = DamageValue2;
    if (PassivInt == ground_blow::kClinchPunch)
        value = MultiplyDmgValue * bout->cornerMinigameS->ClinchPower() * Damage_RegularPunches * kClinchPunchFactor;
    else if (ground_blow::IsSpecial(PassivInt))
        value = std::exchange(SpecialGroundPunches, std::nullopt).value_or(value);
    Opponent().health.LifeFloat2 = value;
}

void Tackle::EndGroundPunch() {
    Self().anim.SetInteger(rig::kGroundPunch, 0);
}

void Tackle::MoreIntensityBlock() {
    Self().anim.SetLayerWeight(rig::kGroundGuardLayer, 1.0f);
}

void Tackle::LessIntensityBlock() {
    Self().anim.SetLayerWeight(rig::kGroundGuardLayer, kLightGuardWeight);
}

// Gives both animators a fresh start for a paired clip. Rebinding loses their parameters, so
// speeds and stances are restored after it, and callers set their triggers or poses after this
// call.
void Tackle::RestartPaired() {
    bout->AllButtonsGO->Hide();
    bout->controls->GroundBarGO->Hide();
    for (Boxer& boxer : bout->Both()) boxer.anim.Rebind();
    RestoreSpeeds();
    bout->RestoreStances();
}

void Tackle::Submission2(int BtnInt) {
    const auto& buttons = bout->controls->SuperGroundBtns_Passiv;
    // Buttons count from 1 here, so button 2 is index 1, while 0 or a number past the end
    // withdraws nothing.
    if (BtnInt >= 1 && BtnInt <= std::ssize(buttons)) buttons[BtnInt - 1].Withdraw();
    RestartPaired();
    Self().anim.SetTrigger(rig::kGroundClinchBottom);
    Opponent().anim.SetTrigger(rig::kGroundClinchTop);
    // The fighter below stays where he is, and the one on top is moved to fit him.
    Opponent().ground.ContinueGroundIdle();
    // The owner is the one below, so when it is the computer, the human struggles from on top.
    if (AiBool)
        bout->cornerMinigameS->StartContinueMiniGame();
    else
        bout->cornerMinigameS->StartContinueMiniGame_Player_On_Ground();
}

void Tackle::RandomSubmission() {
    if (TutorialBool) return Submission4();
    if (SubmissionList.empty()) return;
    // Past the last entry the list starts again: with two entries the indexes run 0, 1, 0. Entries
    // must be from 1 to 3, as StartSubmission uses them to pick a stem without a check.
    if (!SubmissionList.HasIndex(SubmissionCounter)) SubmissionCounter = 0;
    StartSubmission(static_cast<Submission>(SubmissionList[SubmissionCounter++]));
}

void Tackle::StartSubmission(Submission submission) {
    // The stems must follow the order of the enum: guillotine, 3, gives index 2.
    static const List<std::string> kTriggerStems{"Armbar", "Kneebar", "Guitine"};
    const std::string& stem = kTriggerStems[static_cast<int>(submission) - static_cast<int>(Submission::Armbar)];
    // FinishSubmission reads this later to choose how long the fighters take to part.
    bout->cornerMinigameS->SubmissionEventInt = submission;
    RestartPaired();
    Self().anim.SetTrigger(stem + "Attacker");
    Opponent().anim.SetTrigger(stem + "Defender");
    StartCornerMiniGameWithDelay(kSecondsToLockIn);
}

// This hold is driven by the pose parameter and not by triggers, so it lasts until the pose
// changes; SubmissionEndOF sets the owner's back to 0.
void Tackle::Submission3() {
    constexpr int kAttackerPose = 5;
    constexpr int kDefenderPose = 6;
    constexpr float kSlowLockIn = 5.0f;
    RestartPaired();
    Self().anim.SetInteger(rig::kPose, kAttackerPose);
    Opponent().anim.SetInteger(rig::kPose, kDefenderPose);
    StartCornerMiniGameWithDelay(kSlowLockIn);
}

void Tackle::StartCornerMiniGameWithDelay(float DelayT) {
    bout->controls->SuperGroundBtns[kSubmissionButton].Withdraw();
    ContinueGroundIdle();
    // If the round ends before the hold is locked in, no struggle starts.
    UnlessBetweenRounds(DelayT, [this] {
        if (AiBool)
            bout->cornerMinigameS->StartMiniGameDMG_Player2();
        else
            bout->cornerMinigameS->StartMiniGameDMG_Player1();
    });
}

void Tackle::SubmissionEndOF() {
    Self().anim.SetInteger(rig::kPose, 0);
}

}  // namespace game
