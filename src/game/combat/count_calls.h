#pragma once

#include "game/core/game_component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

namespace game {

/// The count as the player sees and hears it: the referee's numbers on screen and in his voice over the beep behind
/// them, "hands up" and "out". It sits on the count's object and shows only what the count's notices tell it
/// (combat_records.h).
class CountCalls : public GameComponent {
public:
    Handle<Text> CountDownText;
    Handle<AudioSource> AudioS;
    Handle<AudioSource> BackGroundBeep;
    /// The voice of each count from one to ten.
    List<Asset<AudioClip>> numbers;
    Asset<AudioClip> HandsUp;
    Asset<AudioClip> Out;

private:
    void OnWake() override;
    void ShowText(std::string text) const;
    void Say(const Asset<AudioClip>& clip) const;
};

}  // namespace game
