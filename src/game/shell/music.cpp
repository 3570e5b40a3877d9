/*
 * Keeps the menu music going across scene changes and applies the stored music and sound options.
 * The music is a kept object that is found again by its name, so no pointer to it has to be passed
 * on. A separate manager, one per world, counts visits to the career scene and decides whether
 * that scene's music is muted.
 */
#include "game/shell/music.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "game/shell/shell_records.h"

namespace game {
namespace {

struct SoundManagerSlot {
    Handle<MainSoundManagerSystem> instance;
};

}  // namespace

Handle<AudioSource> MenuMusic(World& world) {
    // This is the name of a copy made from the template "LoopSound". Under another template name
    // the music would not be found, and each scene that wants it would start one more copy.
    const Handle<Object> music = world.Scene().Child("LoopSound(Clone)");
    return music ? music->Get<AudioSource>() : nullptr;
}

void MusicBetweenScenes::OnWake() {
    Handle<AudioSource> music = MenuMusic(GetWorld());
    if (!MusicLoopSceneBool) {
        if (music) music->Owner().Destroy();
        return;
    }
    if (!music && InstantiateGO) {
        Object& copy = GetWorld().Instantiate(InstantiateGO);
        copy.Keep();
        music = copy.Get<AudioSource>();
    }
    // Comes last so that a copy made just now is muted as well when the option is off.
    ApplyMusicOption(GetWorld(), kMusicOption(Stores()).Get());
}

void ApplySoundOption(World& world, Audible sound) {
    if (IsKnownChoice(sound, Audible::On, Audible::Off))
        world.Service<Audio>().SetListenerVolume(sound == Audible::On ? 1.0f : 0.0f);
}

void ApplyMusicOption(World& world, Audible music) {
    if (!IsKnownChoice(music, Audible::On, Audible::Off)) return;
    const bool off = music == Audible::Off;
    world.Service<Audio>().Mixer().SetFloat("MusicVolume", off ? 0.0f : 1.0f);
    if (const Handle<AudioSource> loop = MenuMusic(world)) loop->mute = off;
}

void Sound_ON_OFF::OnWake() {
    ApplySoundOption(GetWorld(), kSoundOption(Stores()).Get());
}

Handle<MainSoundManagerSystem> MainSoundManagerSystem::Instance(World& world) {
    return world.Service<SoundManagerSlot>().instance;
}

void MainSoundManagerSystem::OnWake() {
    // A scene that is entered again brings its own manager. The first one holds the count, so the
    // newcomer removes itself.
    if (Instance(GetWorld())) return Owner().Destroy();
    Service<SoundManagerSlot>().instance = this;
    Owner().Keep();
}

void MainSoundManagerSystem::OnSceneLoaded() {
    constexpr int kVisitsPerPlay = 5;
    if (GetWorld().SceneName() != kCareerScene || Instance(GetWorld()).Get() != this) return;
    // Reading the flag also lowers it. The count restarts at 0 without being raised, so the music
    // plays on this visit and on the next.
    if (std::exchange(newStage, false)) {
        muted = false;
        careerSceneLoadedTimes = 0;
    } else {
        careerSceneLoadedTimes %= kVisitsPerPlay;
        // From 0, the visit is heard and the count becomes 1; at 1 to 4 the visits are muted. The
        // count of 5 then wraps to 0, and the music is heard again.
        muted = careerSceneLoadedTimes++ > 0;
    }
}

RC_COMPONENT(MusicBetweenScenes) {
    RC_FIELDS(MusicLoopSceneBool);
    RC_OPTIONAL(InstantiateGO);
}

RC_COMPONENT(Sound_ON_OFF) {}

RC_COMPONENT(MainSoundManagerSystem) {
    RC_FIELDS(newStage);
    RC_OPERATIONS(StageMusicMuted);
}

}  // namespace game
