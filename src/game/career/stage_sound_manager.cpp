/*
 * Switches between the career page's music and the menu music. OnStart decides whether this visit
 * may be heard, while WelcomeTo overrides that decision, and both set the mute before they start
 * the clip.
 */
#include "game/career/stage_sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "game/career/career_pages.h"
#include "game/career/career_records.h"
#include "game/shell/music.h"

namespace game {

RC_COMPONENT(StageSoundManager) {
    RC_FIELDS(currentStageAudio);
    RC_OPERATIONS(Mute);
}

void StageSoundManager::OnStart() {
    // WelcomeTo may have run first, and the rules below could mute its music again.
    if (reachedNewPage) return;
    const Handle<MainSoundManagerSystem> manager = MainSoundManagerSystem::Instance(GetWorld());
    const bool welcomed = kWelcomePackReceived(Stores()).Exists() && kCareerExplained(Stores()).Exists();
    Mute(!welcomed || (manager && manager->StageMusicMuted()));
    Play(CareerFile(Stores()).RoadMapStage().Get());
}

void StageSoundManager::Mute(bool mute) {
    // The music option silences the stage clip only; the menu music below follows the argument
    // alone.
    currentStageAudio->mute = mute || kMusicOption(Stores()).Get() == Audible::Off;
    const Handle<AudioSource> menuMusic = MenuMusic(GetWorld());
    if (!menuMusic) return;
    if (mute)
        menuMusic->Resume();
    else
        menuMusic->Pause();
}

void StageSoundManager::WelcomeTo(int page) {
    reachedNewPage = true;
    Mute(false);
    Play(page);
}

void StageSoundManager::Play(int page) {
    Resources& resources = Service<Resources>();
    // The clip starts even when muted, so a later Mute(false) needs no new call to Play.
    currentStageAudio->PlayClip(resources.Load<AudioClip>(CareerPages(resources).Clamped(page).music));
}

}  // namespace game
