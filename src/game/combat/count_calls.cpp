/*
 * Turns the notices of a referee's count into text and sound. The handlers registered on waking do
 * all the work: numbers and "OUT" appear through ShowText, while the "hands up" and "out" clips go
 * through Say. The number voices share one source with those clips, and the beep has a source of
 * its own.
 */
#include "game/combat/count_calls.h"

#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/ui/effects.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/combat/combat_records.h"
#include "game/core/notices.h"

namespace game {

RC_COMPONENT(CountCalls) {
    RC_FIELDS(CountDownText, AudioS, BackGroundBeep, numbers);
    RC_OPTIONAL(HandsUp, Out);
}

void CountCalls::OnWake() {
    World& world = GetWorld();
    Notices<CountStarted>::Of(world).Listen(*this, [this](const CountStarted&) { ShowText(""); });
    Notices<CountCalled>::Of(world).Listen(*this, [this](const CountCalled& count) {
        if (count.call == 1) BackGroundBeep->Play();
        ShowText(std::to_string(count.call));
        // Calls count from one and clips from zero, so call 3 plays numbers[2]. A call without a
        // clip still shows its text.
        if (numbers.HasIndex(count.call - 1)) AudioS->PlayOneShot(numbers[count.call - 1]);
    });
    Notices<CountEnded>::Of(world).Listen(*this,
                                          [this](const CountEnded& count) { ShowText(count.out ? Tr("OUT") : ""); });
    Notices<game::HandsUp>::Of(world).Listen(*this, [this](const game::HandsUp&) {
        ShowText("");
        Say(HandsUp);
    });
    Notices<OutCalled>::Of(world).Listen(*this, [this](const OutCalled&) { Say(Out); });
}

void CountCalls::ShowText(std::string text) const {
    CountDownText->Owner().Hide();
    if (text.empty()) return;
    CountDownText->SetText(std::move(text));
    // Showing it anew replays its entry.
    CountDownText->Owner().Show();
}

void CountCalls::Say(const Asset<AudioClip>& clip) const {
    // Stopping first keeps a number that is still being spoken from running into the clip.
    AudioS->Stop();
    AudioS->PlayClip(clip);
}

}  // namespace game
