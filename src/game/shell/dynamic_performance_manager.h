#pragma once

#include "game/core/game_component.h"
#include "game/shell/performance_rules.h"

namespace engine {
class Text;
}

namespace game {

class AI_Options;

/// Trades sharpness and shadows for frame rate during a bout. It settles during the bout's first seconds, for which the
/// opening waits, and checks every few seconds after that.
class DynamicPerformanceManager : public GameComponent {
public:
    static constexpr float kSettlingSeconds = 5.0f;

    Handle<AI_Options> optionsScript;
    bool autoPerformance = false;
    int performanceStage = 7;
    /// True while it settles.
    bool isPaused = false;
    /// Seconds between checks while it settles.
    float checkInterval = 0.5f;

    Handle<Object> autoPerformanceSetupPanel;
    /// The developers' display, which shows with the frame-rate readout.
    Handle<Object> disabledAPPanel;
    Handle<Text> currentFPS, performanceStageText, maxLimitStageT, minLimitStageT, minLimitBreakerText;
    Handle<Object> autoPerIcon, delayOnIcon, maxLimitIcon, minLimitIcon, perfBoostIcon;

    void DecreaseResolution();
    void IncreaseResolution();
    void DecreaseResBtn() { DecreaseResolution(); }
    void IncreaseResBtn() { IncreaseResolution(); }
    void BoostCPUGPU();
    /// Applies a good stage without making it the current one.
    void ResetGraphics();

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override { ResetGraphics(); }

    void FollowOption();
    void SetBiggerDelay();
    void AdjustResolutionBasedOnPerformance();
    void StepTo(int stage);
    void PerformanceSettings(int stage);
    void ShowState();

    PerformanceGovernor governor;
    double nextCheckInterval = 0.0;
};

/// Shows the average frame rate on its object's text.
class HUDFPS : public GameComponent {
public:
    float updateInterval = 0.5f;

private:
    void OnFrame() override;

    float accum = 0.0f;
    int frames = 0;
    float elapsed = 0.0f;
    double nextRefresh = 0.0;
};

}  // namespace game
