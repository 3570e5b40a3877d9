#pragma once

#include "game/core/game_component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

struct SoundBank;

/// The commentator, the analyst who answers him, and the fixed sounds of a bout. It decides nothing about the bout.
class Sounds : public GameComponent {
public:
    Handle<AudioSource> comSource;
    Handle<AudioSource> analyticSource;
    /// Plays the fixed sounds, each replacing the last.
    Handle<AudioSource> ownSource;
    /// Plays the bout's tunes, so that the music switch silences them and no blow or bell cuts one short.
    Handle<AudioSource> musicSource;

    Asset<SoundBank> comWelcomeSounds;
    Asset<SoundBank> comCornerSounds;
    Asset<SoundBank> comIntroSounds;
    Asset<SoundBank> comPunchSounds;
    Asset<SoundBank> comPunchBody;
    Asset<SoundBank> comPunchHook;
    Asset<SoundBank> comPunchUppercut;
    Asset<SoundBank> comBlockSounds;
    Asset<SoundBank> comSounds;
    Asset<SoundBank> criticalComSounds;
    Asset<SoundBank> comClinchSounds;
    Asset<SoundBank> KnockdownComSounds;
    Asset<SoundBank> GetUpFromKOComSounds;
    Asset<SoundBank> TryingGetUpFromKOComSounds;
    Asset<SoundBank> KOComSounds;
    Asset<SoundBank> comBetweenTheRoundsSounds;
    Asset<SoundBank> comNextRoundSounds;
    Asset<SoundBank> analiticSounds;
    Asset<SoundBank> analiticKOSounds;

    /// A clip that is not set is not played. The gym clears `StartingSound` and `NewRoundSound`.
    Asset<AudioClip> BoxingBellSound;
    Asset<AudioClip> CriticalHitSound;
    Asset<AudioClip> CompleteCriticalSound;
    Asset<AudioClip> StartingSound;
    Asset<AudioClip> StartingSoundMuayThai;
    Asset<AudioClip> RoundEndsTapping;
    Asset<AudioClip> NewRoundSound;
    Asset<AudioClip> MuayThaiBetweenTheRounds;
    Asset<AudioClip> BoxLogoSound;
    Asset<AudioClip> WinSound;
    /// Chooses the drum-led music for the start and the breaks.
    bool MuayThaiStartBool = false;

    /// Major lines cut off whatever the commentator is saying.
    void WelcomeComFunc() { Interrupt(*comSource, comWelcomeSounds); }
    void IntroComFunc() { Interrupt(*comSource, comIntroSounds); }
    void NextRoundComFunc() { Interrupt(*comSource, comNextRoundSounds); }
    void BetweenTheRoundsComFunc() { Interrupt(*comSource, comBetweenTheRoundsSounds); }
    void ComFunc() { Interrupt(*comSource, comSounds); }
    void ClinchComFunc() { Interrupt(*comSource, comClinchSounds); }
    void CriticalComFunc() { Interrupt(*comSource, criticalComSounds); }
    void KDComFunc() { Interrupt(*comSource, KnockdownComSounds); }
    void KOComFunc();
    void AnalyticKOComSound() { Interrupt(*analyticSource, analiticKOSounds); }

    /// Minor lines are dropped while the speaker is busy.
    void PunchComFunc();
    void SpecialComFunc() { Remark(*comSource, comPunchSounds); }
    void PunchBodyComFunc() { Remark(*comSource, comPunchBody); }
    void PunchHookComFunc() { Remark(*comSource, comPunchHook); }
    void PunchUppercutComFunc() { Remark(*comSource, comPunchUppercut); }
    void BlockComFunc() { Remark(*comSource, comBlockSounds); }
    void CornerComFunc() { Remark(*comSource, comCornerSounds); }
    void TryingToGetUpFromKOComFunc() { Remark(*comSource, TryingGetUpFromKOComSounds); }
    void GetUpFromKOComFunc() { Remark(*comSource, GetUpFromKOComSounds); }
    /// The one of those lines that fits a landed attack, if any does.
    void NameTheBlow(int attack);
    void TenSecondsComFunc();
    void AnalyticComSound() { Remark(*analyticSource, analiticSounds); }

    void BoxingBell2() { PlayFixed(BoxingBellSound); }
    void PlayCriticalSound() { PlayFixed(CriticalHitSound); }
    void CompleteCiritcalSoundFunc() { PlayFixed(CompleteCriticalSound); }
    void StartingSoundFunc() { PlayTune(MuayThaiStartBool ? StartingSoundMuayThai : StartingSound); }
    void RoundEndsTappingFunc();
    void MusicBetweenRounds2() { PlayTune(MuayThaiStartBool ? MuayThaiBetweenTheRounds : NewRoundSound); }
    void BoxLogoSoundPlay() { PlayFixed(BoxLogoSound); }
    void WinSoundFunc() { PlayTune(WinSound); }

    /// Silences the commentator for the rest of the bout.
    void DisableComSounds();

private:
    void Interrupt(AudioSource& speaker, const Asset<SoundBank>& lines);
    /// Tells whether the line was spoken.
    bool Remark(AudioSource& speaker, const Asset<SoundBank>& lines);
    void PlayFixed(const Asset<AudioClip>& clip);
    void PlayTune(const Asset<AudioClip>& clip);
    void OnFrame() override;
    /// Has the analyst answer from a second before the commentator's line ends until `latest` after.
    void QueueAnalysis(float latest, void (Sounds::*answer)());

    /// The venue's own music, which keeps quiet while a tune of the bout plays: two tunes in different keys and
    /// tempos at once are noise.
    Handle<AudioSource> venueMusic;
};

}  // namespace game
