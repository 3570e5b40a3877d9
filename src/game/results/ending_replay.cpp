// The ending's replay of the knock-out.

#include "engine/animation/animator.h"
#include "game/fight/start_script.h"
#include "game/presentation/director.h"
#include "game/presentation/logo_wipe.h"
#include "game/presentation/replay_recorder.h"
#include "game/results/ending.h"

namespace game {
namespace {

constexpr float kReplaySpeed = 0.75f;
constexpr float kReenactmentTimeScale = 0.65f;
constexpr float kTakeSeconds = 2.5f;

}  // namespace

// ClearTheRing comes first because it hides the panel and stops any playback, which would undo the
// steps below. This scene sets no timer of its own; SkipRecording leads on from it.
void Ending::EndingPlayBack() {
    ClearTheRing();
    SkipGO->Hide();
    recordingPanel->Show();
    Driver().logoWipe->Play();
    Driver().SetCeremony(false);
    recordScript->StartPlayback(kReplaySpeed);
    ShowReplayCam(0);
}

// Wraps one step past either end: with 4 cameras, -1 gives 3 and 4 gives 0. The list must not be
// empty, since its count is the divisor.
void Ending::ShowReplayCam(int index) {
    replayCamCounter = (index + replayCams.Count()) % replayCams.Count();
    Driver().director->CutTo(*replayCams[replayCamCounter]);
}

void Ending::SwitchReplayRight() {
    ShowReplayCam(replayCamCounter + 1);
}

void Ending::SwitchReplayLeft() {
    ShowReplayCam(replayCamCounter - 1);
}

// Once Ending6 has cleared the ring the panel is hidden, and further calls do nothing.
void Ending::SkipRecording() {
    if (!recordingPanel->ActiveSelf()) return;
    Driver().logoWipe->Play();
    Advance(Ending6());
}

void Ending::Ending3() {
    if (WinnerPlayer && !closingSceneBegun && !finalSceneBegun) Advance(Reenact());
}

Routine Ending::Reenact() {
    for (const Handle<Object>& camera : reenactmentCams) {
        ClearTheRing();
        SkipGO->Show();
        replayDisclaimerText->Show();
        Time().SetScale(kReenactmentTimeScale);
        Driver().director->CutTo(*camera);
        Pose(Loser(), *KO_Looser_Transform, rig::kBase.idle);
        Pose(Winner(), *KO_Winner_Transform, rig::kBase.idle);
        Winner().SetAttack(LastPunchInt);
        co_await Seconds(kTakeSeconds);
    }
    co_await Ending6();
}

}  // namespace game
