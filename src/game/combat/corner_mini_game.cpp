/*
 * Runs the button-pushing struggles for takedowns, getting up, submissions and clinches, one at a
 * time on a single progress bar. A starter sets the strength for its kind and calls Begin; pushes
 * then fill the bar while the physics step drains it at a rate that depends on that strength.
 * Finish receives true for a filled bar, and false when time runs out or the computer has rested
 * enough in a clinch. Pushes and drains also deal damage in submissions and restore life in
 * clinches.
 */
#include "game/combat/corner_mini_game.h"

#include "engine/core/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/combat/clinch_rules.h"
#include "game/combat/fight_controls.h"
#include "game/combat/ground_blows.h"
#include "game/combat/health_script.h"
#include "game/combat/tackle.h"
#include "game/combat/tutorial_listener.h"
#include "game/presentation/camera_script.h"

namespace game {
namespace {

// Time limits in seconds
constexpr float kShortStruggle = 2.5f;
constexpr float kGetUpSeconds = 10.0f;
constexpr float kHoldSeconds = 5.0f;
constexpr float kClinchSeconds = 3.75f;
// Gives a learner ample time: a struggle of 2.5 seconds gets 102.5.
constexpr float kTutorialGrace = 100.0f;

// Added at each start of the getting-up struggle and not reset there, so two knockdowns add 3.6.
constexpr float kStrengthPerKnockDown = 1.8f;
constexpr int kFirstEscapeStrength = 4;

// Who began matters only for the two clinch kinds; the other captions ignore it.
const char* Caption(Struggle struggle, bool humanBegan) {
    switch (struggle) {
        case Struggle::PlayerTackleDown: return Tr("TAKE DOWN!");
        case Struggle::AI_TackleDown: return Tr("STAY UP!");
        case Struggle::GettingUpGround:
        case Struggle::PlayerPlayer_On_Ground: return Tr("GET UP!");
        case Struggle::Player1_DMG_MiniGame: return Tr("SQUEEZE!");
        case Struggle::PlayerGetTackledContinue: return Tr("STAY ON TOP!");
        case Struggle::Clich_Stay_Event:
        case Struggle::DefensiveClich_Stay_Event: return humanBegan ? Tr("HOLD ON!") : Tr("BREAK FREE!");
        default: return Tr("BREAK FREE!");
    }
}

}  // namespace

RC_COMPONENT(CornerMiniGame) {
    RC_FIELDS(bout, ProgressBarImg, caption, IntervallGet, Interval, HardTime, TutorialBool, CurrentSize);
    RC_FIELDS(Multiplayerbool, I_TackledownCounter, AI_TackleStrength, PlayerGetTackledContinue_Counter);
    RC_FIELDS(Player_On_Ground_Counter, ClinchInt_Player_Clinch_Attacker, GettingUpStrength, ExtraRegenClinch);
    RC_FIELDS(ExtraRegenClinch_Player2, ExtraClinchTimeF, ExtraClinchTimeF_player2, ArmbarDmg_P1, KneeBarDmg_P1);
    RC_FIELDS(GuitineDmg_P1, ArmbarDmg_P2, KneeBarDmg_P2, GuitineDmg_P2);
    RC_OPERATIONS(ButtonPushEnergy, AI_TackleDown);
    RC_OPERATIONS(StartMiniGameTackleDown, StartMiniGameGettingUpPlayer1, StartMiniGameDMG_Player1);
    RC_OPERATIONS(StartMiniGameDMG_Player2, StartContinueMiniGame, StartContinueMiniGame_Player_On_Ground);
    RC_OPERATIONS(StartStay_Clinch_Attacker, StartStay_DefensiveClinch_Attacker, ResetMiniBarAll);
}

// The caption is chosen here, so a clinch must have set Player1_Started_Clinch before calling. A
// struggle still running is simply replaced, and its clocks and bar start from zero.
void CornerMiniGame::Begin(Struggle kind, float seconds) {
    struggle = kind;
    CurrentSize = 0;
    timer = 0;
    EventTimer = 0;
    CompleteEventTime = seconds;
    caption->SetText(Caption(kind, Player1_Started_Clinch));
    Draw();
    Owner().Show();
}

// Only the struggle itself ends. The strengths stay, which is how they build up from one struggle
// to the next.
void CornerMiniGame::ResetMiniBarAll() {
    struggle = Struggle::None;
    Owner().Hide();
}

void CornerMiniGame::StartMiniGameTackleDown() {
    ++I_TackledownCounter;
    Begin(Struggle::PlayerTackleDown, kShortStruggle + (TutorialBool ? kTutorialGrace : 0.0f));
    if (TutorialBool) bout->totorialS->FreezeTutorial_TakeDown();
}

void CornerMiniGame::AI_TackleDown() {
    AI_TackleStrength = TutorialBool ? 0 : AI_TackleStrength + 1;
    Begin(Struggle::AI_TackleDown, kShortStruggle);
}

void CornerMiniGame::StartMiniGameGettingUpPlayer1() {
    GettingUpStrength += kStrengthPerKnockDown;
    Begin(Struggle::GettingUpGround, kGetUpSeconds);
}

void CornerMiniGame::StartMiniGameDMG_Player1() {
    Begin(Struggle::Player1_DMG_MiniGame, kHoldSeconds + ExtraClinchTimeF);
}

void CornerMiniGame::StartMiniGameDMG_Player2() {
    Begin(Struggle::Player2_DMG_MiniGame, kHoldSeconds + ExtraClinchTimeF_player2);
}

void CornerMiniGame::StartContinueMiniGame() {
    int& strength = PlayerGetTackledContinue_Counter;
    // The tutorial pins the strength at 1. Elsewhere it grows by one each time, or by a random
    // step in multiplayer.
    strength = TutorialBool ? 1 : strength + (Multiplayerbool ? Rng().Int(0, 2) : 1);
    bout->controls->GroundBarGO->Hide();
    Begin(Struggle::PlayerGetTackledContinue, kShortStruggle + (TutorialBool ? kTutorialGrace : 0.0f));
}

void CornerMiniGame::StartContinueMiniGame_Player_On_Ground() {
    int& strength = Player_On_Ground_Counter;
    if (TutorialBool) {
        strength = 0;
    } else if (Multiplayerbool) {
        // The strength at the first multiplayer struggle is stored once and serves as the value to
        // return to. Starting from 3, two setbacks of 2 would give 1 and then -1, which is
        // replaced by 3.
        GroundCounterStrenghtOfAI = GroundCounterStrenghtOfAI.value_or(strength);
        strength -= Setback();
        if (strength < 0) strength = *GroundCounterStrenghtOfAI;
    } else if (--strength <= 0) {
        // Counts down and starts over: from 2, the following struggles use 1, 4, 3, 2, 1 and then
        // 4 again.
        strength = kFirstEscapeStrength;
    }
    bout->controls->GroundBarGO->Hide();
    Begin(Struggle::PlayerPlayer_On_Ground, kShortStruggle + (TutorialBool ? kTutorialGrace : 0.0f));
    if (TutorialBool) bout->totorialS->FreezeGround_bottom_Clinch_Hints();
}

void CornerMiniGame::StartStay_Clinch_Attacker(int Player_Attacker) {
    BeginClinch(Struggle::Clich_Stay_Event, Player_Attacker == 1);
}

void CornerMiniGame::StartStay_DefensiveClinch_Attacker(int Player_Attacker) {
    BeginClinch(Struggle::DefensiveClich_Stay_Event, Player_Attacker == 1);
}

void CornerMiniGame::BeginClinch(Struggle kind, bool humanBegan) {
    if (TutorialBool) bout->totorialS->FreezeTutorial_Clinch();
    int& strength = ClinchInt_Player_Clinch_Attacker;
    strength = TutorialBool ? 0 : NextClinchStrength(strength);
    // Holds until the human's first push, after which RestInClinch works the power out from the
    // bar.
    RegenPowerClinch_AI = UnopposedClinchPower();
    Regend_Max_Life = 0;
    // Must be set before Begin, which picks the caption by it.
    Player1_Started_Clinch = humanBegan;
    bout->CamScript->CamShakeLoop = true;
    Begin(kind, kClinchSeconds + ExtraClinchTimeF);
}

// A push adds one unit. In the human's own hold it also squeezes, and in a clinch it acts on
// recovery; neither finishes here, even with a full bar. In the other struggles, including escape
// from the computer's hold, filling the bar wins at once.
void CornerMiniGame::ButtonPushEnergy() {
    if (struggle == Struggle::None) return;
    ++CurrentSize;
    Draw();
    if (struggle == Struggle::Player1_DMG_MiniGame)
        Squeeze(bout->Computer());
    else if (InClinch())
        RestInClinch();
    else if (Fill() >= 1)
        Finish(true);
}

void CornerMiniGame::OnPhysicsStep() {
    if (struggle == Struggle::None) return;
    timer += Time().Delta();
    // At most one drain happens in a step, however far the timer has passed the interval.
    if (timer > Interval) Drain();
    Draw();
    EventTimer += Time().Delta();
    // Drain may already have ended the struggle, so it is tested again. A bar that is full when
    // time runs out is not counted as a failure.
    if (struggle != Struggle::None && EventTimer > CompleteEventTime && Fill() < 1) Finish(false);
}

void CornerMiniGame::Drain() {
    timer = 0;
    // Read before the bar is drained, since draining could take it below full and lose a clinch
    // that the last push had filled.
    const bool wasFull = Fill() >= 1;
    if (InClinch() && !Player1_Started_Clinch) LetComputerRest();
    CurrentSize = DrainedFill(CurrentSize, IntervallGet, HardTime, DrainRate());
    if (struggle == Struggle::Player2_DMG_MiniGame) Squeeze(bout->Human());
    // LetComputerRest may have finished the struggle a moment ago, and it must not be finished
    // twice. A submission hold is not decided by a full bar here.
    if (wasFull && struggle != Struggle::None && !HoldingSubmission()) Finish(true);
}

float CornerMiniGame::DrainRate() const {
    const auto onGround = [](int strength) { return GroundDrainRate(static_cast<float>(strength)); };
    switch (struggle) {
        case Struggle::None: return 0;
        case Struggle::PlayerTackleDown: return onGround(I_TackledownCounter);
        case Struggle::AI_TackleDown:
        // The computer's hold shares the strength that its tackles have built up.
        case Struggle::Player2_DMG_MiniGame: return onGround(AI_TackleStrength);
        case Struggle::Player1_DMG_MiniGame: return onGround(kStrengthAgainstHolds);
        case Struggle::PlayerGetTackledContinue: return onGround(PlayerGetTackledContinue_Counter);
        case Struggle::PlayerPlayer_On_Ground: return onGround(Player_On_Ground_Counter);
        case Struggle::GettingUpGround: return StandingDrainRate(GettingUpStrength);
        // Both clinch kinds end up here.
        default: return StandingDrainRate(static_cast<float>(ClinchInt_Player_Clinch_Attacker));
    }
}

void CornerMiniGame::Squeeze(Boxer& victim) {
    // If the victim is the computer, the human is squeezing, so the P1 values apply. The computer
    // suffers this on each push, the human on each drain.
    const bool byHuman = victim.health.AIBool;
    // Stays in use for a hold that is none of the three below.
    float tick = BareSqueezeTick(victim.health.StartLife);
    if (SubmissionEventInt == Submission::Armbar) tick = byHuman ? ArmbarDmg_P1 : ArmbarDmg_P2;
    if (SubmissionEventInt == Submission::Kneebar) tick = byHuman ? KneeBarDmg_P1 : KneeBarDmg_P2;
    if (SubmissionEventInt == Submission::Guillotine) tick = byHuman ? GuitineDmg_P1 : GuitineDmg_P2;
    victim.health.LifeFloat2 = SqueezeDamage(victim.ground.MultiplyDmgValue, tick);
    victim.health.Get_LifeGround(ground_blow::kSqueeze);
}

void CornerMiniGame::RestInClinch() {
    if (!Player1_Started_Clinch) {
        // In a clinch that the computer began, a push gives the human no life; it only resets the
        // computer's power from the new fill.
        RegenPowerClinch_AI = ComputerClinchPower(Fill());
        return;
    }
    HealthScript& health = bout->Human().health;
    const bool defensive = struggle == Struggle::DefensiveClich_Stay_Event;
    health.LifeFloat2 = HumanClinchRest(health.StartLife, ExtraRegenClinch, defensive);
    health.UpdateLifeClinch();
}

// Runs once per drain in a clinch that the computer began. The life gained is added up over the
// whole clinch, and once ComputerRested accepts the total, the critical counter drops by
// kMeterReward and the clinch ends.
void CornerMiniGame::LetComputerRest() {
    HealthScript& health = bout->Computer().health;
    health.LifeFloat2 = ComputerClinchRest(health.StartLife, ExtraRegenClinch_Player2, RegenPowerClinch_AI);
    health.UpdateLife();
    Regend_Max_Life += health.LifeFloat2;
    if (!ComputerRested(Regend_Max_Life, health.StartLife)) return;
    health.CriticalCounter -= kMeterReward;
    Finish(false);
}

void CornerMiniGame::Draw() {
    ProgressBarImg->fill = Fill();
}

float CornerMiniGame::Fill() const {
    // Pushes can take CurrentSize past the full mark, so the result is capped: 12 units of 10 give
    // 1. IntervallGet must be above zero.
    return std::min(CurrentSize / IntervallGet, 1.0f);
}

bool CornerMiniGame::InClinch() const {
    return struggle == Struggle::Clich_Stay_Event || struggle == Struggle::DefensiveClich_Stay_Event;
}

bool CornerMiniGame::HoldingSubmission() const {
    return struggle == Struggle::Player1_DMG_MiniGame || struggle == Struggle::Player2_DMG_MiniGame;
}

float CornerMiniGame::ClinchPower() const {
    // The human's power is the bar itself, while the computer's is the value last worked out from
    // it, or the unopposed one before the first push.
    return Player1_Started_Clinch ? Fill() : RegenPowerClinch_AI;
}

}  // namespace game
