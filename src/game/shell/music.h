#pragma once

#include "game/core/game_component.h"
#include "game/shell/options.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The menu music that plays on from scene to scene; empty while there is none.
Handle<AudioSource> MenuMusic(World& world);

/// Starts the menu music unless it is playing already, or stops it.
class MusicBetweenScenes : public GameComponent {
public:
    bool MusicLoopSceneBool = true;
    /// A template named "LoopSound".
    Handle<Object> InstantiateGO;

private:
    void OnWake() override;
};

/// Applies the sound option as its scene begins.
class Sound_ON_OFF : public GameComponent {
private:
    void OnWake() override;
};

/// Silences the whole game, or lets it be heard.
void ApplySoundOption(World& world, Audible sound);
/// Silences every tune, the menu's and those of the bout, or lets them be heard.
void ApplyMusicOption(World& world, Audible music);

/// Outlives its scene, to let the career map's music play on one visit in five.
class MainSoundManagerSystem : public GameComponent {
public:
    /// Empty until a scene with one has been loaded.
    static Handle<MainSoundManagerSystem> Instance(World& world);

    /// Raised by the career map when it has reached a stage with other music.
    bool newStage = false;

    /// Whether the career map's music keeps quiet on this visit.
    bool StageMusicMuted() const { return muted; }

private:
    void OnWake() override;
    void OnSceneLoaded() override;
    void OnPause(bool) override { careerSceneLoadedTimes = 0; }

    int careerSceneLoadedTimes = 0;
    bool muted = false;
};

}  // namespace game
