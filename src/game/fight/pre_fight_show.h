#pragma once

#include "engine/core/actions.h"
#include "game/combat/combat_scene.h"

namespace engine {
class AnimatorController;
}

namespace game {

class SkipScript;

/// The scenes of the show in their order. A show leaves some out, but never goes back.
enum class ShowStep {
    Opening,
    RedCornerIntro,
    ReporterCam,
    BlueCornerIntro,
    VIPLodge,
    RedCornerOn,
    BlueCornerOn,
    GreetScene,
    Fight
};

/// The show before the first bell. In a big arena the fighters' doubles walk in; everywhere the corners are introduced
/// and the referee brings the two together. The red corner is player 2.
class PreFightShow : public CombatComponent {
public:
    /// What each scene puts on the screen, beside its camera: a caption, a spotlight, a member of the cast.
    struct Scene {
        Handle<Object> camera;
        List<Handle<Object>> shows;
        Actions cues;
    };

    std::map<ShowStep, Scene> scenes;
    Handle<SkipScript> skip;
    /// The ring's crew under ring rules, and the people at ringside.
    Handle<Object> startStaff;
    Handle<Object> Staff;
    Handle<Object> introPosPlayer;
    /// The marks of player 1's double, of player 2's and of the referee.
    std::array<Handle<Object>, 3> greetPos;
    Asset<engine::AnimatorController> walkingAnim;
    Asset<engine::AnimatorController> greetAnim;
    Asset<engine::AnimatorController> refGreetAnim;

    /// Starts the show that suits the venue and the mode.
    void Begin();
    /// Starts the fight after `waitTime` seconds of the opening shot.
    void StartFight(float waitTime);
    /// Goes on to `step` now, unless the show has passed it.
    void Play(ShowStep step);
    /// Clears the stage. Nothing of the show happens afterwards.
    void End();

    ShowStep Current() const { return current; }

private:
    void Schedule(ShowStep step, float seconds);
    void SetScene(ShowStep step, bool on);
    void ShowDoubles(bool player1, bool player2);
    void ShowFighters(bool shown);
    void WarmUp(Boxer& boxer);
    void Greet();

    ShowStep current = ShowStep::Opening;
    RoutineHandle next;
};

/// The controls that move the show along.
class SkipScript : public GameComponent {
public:
    Handle<PreFightShow> show;
    /// The control that leads on from a scene, by that scene.
    std::map<ShowStep, Handle<Object>> skipBtns;
    /// Starts the fight at once.
    Handle<Object> skipToFight;

    /// Shows the control of `step`, if it has one, and hides the others.
    void Offer(ShowStep step);

    void SkipToRedIntro() { show->Play(ShowStep::RedCornerIntro); }
    void SkipToReporter() { show->Play(ShowStep::ReporterCam); }
    void SkipToBlueIntro() { show->Play(ShowStep::BlueCornerIntro); }
    void SkipToRC() { show->Play(ShowStep::RedCornerOn); }
    void SkipToBC() { show->Play(ShowStep::BlueCornerOn); }
    void SkipIntro() { show->Play(ShowStep::GreetScene); }
    void SkipToFight() { show->Play(ShowStep::Fight); }
    /// For the button that skips the whole show.
    void SkipToFightFunc() { SkipToFight(); }
};

}  // namespace game
