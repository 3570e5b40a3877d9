/*
 * Runs the talk before a bout and the change to the press room. The player's and the opponent's
 * lines both pass through Speak, which aims and switches on the close shot, hands the voice to the
 * speaker's LipSync, plays a drawn clip with its subtitles and holds the button of the next turn.
 * Timers then undo the zoom and free the button independently of each other. StartPressSequence
 * ends the voice room behind a dark panel.
 */
#include "game/career/belt_press.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/events/belt_records.h"
#include "game/sound/sound_bank.h"

namespace game {
namespace {

/// The venue of every title bout.
constexpr const char* kTitleArena = "BigArenaBELT";
/// How long a turn's button waits after a line.
constexpr float kTurnSeconds = 3.0f;
constexpr float kFadeSeconds = 1.0f;
// Counted from the start of the fade, which takes one second, so the rooms are changed about a
// second after the screen is fully covered.
constexpr float kInTheDark = 2.0f;
/// The zoom-back of a line that has no clip.
constexpr float kSilentLineSeconds = 1.5f;
/// Speech at this loudness opens the mouth all the way.
constexpr float kLoudSpeech = 0.3f;
constexpr float kMouthWide = 70.0f;
/// How quickly the mouth follows the voice, per second.
constexpr float kMouthSpeed = 18.0f;
constexpr std::string_view kMouthShape = "Mouth Open";

// Flips the present state, so a second call puts the shot back as it was. A missing shot is
// skipped.
void Toggle(const Handle<Object>& shot) {
    if (shot) shot->SetActive(!shot->ActiveSelf());
}

}  // namespace

RC_COMPONENT(LipSync) {
    declare.AddedByCode();
    RC_OPTIONAL(voice, face);
    RC_OPERATIONS(Speak);
}

// The object and the component are both switched on, as OnFrame has to run for the mouth to move.
void LipSync::Speak(Handle<AudioSource> source) {
    voice = source;
    Owner().Show();
    SetEnabled(true);
}

void LipSync::OnFrame() {
    if (!face) return;
    // A level of 0.15 is half of 0.3 and asks for a weight of 35. A voice that is silent or has
    // stopped asks for 0, so the mouth closes by itself.
    const float loudness = voice && voice->IsPlaying() ? std::clamp(voice->Level() / kLoudSpeech, 0.0f, 1.0f) : 0.0f;
    // At 60 frames a second the mouth covers 0.3 of the way per frame. The limit of 1 keeps a
    // frame longer than 1/18 second from overshooting the target.
    const float step = std::min(1.0f, kMouthSpeed * static_cast<float>(Time().Delta()));
    open += (loudness * kMouthWide - open) * step;
    face->SetShapeWeight(kMouthShape, open);
}

RC_COMPONENT(BeltPressVoiceSystem) {
    RC_FIELDS(respectVoicesPlayer, neutralVoicesPlayer, trashVoicesPlayer, respectVoices, neutralVoices, trashVoices,
              player1Voice, player2Voice, switchToOpponentBtn, switchToPressSequenceBtn, waitIcon, fadePanel,
              voiceCamP1, voiceCamP2, voiceCam, pressCam, fightBtn, pressRoom);
    RC_OPTIONAL(beltGO, taunts, voiceRoom, subtitleText, subtitleGO);
    RC_OPERATIONS(SaySomething, SaySomethingAI, DelayVoice, StartPressSequence, FadingPanel, DEBUG_BeltFightMode);
}

// Starts covered and fades into the voice room. A title that is not found, or has no texture,
// leaves the belt's picture as the scene set it.
void BeltPressVoiceSystem::OnStart() {
    FadingPanel(false);
    if (!beltGO) return;
    const BeltFighters* title = FindBelt(BeltTable(Service<Resources>()), kTitleCategory(Stores()).Get());
    if (title && title->beltTexture) beltGO->picture = title->beltTexture;
}

// Without lines the shot still zooms for 1.5 seconds and the next button is still held, so a
// silent turn moves on like a spoken one.
void BeltPressVoiceSystem::Speak(bool player, const Asset<SoundBank>& lines) {
    const Handle<LipSync>& lips = player ? meshP1 : meshP2;
    const Handle<AudioSource>& voice = player ? player1Voice : player2Voice;
    const Handle<Object>& zoom = player ? voiceCamP1 : voiceCamP2;
    const Handle<Object>& head = player ? headP1 : headP2;
    if (head && zoom) zoom->Get<VirtualCamera>()->lookAt = head;
    if (lips) lips->Speak(voice);
    Toggle(zoom);
    float length = kSilentLineSeconds;
    if (lines) {
        const Asset<AudioClip> line = lines->Draw(Rng());
        voice->PlayClip(line);
        if (line) {
            length = line->Length();
            // Said without sound, it would be lost; the last line begun is the one on screen.
            if (subtitleText) {
                // The earlier routine would otherwise reach its Hide and close the panel in the
                // middle of the new line.
                showingWords.Cancel();
                showingWords = Run(ShowWords(SpokenWords(Service<Resources>(), *line), length));
            }
        }
    }
    // The handle is copied into the timer, which runs after this call has returned.
    After(length, [zoom] { Toggle(zoom); });
    Hold(player ? switchToOpponentBtn : switchToPressSequenceBtn);
}

// The words are taken by value, because the routine goes on after its caller has finished.
Routine BeltPressVoiceSystem::ShowWords(std::string words, float seconds) {
    subtitleText->SetText(std::move(words));
    subtitleGO->Show();
    co_await Seconds(seconds);
    subtitleGO->Hide();
}

// The wait is fixed and does not follow the clip: during a line of five seconds the button is free
// again after three.
void BeltPressVoiceSystem::Hold(const Handle<Button>& button) {
    After(0.0f, [this, button] {
        waitIcon->Show();
        button->SetInteractable(false);
    });
    After(kTurnSeconds, [this, button] {
        waitIcon->Hide();
        button->SetInteractable(true);
    });
}

// The tone must match exactly, capitals included.
void BeltPressVoiceSystem::SaySomething(std::string category) {
    const Asset<SoundBank>* lines = category == "KIND"      ? &respectVoicesPlayer
                                    : category == "NEUTRAL" ? &neutralVoicesPlayer
                                    : category == "TRASH"   ? &trashVoicesPlayer
                                                            : nullptr;
    Speak(true, lines ? *lines : nullptr);
}

// The choice is ignored; the opponent's own temper picks the bank. A coward or a missing opponent
// still takes his turn, without words.
void BeltPressVoiceSystem::SaySomethingAI(int /*choice*/) {
    using enum FighterStats::mentallity;
    const Asset<SoundBank>* lines = nullptr;
    if (player2) {
        switch (player2->MentalState) {
            case Kind: lines = &respectVoices; break;
            case Neutral: lines = &neutralVoices; break;
            case Aggressive: lines = &trashVoices; break;
            case Coward: break;
        }
    }
    Speak(false, lines ? *lines : nullptr);
}

// Holds the same button that a line of that speaker would.
void BeltPressVoiceSystem::DelayVoice(bool ai) {
    Hold(ai ? switchToPressSequenceBtn : switchToOpponentBtn);
}

// `fadeIn` refers to the panel, so true covers the screen. Uncovering starts from full opacity,
// while covering goes on from the present alpha.
void BeltPressVoiceSystem::FadingPanel(bool fadeIn) {
    fadePanel->Owner().Show();
    fadePanel->blocks = fadeIn;
    if (!fadeIn) fadePanel->alpha = 1.0f;
    fadePanel->FadeTo(fadeIn ? 1.0f : 0.0f, kFadeSeconds);
}

Routine BeltPressVoiceSystem::StartPressSequence() {
    FadingPanel(true);
    co_await Seconds(kInTheDark);
    switchToPressSequenceBtn->Owner().Hide();
    for (const Handle<Object>& control : voiceRoom) control->Hide();
    // A cancelled routine does not get to its own Hide, so the subtitle panel is put away by hand.
    showingWords.Cancel();
    if (subtitleGO) subtitleGO->Hide();
    FadingPanel(false);
    voiceCam->Hide();
    for (const Handle<Object>& shown : {pressRoom, pressCam, fightBtn}) shown->Show();
    // Comes last, when the press room and its camera are already showing.
    taunts();
}

// The mark stands until the career hub starts again, where BeltFightSystem deletes it.
void BeltPressVoiceSystem::DEBUG_BeltFightMode() {
    kTitleBout(Stores()).Set(1);
    kMap(Stores()).Set(kTitleArena);
}

}  // namespace game
