/*
 * Runs the count over a fallen fighter as a timed routine and sets the ring for it. StartCountDown
 * launches the routine, which tells each call as a notice and checks at each whether the fighter
 * rises. SetStage and ClearStage move the fighter and the referee into place and back.
 * PlayerLayDownBool tells all of them who is down, so it must be set beforehand and stay unchanged
 * until the stage is cleared.
 */
#include "game/combat/count_down.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/combat_records.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/health_script.h"
#include "game/fight/start_script.h"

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
    RC_FIELDS(bout, KO_POS, ref_KO_POS, GettingUPInt, PlayerLayDownBool, GettingUPStop);
    RC_OPERATIONS(StartCountDown, SetRefEndKO);
}

void CountDown::SetStage(Boxer& fallen) {
    StartScript& driver = *bout->StartScriptS;
    if (!fallen.health.TutorialBool) {
        fallen.PlaceAt(*KO_POS);
        // A kinematic body is not moved by forces or collisions, so the fighter stays where it was
        // laid until ClearStage frees it.
        fallen.body.isKinematic = true;
        driver.Ref_AI->Hide();
        driver.Ref->Show();
        driver.Ref->SetPosition(ref_KO_POS->Position());
        driver.Ref->SetRotation(ref_KO_POS->Rotation());
        Animator& referee = *driver.Ref->GetInChildren<Animator>();
        referee.SetController(driver.refCounting);
        referee.SetBool("Count", true);
    }
    Tell(CountStaged{.side = FallenSide()});
}

void CountDown::ClearStage(Boxer& fallen) {
    StartScript& driver = *bout->StartScriptS;
    Owner().Hide();
    if (!fallen.health.TutorialBool) {
        driver.Ref->Hide();
        driver.PlaceFightReferee();
    }
    fallen.FreeBody();
    driver.PlayersOnStartPos();
    Tell(CountStaged{.side = FallenSide(), .cleared = true});
}

void CountDown::StartCountDown() {
    // Cancelling first makes a second call restart the count instead of running two at once.
    CancelRoutines();
    Owner().Show();
    Run(StartCounting());
}

// Call n comes 1.15 + (n - 1) seconds after the start: nine at 9.15 and ten at 10.15, with the
// "out" at 11.25. GettingUPStop must be false at the start, since a value left true would raise
// the human at two.
Routine CountDown::StartCounting() {
    HealthScript& fallen = (PlayerLayDownBool ? bout->Human() : bout->Computer()).health;
    const int side = FallenSide();
    Tell(CountStarted{.side = side});
    co_await Seconds(kLeadIn);

    bool rising = false;
    for (int count = 1; count <= kTooLate; ++count) {
        Tell(CountCalled{.side = side, .call = count});
        // The human's success is noticed only at the next call: a bar filled just after three
        // raises the fighter at four, and one filled before two waits for two.
        const bool humanRises = GettingUPStop && count >= kHumanFirstChance && count < kTooLate;
        // The computer's count is compared for equality, so kNeverGetsUp (11) never matches. The
        // check on rising keeps GetUpGround to a single call, while the numbers go on to nine.
        if (!rising && (PlayerLayDownBool ? humanRises : count == GettingUPInt)) {
            rising = GettingUPStop = true;
            fallen.GetUpGround();
        }
        // Ends the struggle at nine, so that later taps cannot fill the bar of a fighter who is
        // already out.
        if (count == kTooLate && !rising) bout->cornerMinigameS->ResetMiniBarAll();
        co_await Seconds(kSecondsPerCount);
    }
    if (rising) {
        Tell(CountEnded{.side = side});
        co_return;
    }
    Tell(CountCalled{.side = side, .call = kLastCount});
    co_await Seconds(kSecondsPerCount + kPauseBeforeOut);
    Tell(CountEnded{.side = side, .out = true});
    fallen.LayDownGround();
}

int CountDown::FallenSide() const {
    return PlayerLayDownBool ? 1 : 2;
}

void CountDown::CallHandsUp() {
    bout->StartScriptS->Ref->GetInChildren<Animator>()->SetBool("Count", false);
    // Stops the routine wherever it stands, so neither further calls nor its CountEnded follow.
    CancelRoutines();
}

void CountDown::CallOut() {
    constexpr float kOutShownSeconds = 2.5f;
    SetRefEndKO();
    Tell(OutCalled{.side = FallenSide()});
    After(kOutShownSeconds, [this] { Owner().Hide(); });
}

void CountDown::SetRefEndKO() {
    bout->StartScriptS->Ref->GetInChildren<Animator>()->SetBool("End", true);
}

}  // namespace game
