/*
 * Trades picture quality against frame rate: at intervals it measures the rate, asks the governor
 * for a verdict and moves along a numbered row of stages, each giving a render scale and a shadow
 * choice. The manager draws nothing itself but hands both values to the options screen, through
 * calls that leave the stored choices alone. That screen reports back when its options change,
 * which is how the automatic mode is switched during play. A separate readout averages the frame
 * rate and shows it in a colour, independently of the stages.
 */
#include "game/shell/dynamic_performance_manager.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "engine/ui/text.h"
#include "game/shell/ai_options.h"
#include "game/shell/signal_colors.h"

namespace game {
namespace {

constexpr float kCheckSeconds = 5.0f;
constexpr float kSecondsBeforeLearning = 60.0f;
constexpr int kResetStage = 10;

// An icon that is already showing is left to its first timer: a second one-second flash asked for
// at 0.8 s does not extend it, and it still hides at 1.0 s.
void Flash(Component& timer, Handle<Object> icon, float seconds) {
    if (icon->ActiveSelf()) return;
    icon->Show();
    timer.After(seconds, [icon] { icon->Hide(); });
}

}  // namespace

void DynamicPerformanceManager::OnWake() {
    isPaused = autoPerformance = kAutoPerformanceOption(Stores()).Get() == Switch::On;
    autoPerformanceSetupPanel->SetActive(isPaused);
    // The first frames hold the scene's loading time and say nothing about the device.
    nextCheckInterval = Time().Now() + 2 * checkInterval;
    After(kSettlingSeconds, [this] { SetBiggerDelay(); });
}

void DynamicPerformanceManager::OnStart() {
    // The options have started by now, so the stage's shadows overrule the stored choice.
    if (autoPerformance) PerformanceSettings(performanceStage);
    optionsScript->changed.Add([this] { FollowOption(); });
    ShowState();
}

void DynamicPerformanceManager::FollowOption() {
    const bool wanted = optionsScript->InForce().autoPerformance == Switch::On;
    // The notice comes for other options too, so only a real flip goes on. The new value is stored
    // before anything is applied, so a notice raised by the calls below would end here instead of
    // recursing.
    if (std::exchange(autoPerformance, wanted) == wanted) return;
    if (wanted) {
        PerformanceSettings(performanceStage);
    } else {
        // Switching off returns to full scale and the player's stored shadows. The stage number is
        // kept, so switching on again resumes from it.
        optionsScript->CustomRes(1.0f);
        optionsScript->CalcShadows(kShadowOption(Stores()).Get());
    }
    ShowState();
}

void DynamicPerformanceManager::SetBiggerDelay() {
    isPaused = false;
    autoPerformanceSetupPanel->Hide();
    checkInterval = kCheckSeconds;
    // Ends the longer first wait at once; from here the checks follow the shorter interval.
    nextCheckInterval = Time().Now();
    After(kSecondsBeforeLearning, [this] { governor.learning = true; });
}

void DynamicPerformanceManager::OnFrame() {
    if (autoPerformance && Time().Now() >= nextCheckInterval) {
        AdjustResolutionBasedOnPerformance();
        // Counted from this check and not from the time it was due, so a long stall causes one
        // late check and no burst of them.
        nextCheckInterval = Time().Now() + checkInterval;
    }
    if (Service<Input>().WasPressed(Key::KeypadPlus)) DecreaseResolution();
    if (Service<Input>().WasPressed(Key::KeypadEnter)) IncreaseResolution();
}

void DynamicPerformanceManager::AdjustResolutionBasedOnPerformance() {
    // The rate of this single frame, not an average: 0.025 s reads as 40.
    const float fps = 1.0f / Time().RealDelta();
    currentFPS->SetText("FPS: " + FormatFixed(fps, 1));
    switch (governor.Judge(performanceStage, fps, Service<Quality>().targetFrameRate)) {
        case PerformanceGovernor::Verdict::StepDown: return DecreaseResolution();
        case PerformanceGovernor::Verdict::StepUp: return IncreaseResolution();
        case PerformanceGovernor::Verdict::Stay: return ShowState();
    }
}

void DynamicPerformanceManager::DecreaseResolution() {
    StepTo(performanceStage - 1);
    LogDebug("Decreasing Settings, increasing performance...");
}

void DynamicPerformanceManager::IncreaseResolution() {
    StepTo(performanceStage + 1);
    LogDebug("Increasing Settings, stabilizing performance...");
}

// A number without a stage leaves the current one as it is, so stepping past either end only
// refreshes the display.
void DynamicPerformanceManager::StepTo(int stage) {
    if (PerformanceStageOf(stage)) {
        PerformanceSettings(performanceStage = stage);
        Flash(*this, autoPerIcon, 1.0f);
    }
    ShowState();
}

void DynamicPerformanceManager::PerformanceSettings(int stage) {
    const std::optional<PerformanceStage> settings = PerformanceStageOf(stage);
    if (!settings) return;
    optionsScript->CustomRes(settings->renderScale);
    optionsScript->CalcShadows(settings->shadows ? Switch::On : Switch::Off);
}

void DynamicPerformanceManager::BoostCPUGPU() {
    constexpr float kBoostSeconds = 10.0f;
    Flash(*this, perfBoostIcon, kBoostSeconds);
}

void DynamicPerformanceManager::ResetGraphics() {
    PerformanceSettings(kResetStage);
}

void DynamicPerformanceManager::ShowState() {
    disabledAPPanel->SetActive(!autoPerformance);
    performanceStageText->SetText(std::to_string(performanceStage));
    delayOnIcon->SetActive(governor.learning);
    maxLimitIcon->SetActive(governor.ceiling.has_value());
    minLimitIcon->SetActive(governor.floor.has_value());
    maxLimitStageT->SetText(governor.ceiling ? std::to_string(*governor.ceiling) : "");
    minLimitStageT->SetText(governor.floor ? std::to_string(*governor.floor) : "");
    minLimitBreakerText->SetText(governor.floor ? std::to_string(governor.floorBreaks) : "");
}

void HUDFPS::OnFrame() {
    constexpr float kPoor = 10.0f, kFair = 30.0f;
    constexpr double kRefreshSeconds = 1.0;
    if (Time().RealDelta() <= 0.0f) return;
    elapsed += Time().RealDelta();
    accum += 1.0f / Time().RealDelta();
    ++frames;
    if (elapsed < updateInterval) return;

    // The mean of the single frames' rates, which weighs short frames more than frames over time
    // would: 0.01 s and 0.03 s give about 66.7, not 50.
    const float average = std::exchange(accum, 0.0f) / std::exchange(frames, 0);
    elapsed = 0.0f;
    Text& label = *Owner().Get<Text>();
    // The limits belong to the better colour: exactly 10 is yellow and exactly 30 is green.
    label.color = average < kPoor ? kSignalRed : average < kFair ? kSignalYellow : kSignalGreen;
    // The colour follows every average, but the digits change at most once a second so that they
    // stay readable.
    if (Time().RealNow() < nextRefresh) return;
    label.SetText(FormatFixed(average, 2) + " FPS");
    nextRefresh = Time().RealNow() + kRefreshSeconds;
}

RC_COMPONENT(DynamicPerformanceManager) {
    RC_FIELDS(optionsScript, autoPerformance, performanceStage, isPaused, checkInterval, autoPerformanceSetupPanel);
    RC_FIELDS(disabledAPPanel, currentFPS, performanceStageText, maxLimitStageT, minLimitStageT, minLimitBreakerText);
    RC_FIELDS(autoPerIcon, delayOnIcon, maxLimitIcon, minLimitIcon, perfBoostIcon);
    RC_OPERATIONS(DecreaseResolution, IncreaseResolution, DecreaseResBtn, IncreaseResBtn, BoostCPUGPU, ResetGraphics);
}

RC_COMPONENT(HUDFPS) {
    RC_FIELDS(updateInterval);
}

}  // namespace game
