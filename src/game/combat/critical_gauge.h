#pragma once

#include "game/combat/combat_scene.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The HUD's view of one fighter's critical meter: the body that reddens as the meter fills, a bar beside the life
/// bar that rises with it, the count of critical states, and the banner and stars of one. It sits on the fighter's
/// object and draws what combat's notices tell it.
class CriticalGauge : public CombatComponent {
public:
    Handle<Image> BodyImage;
    Handle<Text> criticalText;
    Handle<Object> criticalImage;
    Handle<Object> criticalFX;
    /// Fills with the meter and turns from its own colour to `alarmColor` as it fills; pulses from `warnShare` on,
    /// and while a critical state runs.
    Handle<Image> meterBar;
    Color alarmColor{1.0f, 0.0f, 0.0f, 1.0f};
    float warnShare = 0.7f;

private:
    void OnWake() override;
    void ShowMeter(float share);
    void Throb(bool on);
    void PulseBar();

    Color calmColor;
    float shownShare = 0.0f;
    bool critical = false;
};

}  // namespace game
