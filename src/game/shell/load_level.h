#pragma once

#include "game/core/game_component.h"
#include "game/shell/exit_routes.h"

namespace engine {
class AudioClip;
}

namespace game {

/// Changes the scene behind a loading screen, and knows the way out of every kind of bout. The part shell/scene_loader
/// gives a scene one. The first way out taken wins: once a load is under way, from this loader or any other, a load
/// asked meanwhile is dropped, and its loading screen is not shown.
class LoadLevel : public GameComponent {
public:
    /// Allows `LoadLevelFunc_Multiplayer`.
    bool Connected_Bool = false;
    /// Sends `LoadLevelFunc` to the stored menu scene, whatever name it is given.
    bool BackBtn = false;
    /// Waits behind `UIBlockerGO` before the loading screen comes up.
    bool DelayBool = false;
    /// The scene shows two fighters, who get ready as it is left.
    bool SelectionSceneBool = false;
    /// Leaving an online bout does not count as a loss.
    bool DoNotCalcLooseBool = false;
    bool isQuitting = false;

    Handle<Object> UIBlockerGO;
    Handle<Object> LoadingScreen;
    Handle<Object> connectNotice;
    Handle<Object> FlashLightsGO;
    Asset<AudioClip> BoostSound;
    /// What the fighters of a selection scene stand on.
    List<Handle<Object>> stands;
    /// Whose animators get `AnimationTrigger`.
    List<Handle<Object>> mmb;

    /// The ordinary way to another scene. Leaving the main menu or the career marks it as the place to come back to.
    void LoadLevelFunc(std::string scene);
    /// Holds the screen for a moment first, long enough to read the tip.
    void LoadLevelFuncInstant(std::string scene);
    void LoadLevelFunc_Multiplayer(std::string scene);
    /// With no screen and no wait, leaving the time scale alone.
    void LoadLevel2(std::string scene);
    /// Goes back to the stored menu scene.
    void LoadMenuScene();
    Routine StartLoading(std::string scene);
    Routine StartLoadingInstant(std::string scene);
    Routine LoadSceneF(std::string scene, float waitTime);

    void Play2Anims();
    void AnimationTrigger(std::string trigger);
    void SaveGameMode(std::string mode);
    /// Stores 1 under `key`, for the screen that opens that panel.
    void OpenPanel(std::string key);
    void SetLocation(std::string venue);
    void QuitExit() { isQuitting = true; }

    /// Leaves a bout by the stored game mode. Here and in the three below, a mode with no route leads to the menu.
    void Exit_InGame();
    void LoadLevel_Challenge(std::string mode);
    void LoadLevel_Tournament(std::string mode);
    void LoadLevel_League(std::string mode);
    void LoadLevel_Cup(std::string cup);
    void ExitFromCelebration();
    void LoadLeagueCelebration();
    void Load_CelebrationScene();
    void LoadLocker();

    /// Reports an online bout that the player has quit. The post outlives the scene.
    void MultiplayerServer_WinLose(int experience);
    Routine MultiplayerServer_BeltWin(float waitTime);

private:
    bool leaving = false;

    /// Holds the scene's way out for this loader; false when this or anyone else took it already.
    bool TakeWayOut();
    /// Takes the way out, returns time to its normal pace and covers the scene; false when the way out was taken.
    bool BeginLeaving();
    void Follow(std::optional<ExitRoute> route);
    Routine Delay();
};

}  // namespace game
