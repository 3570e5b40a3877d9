/*
 * Turns animation events and a trigger contact into sounds. Attack voices are drawn from a bank
 * with the audio service's random source, while the other operations hand one fixed clip to a
 * source. Nothing here remembers what it played; the bank does that for the voices.
 */
#include "game/sound/event_sounds.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "game/shell/play_single_audio.h"
#include "game/sound/sound_bank.h"

namespace game {

RC_COMPONENT(MovesHuhSounds) {
    RC_FIELDS(huhSounds, AS);
    RC_OPERATIONS(AttackFunction);
}

RC_COMPONENT(CageHitSound) {}

RC_COMPONENT(TriggerSounds) {
    RC_FIELDS(AhSound, AudioSourceThis);
    RC_OPERATIONS(PlayAhSound2);
}

RC_COMPONENT(gloveGreetSound) {
    RC_FIELDS(GloveGreetSound, ThisAudioSource);
    RC_OPERATIONS(PlayGreetGloveGround);
}

void MovesHuhSounds::AttackFunction(int /*attack*/) {
    AS->PlayClip(huhSounds->Draw(Service<Audio>().Rng()));
}

void CageHitSound::OnTriggerEnter(Object& other) {
    if (other.tag != "BodyP1" && other.tag != "BodyP2") return;
    // A fighter bouncing on the ropes touches them again and again; restarting the creak each time makes it stutter.
    const Handle<AudioSource> creak = Owner().Get<AudioSource>();
    // An object with no AudioSource of its own counts as silent, so every contact by a fighter's
    // body asks for the sound.
    if (!creak || !creak->IsPlaying()) Owner().Get<PlaySingleAudio>()->SucessSound();
}

void TriggerSounds::PlayAhSound2() {
    AudioSourceThis->PlayOneShot(AhSound);
}

void gloveGreetSound::PlayGreetGloveGround() {
    ThisAudioSource->PlayClip(GloveGreetSound);
}

}  // namespace game
