// Pausing, restarting and quitting the fight from its menu, and the bridge scene that leads into it. A pause stands
// the world still through the time scale, except in an online bout, where the other side plays on; a restart loads
// the fight scene afresh rather than rewinding this one.

#include "engine/core/declare.h"
#include "game/core/bout_keys.h"
#include "game/core/game_component.h"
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

}  // namespace game
