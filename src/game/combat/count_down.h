#pragma once

#include "game/combat/combat_scene.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class GettingUpCam;

/// The referee's count and its staging. The computer rises at a count chosen when it fell; the human by filling the
/// struggle bar before nine. Hiding the object ends the count.
class CountDown : public CombatComponent {
public:
    /// Puts the referee and the cameras round the fallen fighter, and takes them away again.
    void SetStage(Boxer& fallen);
    void ClearStage(Boxer& fallen);
    void ShowFightUi(bool shown) const;

    void StartCountDown();
    /// The referee waves the fight on, or off.
    void CallHandsUp();
    void CallOut();
    /// The referee can see that the fighter will not rise.
    void SetRefEndKO();

    Handle<Text> CountDownText;
    Handle<AudioSource> AudioS;
    Handle<AudioSource> BackGroundBeep;
    /// The voice of each count from one to ten.
    List<Asset<AudioClip>> numbers;
    Asset<AudioClip> HandsUp;
    Asset<AudioClip> Out;

    Handle<Object> KO_POS;
    Handle<Object> ref_KO_POS;
    Handle<GettingUpCam> GettingUpCamGO;
    /// Hidden from the fall until the fight goes on.
    List<Handle<Object>> UI_Elements;

    /// The human is the one who is down.
    bool PlayerLayDownBool = false;
    /// The fighter is getting up.
    bool GettingUPStop = false;
    /// The count at which the computer rises.
    int GettingUPInt = 0;

private:
    Routine StartCounting();
    void Call(int count);
    void ShowText(std::string text);
};

}  // namespace game
