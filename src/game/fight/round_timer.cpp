/*
 * Counts the round down in game time, ends it and either hands over to the next round or calls the
 * judges. OnFrame takes time off the seconds and borrows a minute when they run out; once no
 * minute is left to borrow, EndRound disables the component, which stops the countdown. ResetTimer
 * has to refill the clock before it is enabled again, since the minutes stand at -1 by then.
 */
#include "game/fight/round_timer.h"

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/combat/ai_combat.h"
#include "game/fight/round_points.h"
#include "game/fight/round_rules.h"
#include "game/fight/start_script.h"
#include "game/sound/sounds.h"

namespace game {
namespace {

/// A minute is over when its seconds would be written as 0.
constexpr float kMinuteEnd = 0.49f;
constexpr float kWarningSeconds = 10.0f;
constexpr float kRoundRate = 2.0f;

}  // namespace

RC_COMPONENT(RoundTimer) {
    RC_FIELDS(bout, RoundTimerText, RoundsText, clockFace, judges, SpeedTime, TimeInt, timer, RoundsInt1);
    RC_OPERATIONS(ResetTimer);
    RC_OPERATIONS(SlowDownClinch);
}

void RoundTimer::OnEnable() {
    clockFace->Show();
}

void RoundTimer::OnDisable() {
    if (clockFace) clockFace->Hide();
}

void RoundTimer::OnFrame() {
    timer -= Time().Delta() * SpeedTime * slowdownspeed;
    RoundTimerText->SetText(ClockText(TimeInt, timer));

    const bool lastSeconds = TimeInt == 0 && timer < kWarningSeconds;
    bout->AI_CombatScript->NotCloseToTheEndOfTheRound = lastSeconds;
    if (timer < kMinuteEnd) {
        timer = 60.0f;
        if (--TimeInt < 0) EndRound();
    } else if (lastSeconds && !std::exchange(PlaySoundOnce, true)) {
        // The last seconds run one for one, until EndRound restores kRoundRate and rearms the
        // tapping.
        SpeedTime = 1.0f;
        bout->StartScriptS->sounds->RoundEndsTappingFunc();
    }
}

void RoundTimer::EndRound() {
    SetEnabled(false);
    slowdownspeed = 1.0f;
    SpeedTime = kRoundRate;
    PlaySoundOnce = false;
    if (++RoundsInt1 > kRoundsPerBout) {
        judges->WinPoints();
        return;
    }
    RoundsText->SetText(std::to_string(RoundsInt1));
    bout->StartScriptS->NextRound();
}

void RoundTimer::ResetTimer() {
    // Zero seconds make the next frame borrow: were kRoundMinutes 3, TimeInt would drop to 2 and
    // the timer start at 60.
    timer = 0.0f;
    TimeInt = kRoundMinutes;
    RoundTimerText->SetText(ClockText(TimeInt, timer));
}

void RoundTimer::SlowDownClinch() {
    // Without a factor from ClinchClockFactor, the current one stays in force.
    slowdownspeed = ClinchClockFactor(TimeInt, timer).value_or(slowdownspeed);
}

}  // namespace game
