/*
 * Plays the show before a bout as a chain of timed scenes that leads to the fight. Begin() picks
 * the first scene after the opening shot from mode and venue; Play() then swaps scenes and queues
 * the next one from CueAfter(). The skip controls call the same Play() ahead of the timer.
 * `current` only moves forward, which keeps a late timer or button from rewinding the show. End()
 * clears the stage, which Play() does not do itself on reaching the fight.
 */
#include "game/fight/pre_fight_show.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/declare.h"
#include "game/combat/health_script.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/fighter/fighter_file.h"
#include "game/presentation/director.h"
#include "game/venues/arena_script.h"

namespace game {
namespace {

using enum ShowStep;

constexpr std::string_view kMegaArena = "MegaArena";
/// The opening shot lasts longer where there is more to see.
constexpr float kOpeningSeconds = 5.0f;
constexpr float kMegaArenaOpeningSeconds = 10.0f;
constexpr float kRooftopOpeningSeconds = 9.0f;
constexpr float kSecondsToTheFirstSkip = 3.0f;

// A step of the show and the seconds to wait before it.
struct Cue {
    ShowStep next;
    float seconds;
};

/// What follows a scene that is left to play out.
Cue CueAfter(ShowStep step, GameMode mode, std::string_view map) {
    // The longest show, in the MegaArena with staff, runs 10 seconds of opening and then 6 + 5 + 6
    // + 3 + 4 + 4 + 7, so the fight starts after 45.
    switch (step) {
        case RedCornerIntro: return {ReporterCam, 6.0f};
        case ReporterCam: return {BlueCornerIntro, 5.0f};
        case BlueCornerIntro: return {map == kMegaArena ? VIPLodge : RedCornerOn, 6.0f};
        case VIPLodge: return {RedCornerOn, 3.0f};
        case RedCornerOn: return {BlueCornerOn, 4.0f};
        case BlueCornerOn: return TraitsOf(mode).staff ? Cue{GreetScene, 4.0f} : Cue{Fight, 5.0f};
        default: return {Fight, 7.0f};
    }
}

Cue OpeningCue(GameMode mode, std::string_view map, bool bigArena) {
    if (TraitsOf(mode).kind == ModeKind::Online) return {GreetScene, kOpeningSeconds};
    if (bigArena && TraitsOf(mode).walkIns) {
        // A challenge or tournament bout gets the short opening even in the MegaArena, unless it
        // is a career event.
        const bool brief = (IsChallenge(mode) || IsTournament(mode)) && !IsCareerEvent(mode);
        return {RedCornerIntro, map == kMegaArena && !brief ? kMegaArenaOpeningSeconds : kOpeningSeconds};
    }
    return map == "Manhattan" ? Cue{GreetScene, kRooftopOpeningSeconds} : Cue{RedCornerOn, kOpeningSeconds};
}

}  // namespace

RC_ENUM(ShowStep, Opening, RedCornerIntro, ReporterCam, BlueCornerIntro, VIPLodge, RedCornerOn, BlueCornerOn,
        GreetScene, Fight);

RC_RECORD(PreFightShow::Scene) {
    RC_FIELDS(shows, cues);
    RC_OPTIONAL(camera);
}

RC_COMPONENT(PreFightShow) {
    RC_FIELDS(bout, scenes, skip, startStaff, Staff, introPosPlayer, greetPos, walkingAnim, greetAnim, refGreetAnim);
}

void PreFightShow::Begin() {
    const StartScript& driver = *bout->StartScriptS;
    const Handle<Arena_Script> arena = Owner().Get<Arena_Script>();
    const Cue cue = OpeningCue(driver.gameMode, kMap(Stores()).Get(), arena && arena->bigArena);
    // Derived from the chosen cue, so the rest of Begin() cannot disagree with OpeningCue() about
    // the kind of show.
    const bool walkIns = cue.next == RedCornerIntro;
    const bool staffed = TraitsOf(driver.gameMode).staff && !driver.isWarZone;
    Staff->SetActive(staffed);
    startStaff->SetActive(staffed && !driver.isBrawling);
    // With walk-ins the doubles appear first, so the real fighters stay hidden until Play()
    // reaches their corner scenes.
    ShowFighters(!walkIns);
    if (walkIns && driver.gameMode != GameMode::QuickFight) {
        const FighterFile file(Stores(), kPlayer1(Stores()).Get());
        if (file.Exists()) file[fighter_tag::kIsFinalStageMatch].Set(0);
    }

    SetScene(Opening, true);
    Schedule(cue.next, cue.seconds);
    skip->skipToFight->SetActive(!bout->spawnScript->MultiplayerBool);
    // `current` is read when the timer fires, not now, so a show that has moved on in the meantime
    // offers the control of its present scene.
    if (walkIns) After(kSecondsToTheFirstSkip, [this] { skip->Offer(current); });
}

// Leaves out everything between the opening shot and the fight. The fight still comes through
// Play(), like any other step.
void PreFightShow::StartFight(float waitTime) {
    SetScene(Opening, true);
    skip->skipToFight->SetActive(bout->StartScriptS->isSurvival);
    Schedule(Fight, waitTime);
}

void PreFightShow::Schedule(ShowStep step, float seconds) {
    // At most one step is pending. Without this, the timer of a scene that was skipped would still
    // fire and cut the following one short.
    next.Cancel();
    next = After(seconds, [=, this] { Play(step); });
}

void PreFightShow::Play(ShowStep step) {
    // Relies on the order of the ShowStep values. A repeated or outdated request ends here.
    if (step <= current) return;
    StartScript& driver = *bout->StartScriptS;
    // The driver takes over, and `current` keeps the last scene so that End() knows what to switch
    // off.
    if (step == Fight) {
        driver.FirstStartFight();
        return;
    }

    // The old scene goes off before the new one comes on below, so an object listed in both ends
    // up visible.
    SetScene(std::exchange(current, step), false);
    // The blue corner is player 1's, so his double walks in the blue intro and player 2's in the
    // red one. Both appear for the greeting.
    ShowDoubles(step == BlueCornerIntro || step == GreetScene, step == RedCornerIntro || step == GreetScene);
    ShowFighters(step == RedCornerOn || step == BlueCornerOn);
    const SpawnScript& spawn = *bout->spawnScript;
    switch (step) {
        case RedCornerIntro: ShowCast(*spawn.secondaryModelAI, *introPosPlayer, walkingAnim); break;
        case BlueCornerIntro: ShowCast(*spawn.secondaryModel, *introPosPlayer, walkingAnim); break;
        case RedCornerOn: WarmUp(bout->Computer()); break;
        case BlueCornerOn: WarmUp(bout->Human()); break;
        case GreetScene: Greet(); break;
        default: break;
    }
    SetScene(step, true);
    skip->Offer(step);

    // Timed from the moment the scene starts, so a scene reached early by a skip still gets its
    // full length.
    const Cue cue = CueAfter(step, driver.gameMode, kMap(Stores()).Get());
    Schedule(cue.next, cue.seconds);
}

void PreFightShow::End() {
    next.Cancel();
    // With `current` at Fight, the last step, Play() refuses whatever is asked of it later.
    SetScene(std::exchange(current, Fight), false);
    ShowDoubles(false, false);
    startStaff->Hide();
    skip->Offer(Fight);
    skip->skipToFight->Hide();
}

void PreFightShow::SetScene(ShowStep step, bool on) {
    // A step without an entry gets an empty scene from the map's operator[], with no objects and
    // no camera.
    const Scene& scene = scenes[step];
    for (const Handle<Object>& shown : scene.shows) shown->SetActive(on);
    // Switching off hides the objects and nothing more; camera and cues belong to the start of a
    // scene.
    if (!on) return;
    if (scene.camera) bout->StartScriptS->director->CutTo(*scene.camera);
    scene.cues();
}

void PreFightShow::ShowDoubles(bool player1, bool player2) {
    bout->spawnScript->secondaryModel->SetActive(player1);
    bout->spawnScript->secondaryModelAI->SetActive(player2);
}

void PreFightShow::ShowFighters(bool shown) {
    for (Boxer& boxer : bout->Both()) boxer.object.SetActive(shown);
}

void PreFightShow::WarmUp(Boxer& boxer) {
    const SpawnScript& spawn = *bout->spawnScript;
    const bool computer = boxer.health.AIBool;
    const std::string& own = (computer ? spawn.Script_Prefab_Player2 : spawn.Script_Prefab_Player1).AnimationName;
    boxer.anim.SetBool("ExitBool", true);
    // A fighter with no animation of his own gets a random taunt of his style.
    boxer.anim.Play(own.empty() ? Rng().Pick((computer ? spawn.player2Style : spawn.player1Style)->Taunts) : own);
}

// Play() has already made both doubles visible; this places them and the referee on their marks
// and clears the crew away.
void PreFightShow::Greet() {
    startStaff->Hide();
    ShowCast(*bout->spawnScript->secondaryModel, *greetPos[0], greetAnim);
    ShowCast(*bout->spawnScript->secondaryModelAI, *greetPos[1], greetAnim);
    ShowCast(*bout->StartScriptS->Ref, *greetPos[2], refGreetAnim);
}

RC_COMPONENT(SkipScript) {
    RC_FIELDS(show, skipBtns, skipToFight);
    RC_OPERATIONS(SkipToRedIntro, SkipToReporter, SkipToBlueIntro, SkipToRC, SkipToBC, SkipIntro, SkipToFight);
    RC_OPERATIONS(SkipToFightFunc);
}

void SkipScript::Offer(ShowStep step) {
    for (const auto& [scene, button] : skipBtns) button->SetActive(scene == step);
}

}  // namespace game
