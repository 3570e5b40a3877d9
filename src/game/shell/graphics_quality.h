#pragma once

#include "game/core/game_component.h"
#include "game/shell/options.h"

namespace engine {
class Animator;
}

namespace game {

class UI_Sequence;

/// "ULTRA" to "VERY LOW".
std::string_view NameOf(QualityPreset preset);
/// The share of the start size that a preset draws at, in whole pixels.
glm::ivec2 ResolutionOf(QualityPreset preset, glm::ivec2 startSize);

/// The presets, for the components that offer them. Each but `ULTRA_UI` also becomes the fight's preset.
class QualitySetter : public GameComponent {
public:
    void ULTRA() { CalcSettings(QualityPreset::Ultra); }
    void VeryHigh() { CalcSettings(QualityPreset::VeryHigh); }
    void HIGH() { CalcSettings(QualityPreset::High); }
    void Medium() { CalcSettings(QualityPreset::Medium); }
    void Low() { CalcSettings(QualityPreset::Low); }
    void VeryLow() { CalcSettings(QualityPreset::VeryLow); }
    /// Returns to the full start size.
    void ULTRA_UI();

protected:
    void CalcSettings(QualityPreset preset);
    virtual void ShowPreset(QualityPreset /*preset*/, glm::ivec2 /*resolution*/) {}

private:
    void SetResolution(QualityPreset preset);
};

/// Gives a 3D scene other than the fight the fight's preset.
class SetGraphicOption : public QualitySetter {
public:
    bool scene3D = false;
    bool resetGrpahicsOnSceneChange = false;

private:
    void OnStart() override;
    void OnSceneUnload() override;
};

/// Has its object's canvas match the width of screens up to 16:9, and the height of wider ones.
class Canvas_Scaler : public GameComponent {
private:
    void OnWake() override { OnLateFrame(); }
    void OnLateFrame() override;
};

/// Stills a menu's animations on a device with little memory.
class MemoryManagerForUI : public GameComponent {
public:
    List<Handle<Animator>> ui_Animators;
    List<Handle<UI_Sequence>> ui_Sequences;

private:
    void OnStart() override;
};

}  // namespace game
