// Small components of the fight scene and its neighbours, which only content refers to.

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "game/fight/bout_keys.h"
#include "game/fight/spawn_script.h"

namespace game {

/// Leads on from a bridge scene: to the fight or, once, to the online selection.
class ContinuenExtScene : public GameComponent {
public:
    std::string NextSceneString;

private:
    void OnStart() override {
        constexpr float kSecondsOnTheBridge = 0.3f;
        Service<Resources>().ReleaseUnused();
        NextSceneString = kSendMultiplayer(Stores()).Get() == 1 ? "MultiPlayerSelection" : kFightScene;
        kSendMultiplayer(Stores()).Set(0);
        After(kSecondsOnTheBridge, [this] { GetWorld().LoadScene(NextSceneString); });
    }
};

RC_COMPONENT(ContinuenExtScene) {
    RC_FIELDS(NextSceneString);
}

/// Stands the game still. An online bout does not stop.
class pauseGame : public GameComponent {
public:
    Handle<SpawnScript> SS;

    void PauseGame() { Time().SetScale(SS->MultiplayerBool ? 1.0f : 0.0f); }
    void ReturnGame() { Time().SetScale(1.0f); }
};

RC_COMPONENT(pauseGame) {
    RC_FIELDS(SS);
    RC_OPERATIONS(PauseGame, ReturnGame);
}

class EXITgame : public GameComponent {
public:
    void ExitGame() { GetWorld().RequestQuit(); }
    void RestartLevel() { GetWorld().LoadScene(std::string(kFightScene)); }
};

RC_COMPONENT(EXITgame) {
    RC_OPERATIONS(ExitGame, RestartLevel);
}

/// Holds its object's animator back for a while, so that people side by side do not move in step.
class DifferentStartAnimator : public GameComponent {
public:
    float StartTime = 0.0f;
    Handle<Animator> animator;

private:
    void OnStart() override {
        animator->SetEnabled(false);
        After(
            StartTime, [this] { animator->SetEnabled(true); }, EndsWhen::Destroyed);
    }
};

RC_COMPONENT(DifferentStartAnimator) {
    RC_FIELDS(StartTime, animator);
}

}  // namespace game
