/*
 * Takes a bout from scene load to the opening bell and adds the late rampage. OnStart settles the
 * mode's rules, the referee and a quiet stage, then a routine launches the show or, in bouts
 * without one, the fight itself. FirstStartFight ends the show and hands over to WalkIn, which
 * starts RingIn; the bell there gives the fighters their controls. isBrawling, isSurvival and
 * isWarZone steer many later choices, so they have to be settled before the referee is picked and
 * the show launched. WalkIn is also the way back from the break between rounds.
 */
#include "game/fight/start_script.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/declare.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/effects.h"
#include "game/career/career_records.h"
#include "game/combat/ai_combat.h"
#include "game/combat/ai_controller.h"
#include "game/combat/combat_records.h"
#include "game/combat/controller.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/tackle.h"
#include "game/core/bout_keys.h"
#include "game/fight/pre_fight_show.h"
#include "game/fight/round_timer.h"
#include "game/fight/spawn_script.h"
#include "game/fighter/dresser.h"
#include "game/presentation/camera_script.h"
#include "game/presentation/director.h"
#include "game/presentation/logo_wipe.h"
#include "game/results/ending.h"
#include "game/services/play_achievements.h"
#include "game/shell/dynamic_performance_manager.h"
#include "game/shell/loading_screen.h"
#include "game/shell/options.h"
#include "game/sound/sounds.h"
#include "game/tutorial/tutorial_bouts.h"

namespace game {
namespace {

constexpr float kPlaybackSpeed = 1.08f;
constexpr float kSurvivalLeadIn = 10.0f;
constexpr float kTryoutLeadIn = 5.0f;
constexpr float kSecondsToTheBell = 2.75f;
/// The walk-in stops this many metres apart.
constexpr float kWalkInGap = 3.25f;
/// How far ahead of its start mark a fighter stands after a count.
constexpr float kStepsAfterCount = 1.5f;
constexpr float kOptionsDelay = 1.5f;
/// How long the options offered in mid-fight swallow taps, so that a flurry of punches changes no setting.
constexpr float kOptionsSteadySeconds = 1.0f;
constexpr float kStanceChangeDelay = 3.0f;

constexpr float kPracticeLife = 100000.0f;
constexpr int kPracticeThreshold = 500;

constexpr float kRampageFrom = 60.0f;
constexpr float kRampageCallEnds = 65.0f;
constexpr float kRampageDamageDelay = 1.0f;
constexpr float kRampageAggression = 50.0f;

}  // namespace

RC_COMPONENT(StartScript) {
    RC_FIELDS(bout, isBrawling, isSurvival, staminaPercBlocker, TutorialBool, SkipCornerBool, isRampage, matchCam);
    RC_FIELDS(show, sounds, director, logoWipe, MainCamera, FirstStartCam);
    RC_FIELDS(regularRef, tarskRef, santaRef, Ref_AI, AIRefStartPos, refDefaultAnimator, refCounting);
    RC_FIELDS(NextRoundCamGO, BlueCornerCam, RedCornerCam, BetweenRoundAllGO, BetweenRoundAllGO_Hostese);
    RC_FIELDS(Player1SittingPos, Player2SittingPos, betweenTheRoundsRefPos, presenterMark);
    RC_FIELDS(BigPlayerBorderGO, roundPanel, brawlingPanel, rampageMode, ScoreGO, SkipBtn, AttackBtnsGO, AttackBtns);
    RC_FIELDS(groundButtons, liveSounds, hints);
    RC_FIELDS(isWarZone, isRivals, blockRef, BetweenTheRoundBool, MP_MatchOver, Player1_IdleFloat, Player2_IdleFloat);
    RC_FIELDS(resultSettled);
    RC_FIELDS(Player1SpeedF, Player2SpeedF);
    RC_OPTIONAL(Ref, Crowd3D, optionsPanel, optionsPanelFirstTime);
    RC_OPERATIONS(FirstStartFight, EnableALL, DisableInputScript, EndFight, BackToOldCam, ReturnTime);
    RC_OPERATIONS(DisableAnimations, DisableCommentatorAndCrowd, PlayersOnStartPos, NextRound, NextRound1);
    RC_OPERATIONS(SetRoundRegenHP, RemoveBlood);
}

void StartScript::OnStart() {
    const BoutContext& context = bout->spawnScript->Context();
    gameMode = context.mode;
    // Filled in before the tutorial's early return, so Ref points at a referee there too;
    // ChooseReferee may replace it later.
    Ref = regularRef;
    for (int side = 0; Boxer & boxer : bout->Both()) {
        boxer.anim.speed = kPlaybackSpeed;
        startMarks[side++] = {boxer.object.Position(), boxer.object.Rotation()};
    }
    if (const auto achievements = Owner().Get<PlayAchievements>())
        achievements->ClaimAchievement(AchievementNames::StartingOut);
    // The tutorial keeps the playback speed and start marks set above, but skips the rules, the
    // energy cost and the show below.
    if (TutorialBool) {
        SetEnabled(false);
        return;
    }

    bout->EndingS->ReturnPitch();
    const BoutRules decided = DecideRules(context);
    // With no mode the flags already on the component stand; the decision is then used just for
    // the festive referee.
    if (gameMode != GameMode::None) ApplyRules(decided);
    if (gameMode == GameMode::Career && CareerFile(Stores()).Exists()) SpendCareerEnergy(Stores());
    ChooseReferee(decided.festiveReferee);
    kPowerUps(Stores()).Set(1);

    roundPanel->SetActive(!isBrawling && !isSurvival && !isWarZone);
    if (isBrawling && kStreetRulesExplained(Stores()).Get() == 0) {
        brawlingPanel->Show();
        kStreetRulesExplained(Stores()).Set(1);
    }
    BigPlayerBorderGO->Hide();
    AttackBtnsGO->Hide();
    SetControlsLive(false);
    bout->roundTimerScript->SetEnabled(false);
    bout->Human().anim.Play("WarmingUp1");
    if (!isSurvival) bout->Computer().anim.Play("WarmingUp2");

    SetCeremony(true);
    director->CutTo(*FirstStartCam);
    Run(StartGameSceneLogicDelay());
}

Routine StartScript::StartGameSceneLogicDelay() {
    const Handle<DynamicPerformanceManager> performance = GetWorld().FindFirst<DynamicPerformanceManager>();
    if (performance && performance->isPaused) co_await Seconds(DynamicPerformanceManager::kSettlingSeconds);
    // The wait leaves time for the show to move on, for instance through the key that calls
    // FirstStartFight, so the launch happens only if it is still at its opening step.
    if (show->Current() == ShowStep::Opening) Launch();
}

void StartScript::ApplyRules(const BoutRules& decided) {
    SetRules(decided.rules);
    isSurvival = decided.survival;
    isWarZone = decided.warZone;
    staminaPercBlocker = decided.staminaFloor.value_or(staminaPercBlocker);
    if (isSurvival || isWarZone) DisableCommentatorAndCrowd();
}

void StartScript::ChooseReferee(bool festive) {
    blockRef = true;
    Ref_AI->Hide();
    if (isBrawling || isSurvival || isWarZone) Ref = festive ? santaRef : tarskRef;
    Ref->SetActive(!isSurvival && !isWarZone && gameMode != GameMode::Tryout);
}

// Survival is tested first, so it wins over practice. A practice bout other than a tryout is
// prepared here but not started; FirstStartFight has to be called for it.
void StartScript::Launch() {
    if (isSurvival) {
        show->StartFight(kSurvivalLeadIn);
    } else if (IsPractice(gameMode)) {
        DisableCommentatorAndCrowd();
        SetUpPractice();
        if (gameMode == GameMode::Tryout) show->StartFight(kTryoutLeadIn);
    } else {
        show->Begin();
    }
}

void StartScript::SetUpPractice() {
    roundPanel->Hide();
    for (Boxer& boxer : bout->Both()) {
        boxer.health.life = boxer.health.StartLife = kPracticeLife;
        boxer.health.ShowLife();
        boxer.health.MaxStepsCounter = kPracticeThreshold;
        // Raises the energy to the pool's maximum but never lowers it: 600 with a maximum of 800
        // becomes 800, while 900 stays 900. Like the other assignments here it gives the same
        // result when repeated, which matters because a tryout runs this at launch and again in
        // FirstStartFight.
        boxer.health.StartEnergy = std::max(boxer.health.StartEnergy, boxer.health.MaxEnergyPool);
        std::ranges::fill(boxer.attacks.AttackListDmg2, -1.0f);
    }
}

void StartScript::DisableCommentatorAndCrowd() {
    for (const Handle<Object>& source : liveSounds) source->Hide();
    sounds->DisableComSounds();
}

void StartScript::FirstStartFight() {
    const bool training = bout->spawnScript->Training;
    if (training || gameMode == GameMode::Tryout) SetUpPractice();
    show->End();
    brawlingPanel->Hide();
    for (Boxer& boxer : bout->Both()) {
        boxer.object.Show();
        if (const Handle<Object> shirt = boxer.object.Find(model_part::kRippedShirt)) shirt->Destroy();
    }
    if (bout->roundTimerScript->RoundsInt1 == 1) sounds->IntroComFunc();
    brawlingTimerStart = isBrawling && !isSurvival;
    logoWipe->Play();
    if (!training) ReturnToStartMarks();
    WalkIn();

    // At 1.5 seconds this falls inside the 2.75 of the walk-in, so the options open before the
    // bell.
    After(kOptionsDelay, [this] { FirstTimeOptions(); });
    if (const auto tutorial = Owner().Get<TutorialBouts>()) tutorial->BoutBegins();
    HealthScript& opponent = bout->Computer().health;
    opponent.blockStance = Rng().Int(0, 2) == 1;
    opponent.Run(opponent.ChangeStanceDelay(kStanceChangeDelay), EndsWhen::Destroyed);
}

// Depends on Both() giving the sides in the same order as when OnStart stored the marks. The index
// moves on in the rotation line, so the position has to be set first.
void StartScript::ReturnToStartMarks() {
    for (int side = 0; Boxer & boxer : bout->Both()) {
        boxer.object.SetPosition(startMarks[side].position);
        boxer.object.SetRotation(startMarks[side++].rotation);
    }
}

// Shared by the first start and the end of a break. It does not put the fighters on their marks,
// so callers do that beforehand where they want it.
void StartScript::WalkIn() {
    blockRef = false;
    matchCam = true;
    Ref->Hide();
    ScoreGO->Hide();
    SetCeremony(false);
    PlaceFightReferee();
    DisableAnimations();
    for (Boxer& boxer : bout->Both()) {
        boxer.FreeBody();
        boxer.anim.SetBool(rig::kWalkingIn, true);
        boxer.anim.SetLayerWeight(rig::kFalls.index, 0.0f);
    }
    bout->SetFacing(true);
    bout->ControllerScript->blockInput = false;
    if (!bout->spawnScript->Training) director->CutTo(*MainCamera);

    // A second start during the walk-in, such as another press of the cheat key, would leave two
    // routines ringing two bells; cancelling keeps one.
    pendingBell.Cancel();
    pendingBell = Run(RingIn());
}

Routine StartScript::RingIn() {
    for (float waited = 0.0f; waited <= kSecondsToTheBell; waited += Time().Delta()) {
        // Checked each frame: at 3.2 metres both stop walking, at 3.3 they go on. The bell depends
        // on the time alone, so it neither comes early when they stop nor waits for them to close
        // the gap.
        if (glm::distance(bout->Player1->Position(), bout->Player2->Position()) < kWalkInGap)
            for (Boxer& boxer : bout->Both()) boxer.anim.SetBool(rig::kWalkingIn, false);
        co_await NextFrame();
    }
    EnableALL();
    Tell(RoundBegun{});
    sounds->BoxingBell2();
    AttackBtnsGO->Show();
    director->SetMusic(false);
}

void StartScript::FirstTimeOptions() {
    if (!optionsPanel || !optionsPanelFirstTime || kOptionsOffered(Stores()).Get() != 0) return;
    kOptionsOffered(Stores()).Set(1);
    for (const Handle<Object>& panel : {optionsPanel, optionsPanelFirstTime}) {
        panel->Show();
        panel->GetOrAdd<engine::Group>().interactable = false;
    }
    Time().SetScale(0.0f);
    Run(SteadyOptions());
    Run(ResumeWhenOptionsClose());
}

Routine StartScript::SteadyOptions() {
    // Real seconds are needed because the game clock has just been stopped; a scaled wait would
    // not end and the panels would stay deaf to taps.
    co_await RealSeconds(kOptionsSteadySeconds);
    for (const Handle<Object>& panel : {optionsPanel, optionsPanelFirstTime})
        panel->GetOrAdd<engine::Group>().interactable = true;
}

// The offer is no pause: the player never asked for one, so the bout goes on as soon as the options close.
Routine StartScript::ResumeWhenOptionsClose() {
    while (optionsPanel->ActiveSelf()) co_await NextFrame();
    optionsPanelFirstTime->Hide();
    Time().SetScale(1.0f);
}

void StartScript::OnFrame() {
    if (bout->CheatPressed(Key::Backspace)) FirstStartFight();
    if (!brawlingTimerStart) return;

    brawlingTimer += Time().Delta();
    // Acts strictly between 60 and 65 seconds, so 60.0 does nothing yet and 65.0 does nothing
    // more. Inside the window the aggression is written again each frame, while the call and the
    // delayed doubling are skipped as long as the panel is showing.
    if (brawlingTimer <= kRampageFrom || brawlingTimer >= kRampageCallEnds) return;
    bout->AI_CombatScript->MoreAgressivF = kRampageAggression;
    if (rampageMode->ActiveSelf()) return;
    rampageMode->Show();
    After(kRampageDamageDelay, [this] { RampageDamage(); });
}

void StartScript::RampageDamage() {
    // The exchange returns the old flag, so a second call before the flag is cleared leaves the
    // damage alone: a blow of 12 becomes 24, not 48.
    if (std::exchange(isRampage, true)) return;
    for (Boxer& boxer : bout->Both())
        for (float& damage : boxer.attacks.AttackListDmg2) damage *= 2.0f;
}

void StartScript::PlayersOnStartPos() {
    DisableAnimations();
    ReturnToStartMarks();
    // The step follows Forward(), so the rotation has to be back on the mark before it is taken.
    for (Boxer& boxer : bout->Both())
        boxer.object.SetPosition(boxer.object.Position() + boxer.object.Forward() * kStepsAfterCount);
}

void StartScript::PlaceFightReferee() {
    const bool wanted =
        kRefereeOption(Stores()).Get() != Switch::Off && !isBrawling && !isSurvival && !IsPractice(gameMode);
    Ref_AI->SetActive(wanted);
    PlaceAt(*Ref_AI, *AIRefStartPos);
    // NextRound switches this controller off, so it is switched on again at each walk-in, even
    // when the referee is hidden.
    Ref_AI->Get<AIController>()->SetEnabled(true);
    Ref_AI->Get<LookAtScript>()->SetEnabled(false);
}

void StartScript::SetCeremony(bool on) {
    if (Crowd3D) Crowd3D->SetActive(on);
    director->SetDecorations(on);
}

}  // namespace game
