#include "game/combat/count_down.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/effects.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/health_script.h"
#include "game/fight/start_script.h"
#include "game/presentation/camera_script.h"
#include "game/presentation/director.h"
#include "game/presentation/logo_wipe.h"

namespace game {
namespace {

constexpr float kLeadIn = 1.15f;
constexpr float kSecondsPerCount = 1.0f;
constexpr float kPauseBeforeOut = 0.1f;
constexpr int kHumanFirstChance = 2;
/// Whoever is not rising when this is called is out.
constexpr int kTooLate = 9;
constexpr int kLastCount = 10;

}  // namespace

RC_COMPONENT(CountDown) {
    RC_FIELDS(bout, CountDownText, AudioS, BackGroundBeep, numbers, KO_POS, ref_KO_POS, GettingUpCamGO, UI_Elements);
    RC_FIELDS(GettingUPInt);
    RC_FIELDS(PlayerLayDownBool, GettingUPStop);
    RC_OPTIONAL(HandsUp, Out);
    RC_OPERATIONS(StartCountDown, SetRefEndKO);
}

void CountDown::ShowFightUi(bool shown) const {
    for (const Handle<Object>& element : UI_Elements) element->SetActive(shown);
}

void CountDown::SetStage(Boxer& fallen) {
    StartScript& driver = *bout->StartScriptS;
    driver.logoWipe->Play();
    if (!fallen.health.TutorialBool) {
        fallen.PlaceAt(*KO_POS);
        fallen.body.isKinematic = true;
        driver.Ref_AI->Hide();
        driver.Ref->Show();
        PlaceAt(*driver.Ref, *ref_KO_POS);
        Animator& referee = *driver.Ref->GetInChildren<Animator>();
        referee.SetController(driver.refCounting);
        referee.SetBool("Count", true);
    }
    driver.director->CutTo(GettingUpCamGO->Owner());
    GettingUpCamGO->InstantRotation(PlayerLayDownBool);
}

void CountDown::ClearStage(Boxer& fallen) {
    StartScript& driver = *bout->StartScriptS;
    Owner().Hide();
    driver.logoWipe->Play();
    if (!fallen.health.TutorialBool) {
        driver.Ref->Hide();
        driver.PlaceFightReferee();
    }
    fallen.FreeBody();
    driver.PlayersOnStartPos();
    driver.director->CutTo(*driver.MainCamera);
}

void CountDown::StartCountDown() {
    CancelRoutines();
    Owner().Show();
    Run(StartCounting());
}

Routine CountDown::StartCounting() {
    HealthScript& fallen = (PlayerLayDownBool ? bout->Human() : bout->Computer()).health;
    ShowText("");
    co_await Seconds(kLeadIn);
    BackGroundBeep->Play();

    bool rising = false;
    for (int count = 1; count <= kTooLate; ++count) {
        Call(count);
        const bool humanRises = GettingUPStop && count >= kHumanFirstChance && count < kTooLate;
        if (!rising && (PlayerLayDownBool ? humanRises : count == GettingUPInt)) {
            rising = GettingUPStop = true;
            fallen.GetUpGround();
        }
        if (count == kTooLate && !rising) bout->cornerMinigameS->ResetMiniBarAll();
        co_await Seconds(kSecondsPerCount);
    }
    if (rising) {
        ShowText("");
        co_return;
    }
    Call(kLastCount);
    co_await Seconds(kSecondsPerCount + kPauseBeforeOut);
    ShowText(Tr("OUT"));
    fallen.LayDownGround();
}

void CountDown::Call(int count) {
    ShowText(std::to_string(count));
    if (numbers.HasIndex(count - 1)) AudioS->PlayOneShot(numbers[count - 1]);
}

void CountDown::ShowText(std::string text) {
    CountDownText->Owner().Hide();
    if (text.empty()) return;
    CountDownText->SetText(std::move(text));
    // Showing it anew replays its entry.
    CountDownText->Owner().Show();
}

void CountDown::CallHandsUp() {
    bout->StartScriptS->Ref->GetInChildren<Animator>()->SetBool("Count", false);
    CancelRoutines();
    ShowText("");
    AudioS->Stop();
    AudioS->PlayClip(HandsUp);
}

void CountDown::CallOut() {
    constexpr float kOutShownSeconds = 2.5f;
    SetRefEndKO();
    AudioS->Stop();
    AudioS->PlayClip(Out);
    After(kOutShownSeconds, [this] { Owner().Hide(); });
}

void CountDown::SetRefEndKO() {
    bout->StartScriptS->Ref->GetInChildren<Animator>()->SetBool("End", true);
}

}  // namespace game
