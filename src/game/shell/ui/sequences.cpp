/*
 * Runs three kinds of timed sequence. UI_Sequence loads its frames on waking, BlizzardFunc rewinds
 * them, and OnFrame steps them and decides what happens at the end. BaseSquence and
 * CountdownTextAnimation instead run as routines that sleep between steps and finish by removing
 * or hiding an object.
 */
#include "game/shell/ui/sequences.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/util/render_extensions.h"

namespace game {

void UI_Sequence::OnWake() {
    // The frames have to be loaded before BlizzardFunc can start the run below.
    if (!DontLoadResources) TextureExtensions::LoadFlipBook(Service<Resources>(), SequenceFolder, Sprite_List);
    if (SequenceOnStart) BlizzardFunc();
}

void UI_Sequence::BlizzardFunc() {
    Owner().Show();
    run.Restart();
    // With SequenceOnStart set, later calls are silent too, not just the one made on waking.
    if (!SequenceOnStart) PlayLightingBoltSound();
    SetEnabled(true);
    if (const Handle<Animator> animator = Owner().Get<Animator>()) animator->SetTrigger("Clicked");
}

void UI_Sequence::PlayLightingBoltSound() {
    if (const Handle<AudioSource> source = Owner().Get<AudioSource>()) source->PlayClip(LightningBoltSound);
}

void UI_Sequence::OnFrame() {
    constexpr float kFrameSeconds = 0.045f, kListedFrameSeconds = 0.1f;
    if (run.Step(Time().Delta(), DontLoadResources ? kListedFrameSeconds : kFrameSeconds, Sprite_List,
                 &*Owner().Get<Image>()))
        return;
    // Reached once Step returns false. Looping takes precedence, so Do_Not_Disable_It matters only
    // when LoopBool is clear.
    if (LoopBool)
        run.Restart();
    else if (!Do_Not_Disable_It)
        Owner().Hide();
}

Routine BaseSquence::StartSequenz() {
    constexpr float kFrameSeconds = 0.05f;
    for (int i = 0; i < Sequenz.Count(); ++i) {
        // The wait comes before each picture: the first appears after 0.05 seconds, and ten take
        // half a second.
        co_await Seconds(kFrameSeconds);
        SquenceMaterial->albedo = Sequenz[i];
    }
    destroy ? Owner().Destroy() : Owner().Hide();
}

void CountdownTextAnimation::OnStart() {
    currentCounter = startCountFrom;
    Run(StartCounter(1));
}

Routine CountdownTextAnimation::StartCounter(int waitTime) {
    // Leaves the text visible and unchanged, since the hiding at the end is skipped as well.
    if (countUpwards) co_return;
    co_await Seconds(waitTime);
    // From 3 to 0 with a wait of 1, this writes 2, 1 and 0 after one, two and three seconds, and
    // the text is hidden after four. The starting number is never written, so the text has to show
    // it already.
    while (currentCounter > countTo) {
        counterText->SetText(std::to_string(--currentCounter));
        if (const Handle<Animator> animator = counterText->Owner().Get<Animator>()) animator->SetTrigger("Count");
        co_await Seconds(waitTime);
    }
    counterText->Owner().Hide();
}

RC_COMPONENT(UI_Sequence) {
    RC_FIELDS(SequenceFolder, SequenceOnStart, LoopBool, Do_Not_Disable_It, DontLoadResources, Sprite_List);
    RC_OPTIONAL(LightningBoltSound);
    RC_OPERATIONS(BlizzardFunc, PlayLightingBoltSound);
}

RC_COMPONENT(BaseSquence) {
    // No screen of the game flips a material through pictures: the flashes of the menus are UI_Sequence's.
    declare.HasNoEffect();
    RC_FIELDS(SquenceMaterial, Sequenz, destroy);
    RC_OPERATIONS(StartSequenz);
}

RC_COMPONENT(CountdownTextAnimation) {
    // The counts that screens show are their own: the bout's clock, the timed slots and the energy refill.
    declare.HasNoEffect();
    RC_FIELDS(startCountFrom, countTo, countUpwards, counterText);
    RC_OPERATIONS(StartCounter);
}

}  // namespace game
