#pragma once

#include "game/combat/combat_scene.h"

namespace game {

/// A knock-out presentation that content steps through by cues: three replay cameras, a celebration and two win
/// cameras, or the way back to the fight. It writes no result; a bout that counts ends through `Ending`.
class ReplayScript : public CombatComponent {
public:
    std::array<Handle<Object>, 3> replayCams;
    Handle<Object> CelebrationCamPlayerWin;
    Handle<Object> CelebrationCamPlayer1Loose;
    Handle<Object> WinCamera1;
    Handle<Object> WinCamera2;
    Handle<Object> ParticlePapersGO;

    void FirsCamStart(bool player1Lost);
    void SecondCam();
    void ThirdCam();
    /// Plays once for each scene.
    Routine StartCelebration();
    Routine LastCam();
    /// Brings back the fight camera and the HUD. Whoever calls it releases the fighters.
    Routine StartNextFight();

private:
    void CutTo(Object& camera) const;
    void PlayLogo() const;

    bool Playerbool = false;
    bool CelebrateOnce = false;
};

/// Stops the bout and hands it to `ReplayScript`.
class WinScript : public CombatComponent {
public:
    Handle<ReplayScript> replay;
    /// Hidden during the replay.
    List<Handle<Object>> fightHud;

    void Win(bool Player1KO);
    void ActivaceWinAgain();
};

}  // namespace game
