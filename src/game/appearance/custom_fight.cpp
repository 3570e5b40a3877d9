/*
 * Drives four sliders from one table, whose rows tie a slider to its label, its two stored keys
 * and its scale. OnStart puts the sliders where they were left and then runs each operation once,
 * so labels and stored values are right before anything is moved. Each operation passes its row to
 * Apply, which reads the slider, shows the scaled value and stores both numbers.
 */
#include "game/appearance/custom_fight.h"

#include "engine/core/declare.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {
namespace {

struct Setting {
    // Pointers to members, so that one constant table serves any CustomScript.
    Handle<Slider> CustomScript::*slider;
    Handle<Text> CustomScript::*label;
    /// The slider's position, from 0 to 1, and what it stands for.
    PlainKey<float> position;
    PlainKey<float> value;
    float factor;
    const char* unit;
    /// Where a slider that has never moved, or was left at 0, starts.
    float start;
};

const std::array<Setting, 4> kSettings{{
    {&CustomScript::slider_Damage,
     &CustomScript::Damage_Text,
     {"CustomDamageSlider"},
     {"CustomDamage"},
     200.0f,
     " %",
     0.5f},
    {&CustomScript::slider_Speed,
     &CustomScript::Speed_Text,
     {"CustomSpeedSlider"},
     {"CustomSpeed"},
     200.0f,
     " %",
     0.5f},
    {&CustomScript::slider_LifeRegeneration,
     &CustomScript::LifeRegen_Text,
     {"CustomDLifeRegenSlider"},
     {"CustomDLifeRegen"},
     200.0f,
     " %",
     0.1f},
    {&CustomScript::Slider_CamAngle,
     &CustomScript::CamAngle_Text,
     {"CustomCamAngleSlider"},
     {"CustomCamAngle"},
     180.0f,
     " degrees",
     0.21f},
}};

// Indices into `kSettings`, so they must keep the order of its rows.
enum { kDamage, kSpeed, kLifeRegen, kCamAngle };

}  // namespace

RC_COMPONENT(CustomScript) {
    RC_FIELDS(slider_Damage, slider_Speed, slider_LifeRegeneration, Slider_CamAngle, Damage_Text, Speed_Text,
              LifeRegen_Text, CamAngle_Text);
    RC_OPTIONAL(cameraAngle);
    RC_OPERATIONS(Damage, Speed, LifeRegen, CamAngle);
}

void CustomScript::OnStart() {
    for (const Setting& setting : kSettings) {
        Slider& slider = *(this->*setting.slider);
        slider.SetValue(setting.position(Stores()).Get());
        // A stored 0 cannot be told from a missing one here, so both take the start value.
        if (slider.value == 0.0f) slider.SetValue(setting.start);
    }
    Damage();
    Speed();
    LifeRegen();
    CamAngle();
}

namespace {

float Apply(CustomScript& script, Storage& stores, const Setting& setting) {
    const float position = (script.*setting.slider)->value;
    // A damage slider at 0.5 gives 0.5 * 200 = 100, shown as "100.0 %"; a camera slider at 0.21
    // gives 37.8 degrees.
    const float value = position * setting.factor;
    (script.*setting.label)->SetText(fmt::format("{:.1f}{}", value, setting.unit));
    setting.value(stores).Set(value);
    setting.position(stores).Set(position);
    return value;
}

}  // namespace

void CustomScript::Damage() {
    Apply(*this, Stores(), kSettings[kDamage]);
}
void CustomScript::Speed() {
    Apply(*this, Stores(), kSettings[kSpeed]);
}
void CustomScript::LifeRegen() {
    Apply(*this, Stores(), kSettings[kLifeRegen]);
}
void CustomScript::CamAngle() {
    // Also runs from OnStart, so the listener hears the stored angle without a move of the slider.
    cameraAngle(Apply(*this, Stores(), kSettings[kCamAngle]));
}

}  // namespace game
