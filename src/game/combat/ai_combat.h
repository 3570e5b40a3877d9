#pragma once

#include "game/combat/ai_patterns.h"
#include "game/combat/close_range.h"
#include "game/combat/combat_scene.h"

namespace game {

/// The computer's decisions. It acts only by setting its animator's parameters, as the human's commands do.
/// Disabling it stops new decisions; a follow-up that is waiting runs on and checks its conditions again.
///
/// The clinch and ground decisions are in ai_close_range.cpp.
class AICombat : public CombatComponent {
public:
    void RandomSuperHit();
    void RandomSuperHit_Critical();
    void RandomSuperKick();
    /// A roll to block the blow that the human has begun.
    void RandomBlock();
    void Block_Multiplayer();
    /// From 7 up, `DodgeInt` also shows a dodge.
    void AI_Dodge(int DodgeInt);

    /// The answers to a blow: offline, while in the critical state, and online.
    void CombatAI_Counter2();
    void CombatAI_CriticalCounter();
    void CombatAI_Counter_Multiplayer();
    void Multiplayer_Counter();

    void ClinchFunction() { TryClinch(Clinch::Offensive); }
    void DefensiveClinchFunction() { TryClinch(Clinch::Defensive); }
    void Clinch_Knee_Kick() { TryClinch(Clinch::Knee); }

    /// Taken off the pauses between attacks, in seconds.
    float MoreAgressivF = 0;
    /// In percent.
    float Blockchance = 0;
    /// The attack ids of the computer's specials and combos.
    List<int> SuperPunchesF;
    List<int> SuperKicksF;
    /// Blows landed since the last special and since the last combo.
    int superHitCounter = 0;
    int superComboCounter = 0;
    /// Seconds since the last decision to attack.
    float AttackTimer = 0;

    /// Attacks are suspended.
    bool NoAttacksAIBool2 = false;
    bool noCounterAttacks = false;
    bool MultiplayerBool = false;
    bool TutorialBool = false;

    /// The liking for clinches, in percent.
    float RandomGroundF = 0;
    /// The clinches that a bout may hold; it also sets how many blows must land first.
    int GroundFighterInt = 0;
    /// The computer's clinches of this round.
    int NoTMoreThenOneClinchEvent2 = 0;
    /// A clinch or takedown is under way.
    bool NoEventBool = false;
    /// Set in a round's last seconds, when the computer starts no clinch.
    bool NotCloseToTheEndOfTheRound = false;

    /// A ground phase is under way.
    bool GroundBool2 = false;
    bool AI_IsON_TOP_Ground_Bool = false;
    /// Ground blows landed since the last ground special, and how many earn one.
    int SpecialAttackPunches = 0;
    int neededSpecialPunches = 0;
    /// Ground decisions are paused until the human's next takedown.
    bool DeactivateGroundForNow = false;

private:
    /// Landed blows at which a super move takes the place of a punch.
    struct SuperThresholds {
        int combo;
        int special;
    };
    static constexpr SuperThresholds kPatternSupers{.combo = 10, .special = 6};
    static constexpr SuperThresholds kCounterSupers{.combo = 7, .special = 4};

    void OnStart() override;
    void OnFrame() override;

    void DecideBehindGuard();
    void DecideInTheOpen();
    void RollPeriodicBlock();
    void DecideAttack();
    void RaiseGuard();
    void LowerGuard();

    int RollPattern(int patterns);
    void CombatAI3();
    void CombatAI();
    void ThrowPattern(const std::optional<AttackPattern>& pattern);
    void Throw(AiPunch kind);
    bool ThrowSuperIfDue(SuperThresholds thresholds);
    void ThrowSpecial(int barredAttack);
    void Counter(SuperThresholds thresholds, bool withJab);
    Routine DoubleAttackAI(FollowUp followUp);
    bool FreeToAttack() const;
    bool CanFollowUp() const;

    void DecideClinch();
    void TryClinch(Clinch clinch);
    void DecideOnGround();
    void ON_GroundAI();

    /// The pattern last rolled.
    int RandomAttack = 0;
    bool LastPunchLeftBool = false;
    /// A follow-up is waiting.
    bool NoMoreAttack = false;
    float canBlockAgainF = 0;
    bool CanBlockAgain = false;

    float GroundTimerF = 0;
    /// The computer's clinches of the bout.
    int ClinchTwice2 = 0;
    int Submission_ON_TopCounter = 0;
};

}  // namespace game
