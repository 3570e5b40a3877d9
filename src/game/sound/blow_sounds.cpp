/*
 * Turns the notices of a fight into blow sounds, grunts, cheers and commentary. OnWake registers
 * the listeners through Hear, which passes on only the notices of this component's side. Two
 * counters live across notices: the run of hard blows, which earns a cheer, and the landed blows
 * since the last remark, which pace the commentator.
 */
#include "game/sound/blow_sounds.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "game/combat/combat_records.h"
#include "game/core/notices.h"
#include "game/sound/sound_bank.h"
#include "game/sound/sounds.h"

namespace game {
namespace {

constexpr int kHardBlowsPerCheer = 4;
/// Every so many landed blows the commentator remarks on the fight, and halfway there he names the blow.
constexpr int kHitsPerRemark = 6;

/// Plays `clip` once on a source that others share, cutting off what it was playing.
void PlayOnce(AudioSource& source, Asset<AudioClip> clip) {
    // The source may have been left looping by another user, and the clip would then repeat.
    source.loop = false;
    source.PlayClip(std::move(clip));
}

}  // namespace

RC_COMPONENT(BlowSounds) {
    RC_FIELDS(side, ThisAudioSource, painSoundSource, commentary);
    RC_OPTIONAL(PunchSound, BlockSound, knockdownGrunts, KO_SOund, crowd, cheers, heartbeatSource, heartbeat);
}

// Callers name the notice type, as it cannot be deduced from the reaction. The reaction is
// captured by value because the listener outlives this call.
template <class Notice, class React>
void BlowSounds::Hear(React react) {
    Notices<Notice>::Of(GetWorld()).Listen(*this, [this, react](const Notice& notice) {
        if (notice.side == side) react(notice);
    });
}

void BlowSounds::OnWake() {
    using Outcome = BlowStruck::Outcome;
    Hear<BlowStruck>([this](const BlowStruck& blow) {
        // Only an unbroken run counts: the fourth hard blow cheers and restarts the count, while
        // any softer blow sets it to 0. Blocked blows count too, as the outcome is not looked at
        // here.
        hardBlows = blow.hard ? hardBlows + 1 : 0;
        if (hardBlows >= kHardBlowsPerCheer) {
            hardBlows = 0;
            Cheer();
        }
        if (blow.outcome == Outcome::AfterTheEnd)
            ThisAudioSource->PlayClip(KO_SOund);
        else
            Play(*ThisAudioSource, blow.outcome == Outcome::Blocked ? BlockSound : PunchSound);
    });
    Hear<BlowBlocked>([this](const BlowBlocked& blow) {
        // The first block passes without a remark.
        if (blow.blocksBefore > 0 && !blow.tutorial) commentary->BlockComFunc();
    });
    Hear<BlowLanded>([this](const BlowLanded& blow) {
        // Tutorial blows do not advance the count of landed blows either.
        if (!blow.tutorial) RemarkOnBlow(blow.attack, blow.over);
    });
    Hear<GroundBlowTaken>([this](const GroundBlowTaken& blow) {
        if (!blow.inStruggle) Play(*ThisAudioSource, blow.blocked ? BlockSound : PunchSound);
    });
    Hear<CutOpened>([this](const CutOpened&) { Cheer(); });
    Hear<KnockedDown>([this](const KnockedDown& fall) {
        // A tutorial fall loses only the commentary; the grunt is still played.
        if (!fall.tutorial) commentary->KDComFunc();
        Play(*painSoundSource, knockdownGrunts);
    });
    Hear<TriesToRise>([this](const TriesToRise&) { commentary->TryingToGetUpFromKOComFunc(); });
    Hear<HandsUp>([this](const HandsUp&) { commentary->GetUpFromKOComFunc(); });
    Hear<FightResumed>([this](const FightResumed&) { commentary->BoxingBell2(); });
    Hear<CriticalStarted>([this](const CriticalStarted&) {
        // The heartbeat source is optional, but the commentary below plays without it.
        if (heartbeatSource) PlayOnce(*heartbeatSource, heartbeat);
        commentary->CompleteCiritcalSoundFunc();
        commentary->CriticalComFunc();
    });
}

void BlowSounds::RemarkOnBlow(int attack, bool over) {
    // Counting from 0, the third blow is named, and the sixth brings a general remark and restarts
    // the count. Once the fight is over the count still moves, but nothing is said.
    if (++blowsSinceRemark >= kHitsPerRemark) {
        blowsSinceRemark = 0;
        if (!over) commentary->PunchComFunc();
    } else if (blowsSinceRemark == kHitsPerRemark / 2 && !over) {
        commentary->NameTheBlow(attack);
    }
}

void BlowSounds::Play(AudioSource& source, const Asset<SoundBank>& bank) {
    // An unset bank means silence, so the optional banks need no check by the callers.
    if (bank) source.PlayClip(bank->Draw(Service<Audio>().Rng()));
}

void BlowSounds::Cheer() {
    if (crowd && !cheers.empty()) PlayOnce(*crowd, Rng().Pick(cheers));
}

}  // namespace game
