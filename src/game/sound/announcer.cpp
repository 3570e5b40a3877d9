/*
 * Sends the announcer's lines through Say to a single voice source; WelcomeSound alone asks
 * StartScript first, and plays nothing in a brawl.
 */
#include "game/sound/announcer.h"

#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "game/fight/start_script.h"

namespace game {

RC_COMPONENT(Announcer) {
    // Both are used without a check, so neither is optional.
    RC_FIELDS(SS, voice);
    RC_FIELDS(WelcomeSound_Clip, WelcomeSound1_Clip, TKO_Sound_Clip, KO_Sound_Clip, Winner_By_Decission,
              Winner_By_Submission);
    RC_OPERATIONS(WelcomeSound, WelcomeSound1, TKOSound, KO_Sound, Winner_By_DecissionF, Winner_By_SubmissionF);
}

void Announcer::WelcomeSound() {
    if (!SS->isBrawling) Say(WelcomeSound_Clip);
}

void Announcer::Say(const Asset<AudioClip>& line) {
    voice->PlayOneShot(line);
}

}  // namespace game
