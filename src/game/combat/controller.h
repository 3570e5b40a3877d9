#pragma once

#include "game/combat/close_range.h"
#include "game/combat/combat_scene.h"
#include "game/combat/punches.h"

namespace engine {
class AudioSource;
class PostVolume;
struct PostProfile;
}  // namespace engine

namespace game {

enum class SuperRole;

/// The human's command layer: turns taps, swipes, buttons and keys into requests on player 1's animator, and decides
/// which buttons can be pressed. Its operations also work while it is disabled.
class Controller : public CombatComponent {
public:
    /// Each requests the left hand's punch, or the right's if the left is already out.
    void TapJabHead() { RequestPunch(kJab); }
    void TapJabBody() { RequestPunch(kBodyJab); }
    void SwipeR() { RequestPunch(kHook); }
    void SwipeRLow() { RequestPunch(kBodyHook); }
    void SwipeDown() { RequestPunch(kBodyHook); }
    void SwipeUP() { RequestPunch(kUppercut); }
    /// Drops the guard for a special, a combo or the push-off.
    void RequestMove(int attack);
    /// The animator has taken up `attack`, so it need not be asked for again.
    void OnAttackStarted(int attack);

    void BlockUP();
    void ResetBlock();
    void DodgeUP();
    void ResetDodge();

    /// Press and release of a direction button: 0 forward, 1 backward, 2 up, 3 down.
    void SendInput2(int InputInt);
    void SendInput(int InputInt);

    /// The next clinch move, by its place among the fighter's: clinch, defensive clinch, push-off.
    void DefensiveMove();
    void ClinchFunction() { StartClinch(Clinch::Offensive); }
    void DefensiveClinchFunction() { StartClinch(Clinch::Defensive); }
    void Clinch_Knee_Kick() { StartClinch(Clinch::Knee); }
    void Clinch_PushOff();
    /// The next entry of `TakeDownList`.
    void GroundTakeDowns();
    void GroundFunction() { StartTakedown(*bout, Takedown::Slam); }
    void GroundFunction_ThrowDown() { StartTakedown(*bout, Takedown::Throw); }
    void GroundFunction_TripTakedown() { StartTakedown(*bout, Takedown::Trip); }

    /// Takes both fighters' limbs out of the fight; each comes back with its next attack.
    void ColliderOff();
    /// Lets the computer move and attack again.
    void ColliderON();

    void ContinueTime();

    bool TutorialBool = false;
    /// Every attack of either fighter is refused.
    bool blockInput = false;
    /// The human is too hurt to punch.
    bool NoPunchesKnockedOn = false;

    bool BlockingUp = false;
    bool DodgeBool = false;
    bool YouCanBlockAgain = true;
    bool YouCanDodgeAgain = true;
    /// Perks: more of each window's bar, and more blows on one guard.
    float ExtraBlockTime = 0;
    float ExtraTimeDodgeF = 0;
    int ExtraBlockCounter = 0;

    /// The human's takedowns in move order: 1 slam, 2 throw, 3 trip.
    List<int> TakeDownList;

    /// The fight camera's screen effects, and the profiles that slow motion swaps in.
    Handle<PostVolume> screenEffects;
    Asset<PostProfile> regularFX;
    Asset<PostProfile> slowMoFX;
    /// The flare on each fighter's stamina bar, player 1's first, that shows that it is too tired to attack.
    List<Handle<Object>> noStaminaBars;
    Handle<AudioSource> gloveSound;

private:
    void OnFrame() override;
    void OnDisable() override;

    void RequestPunch(const Punch& punch);
    void Want(int attack);
    void RepeatLostAttack();
    void RunBlock();
    void RunDodge();
    void GateButtons();
    bool CanPress(SuperRole role, bool freeToStrike) const;
    void SetDirection(int direction, bool on);
    void StartClinch(Clinch clinch);

    /// What is left of each window, in bars.
    float BlockTimer = 0;
    float DodgeTimer = 0;
    float waitABitDodgeF = 0;
    float CD_Timer_Dodge = 0;
    int GroundTakeDown_Counter = 0;
    /// The last attack asked for, until it starts or its time runs out. One that comes while another attack plays waits
    /// in "Attack" for the machine to take it, and gives "Attack" back to `interrupted` if its time runs out first.
    int wantedAttack = 0;
    float wantedFor = 0;
    int interrupted = 0;
};

}  // namespace game
