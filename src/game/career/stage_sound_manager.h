#pragma once

#include "game/core/game_component.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Plays the music of the career's current page: on reaching a new page, and otherwise only on the visits that the
/// sound manager allows, once the player has been welcomed.
class StageSoundManager : public GameComponent {
public:
    Handle<AudioSource> currentStageAudio;

    /// The menu music is heard whenever this is not.
    void Mute(bool mute);
    /// Plays that page's music whatever the visit.
    void WelcomeTo(int page);

private:
    void OnStart() override;
    void OnSceneUnload() override { Mute(true); }
    void Play(int page);

    bool reachedNewPage = false;
};

}  // namespace game
