#pragma once

#include "game/combat/combat_scene.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The HUD's view of one fighter's critical meter: the body that reddens as the meter fills, the count of critical
/// states, and the banner and stars of one. It sits on the fighter's object and draws what combat's notices tell it.
class CriticalGauge : public CombatComponent {
public:
    Handle<Image> BodyImage;
    Handle<Text> criticalText;
    Handle<Object> criticalImage;
    Handle<Object> criticalFX;

private:
    void OnWake() override;
    void Throb(bool on);
};

}  // namespace game
