/*
 * Speaks for the commentator and the analyst and plays the bout's fixed sounds and tunes. Lines go
 * through Interrupt, which cuts the speaker off, or through Remark, which gives way to a line
 * already playing. A punch or knockout line may queue the analyst's answer, timed from the clip
 * then on the commentator's source. Tunes have their own source, and while it plays the venue's
 * music is muted frame by frame.
 */
#include "game/sound/sounds.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "game/combat/attack_table.h"
#include "game/sound/sound_bank.h"

namespace game {
namespace {

/// When the analyst comes in, in seconds from the end of the commentator's line.
constexpr float kEarliestAnalysis = -1.0f;
// Below zero, so the answer to a punch is timed to overlap the end of the line; the knockout's
// limit is above zero and allows a short pause instead.
constexpr float kLatestPunchAnalysis = -0.3f;
constexpr float kLatestKnockOutAnalysis = 0.2f;

}  // namespace

RC_COMPONENT(Sounds) {
    RC_FIELDS(comSource, analyticSource, ownSource, musicSource, MuayThaiStartBool);
    RC_FIELDS(comWelcomeSounds, comCornerSounds, comIntroSounds, comPunchSounds, comPunchBody, comPunchHook,
              comPunchUppercut, comBlockSounds, comSounds, criticalComSounds, comClinchSounds, KnockdownComSounds,
              GetUpFromKOComSounds, TryingGetUpFromKOComSounds, KOComSounds, comBetweenTheRoundsSounds,
              comNextRoundSounds, analiticSounds, analiticKOSounds);
    RC_OPTIONAL(BoxingBellSound, CriticalHitSound, CompleteCriticalSound, StartingSound, StartingSoundMuayThai,
                RoundEndsTapping, NewRoundSound, MuayThaiBetweenTheRounds, BoxLogoSound, WinSound);
    RC_OPERATIONS(WelcomeComFunc, IntroComFunc, NextRoundComFunc, BetweenTheRoundsComFunc, ComFunc, ClinchComFunc,
                  CriticalComFunc, KDComFunc, KOComFunc, AnalyticKOComSound, PunchComFunc, SpecialComFunc,
                  PunchBodyComFunc, PunchHookComFunc, PunchUppercutComFunc, BlockComFunc, CornerComFunc,
                  TryingToGetUpFromKOComFunc, GetUpFromKOComFunc, TenSecondsComFunc, AnalyticComSound);
    RC_OPERATIONS(BoxingBell2, PlayCriticalSound, CompleteCiritcalSoundFunc, StartingSoundFunc, RoundEndsTappingFunc,
                  MusicBetweenRounds2, BoxLogoSoundPlay, WinSoundFunc, DisableComSounds);
}

// The line must start first, because QueueAnalysis reads the length of the clip that is playing.
void Sounds::KOComFunc() {
    Interrupt(*comSource, KOComSounds);
    QueueAnalysis(kLatestKnockOutAnalysis, &Sounds::AnalyticKOComSound);
}

void Sounds::PunchComFunc() {
    if (Remark(*comSource, comPunchSounds)) QueueAnalysis(kLatestPunchAnalysis, &Sounds::AnalyticComSound);
}

// The tests run in order, so a hard blow gets the general punch line even if it also counts as a
// body or head blow. Among head blows, 5 % 3 is 2, a hook, and 6 % 3 is 0, an uppercut; a
// remainder of 1, a jab, gets no line.
void Sounds::NameTheBlow(int attack) {
    // Each hand's head blows are numbered jab, hook, uppercut.
    constexpr int kBlowsPerHand = 3;
    if (IsHardBlow(attack))
        SpecialComFunc();
    else if (IsBodyBlow(attack))
        PunchBodyComFunc();
    else if (IsHeadBlow(attack) && attack % kBlowsPerHand == 2)
        PunchHookComFunc();
    else if (IsHeadBlow(attack) && attack % kBlowsPerHand == 0)
        PunchUppercutComFunc();
}

void Sounds::TenSecondsComFunc() {
    if (!comSource->IsPlaying()) comSource->PlayClip(RoundEndsTapping);
}

// Waits for the commentator to be quiet but plays on the component's own source, where it replaces
// any fixed sound still going.
void Sounds::RoundEndsTappingFunc() {
    if (!comSource->IsPlaying()) PlayFixed(RoundEndsTapping);
}

void Sounds::DisableComSounds() {
    comSource->Owner().Hide();
}

void Sounds::Interrupt(AudioSource& speaker, const Asset<SoundBank>& lines) {
    speaker.PlayClip(lines->Draw(Service<Audio>().Rng()));
}

bool Sounds::Remark(AudioSource& speaker, const Asset<SoundBank>& lines) {
    if (speaker.IsPlaying()) return false;
    Interrupt(speaker, lines);
    return true;
}

void Sounds::PlayFixed(const Asset<AudioClip>& clip) {
    if (clip) ownSource->PlayClip(clip);
}

void Sounds::PlayTune(const Asset<AudioClip>& clip) {
    if (!clip) return;
    musicSource->PlayClip(clip);
    if (const Handle<Object> venue = GetWorld().Scene().Find("ARENA MUSIC")) venueMusic = venue->Get<AudioSource>();
}

void Sounds::OnFrame() {
    if (venueMusic) venueMusic->mute = musicSource->IsPlaying();
}

// Does nothing if the commentator is silent. For a line of 3 seconds and a latest of -0.3, the
// answer comes 2.0 to 2.7 seconds from now. A line shorter than a second could give a negative
// wait, which becomes zero.
void Sounds::QueueAnalysis(float latest, void (Sounds::*answer)()) {
    if (!comSource->IsPlaying()) return;
    const float wait = comSource->clip->Length() + Service<Audio>().Rng().Real(kEarliestAnalysis, latest);
    After(std::max(0.0f, wait), [this, answer] { (this->*answer)(); });
}

}  // namespace game
