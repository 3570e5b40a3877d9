#pragma once

#include "engine/core/actions.h"
#include "game/core/game_component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The custom fight settings: damage, speed, life regeneration and the fight camera's angle. Each slider shows and
/// stores its value as it moves; the angle is also told to `cameraAngle`, which a screen with a fight camera wires to
/// it.
class CustomScript : public GameComponent {
public:
    Handle<Slider> slider_Damage, slider_Speed, slider_LifeRegeneration, Slider_CamAngle;
    Handle<Text> Damage_Text, Speed_Text, LifeRegen_Text, CamAngle_Text;
    /// Hears the angle in degrees.
    ValueActions cameraAngle;

    void Damage();
    void Speed();
    void LifeRegen();
    void CamAngle();

private:
    void OnStart() override;
};

}  // namespace game
