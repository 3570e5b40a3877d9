#pragma once

#include "game/core/game_component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class StartScript;

/// The ring announcer's fixed lines. Each plays over whatever he is saying.
class Announcer : public GameComponent {
public:
    Handle<StartScript> SS;
    Handle<AudioSource> voice;
    Asset<AudioClip> WelcomeSound_Clip;
    Asset<AudioClip> WelcomeSound1_Clip;
    Asset<AudioClip> TKO_Sound_Clip;
    Asset<AudioClip> KO_Sound_Clip;
    Asset<AudioClip> Winner_By_Decission;
    Asset<AudioClip> Winner_By_Submission;

    /// Silent under street rules.
    void WelcomeSound();
    void WelcomeSound1() { Say(WelcomeSound1_Clip); }
    void TKOSound() { Say(TKO_Sound_Clip); }
    void KO_Sound() { Say(KO_Sound_Clip); }
    void Winner_By_DecissionF() { Say(Winner_By_Decission); }
    void Winner_By_SubmissionF() { Say(Winner_By_Submission); }

private:
    void Say(const Asset<AudioClip>& line);
};

}  // namespace game
