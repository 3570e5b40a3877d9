#pragma once

#include "game/combat/combat_scene.h"

namespace engine {
class Image;
class Popups;
class Text;
}  // namespace engine

/// The HUD's views of one fighter's combat state. Each sits on the fighter's object and draws only what combat's
/// notices (combat_records.h) tell it, so that the bout runs the same with or without them.
namespace game {

/// Life, the damage that can still grow back, stamina, and what the fighter has thrown and landed in the round.
class LifeGauges : public CombatComponent {
public:
    /// The bars are drawn by their fill.
    Handle<Image> LifeBar;
    /// Behind the life bar: life and the recoverable damage.
    Handle<Image> HealthBGBorder;
    Handle<Image> EnergyBar;
    Handle<Text> LifeText;
    Handle<Text> EnergyText;
    Handle<Text> punchesLandedText;
    Handle<Text> punchesThrownText;

private:
    void OnWake() override;

    /// What the stamina text shows, so that it is written only when it changes.
    int shownEnergy = -1;
};

/// The damage of a hard blow, rising from the struck fighter's head.
class DamagePopups : public CombatComponent {
public:
    Handle<Popups> damageNumber;
    Handle<Object> daamgeNumberPos;

private:
    void OnWake() override;
};

}  // namespace game
