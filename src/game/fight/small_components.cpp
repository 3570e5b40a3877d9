// Small components of the fight scene and its neighbours, which only content refers to.

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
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

/// Lets the back key press the button of its object, once for each press.
class IngameExit : public GameComponent {
public:
    Handle<Button> button;

private:
    void OnFrame() override {
        if (Service<Input>().WasPressed(Key::Escape)) button->Click();
    }
};

RC_COMPONENT(IngameExit) {
    RC_FIELDS(button);
}

class ButtonSound : public GameComponent {
public:
    Asset<AudioClip> BtnSound;
    Handle<AudioSource> speaker;

    void PressedBtnSound() { speaker->PlayClip(BtnSound); }
};

RC_COMPONENT(ButtonSound) {
    RC_FIELDS(BtnSound, speaker);
    RC_OPERATIONS(PressedBtnSound);
}

class HideGameObject : public GameComponent {
public:
    Handle<Object> GameObjectToHide;

    void HideThisGO() { GameObjectToHide->Hide(); }
};

RC_COMPONENT(HideGameObject) {
    RC_FIELDS(GameObjectToHide);
    RC_OPERATIONS(HideThisGO);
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

/// Lets a cue of a closing camera bring up the win board.
class NextRoundCam : public GameComponent {
public:
    Handle<Object> WinBoardGO;

    void WinBoardShow() { WinBoardGO->Show(); }
};

RC_COMPONENT(NextRoundCam) {
    RC_FIELDS(WinBoardGO);
    RC_OPERATIONS(WinBoardShow);
}

/// Has a referee step as the tagged zones around him say.
class AIRefScript : public GameComponent {
public:
    Handle<Animator> aiAnim;

private:
    void OnTriggerEnter(Object& zone) override { SetStep(zone, true); }
    void OnTriggerExit(Object& zone) override { SetStep(zone, false); }

    void SetStep(const Object& zone, bool on) const {
        constexpr std::pair<std::string_view, std::string_view> kStepsByTag[] = {{"AI_LEFT", "Left"},
                                                                                 {"AI_RIGHT", "Right"},
                                                                                 {"AI_CENTER", "Idle"},
                                                                                 {"AI_FRONT", "Forward"},
                                                                                 {"AI_BACK", "Backward"}};
        for (auto [tag, step] : kStepsByTag)
            if (zone.tag == tag) aiAnim->SetBool(step, on);
    }
};

RC_COMPONENT(AIRefScript) {
    RC_FIELDS(aiAnim);
}

}  // namespace game
