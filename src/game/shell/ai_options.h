#pragma once

#include "engine/core/actions.h"
#include "game/shell/graphics_quality.h"

namespace engine {
class Text;
}

namespace game {

/// The options that only a bout has a use for, as they are in force. They can differ from the stored ones.
struct BoutOptions {
    Switch shadows = kShadowOption.fallback;
    CrowdDetail crowd = kCrowdOption.fallback;
    Switch props = kPropsOption.fallback;
    Switch referee = kRefereeOption.fallback;
    Switch postEffects = kPostEffectsOption.fallback;
    FightView view = kFightViewOption.fallback;
    InputMode input = kInputModeOption.fallback;
    Switch autoPerformance = kAutoPerformanceOption.fallback;
};

/// The options screen. It stores the defaults and applies every option as its scene starts; each button steps its
/// option to the next choice, stores that and applies it.
class AI_Options : public QualitySetter {
public:
    Handle<Text> difficultyText, QualityText, currentResText, textureText, framesText, shadowText, crowdText, propsText,
        refText, postFXText, fpsText, camText, inputControlText, musicText, soundText;
    /// The frame-rate readout.
    Handle<Object> fpsLog;
    /// Shown while the performance manager is in charge. The blockers cover the options that it overrules.
    Handle<Object> AP_CheckMark;
    List<Handle<Object>> AP_Blockers;
    /// The pause menu, in the fight scene.
    Handle<Object> UI_Border;
    /// After any of `InForce` may have changed.
    Actions changed;

    const BoutOptions& InForce() const { return inForce; }

    void DifficultyBtn();
    void SetQuality();
    void SetTexture();
    void SetTextureMinus();
    void FramesBtn();
    void ShadowBtn();
    void PropsBtn();
    void RefBtn();
    void PostFXBtn();
    void FPSBtn();
    void InputControlBtn();
    void CrowdBtn();
    void CamBtn();
    void MusicBtn();
    void Sound_Btn();
    void AutoPerformanceBtn();

    /// Pauses the bout behind the menu, unless it is an online one.
    void OpenUI();
    void CloseUI();

    /// These apply a choice without storing it.
    void CustomRes(float renderScale);
    void CalcShadows(Switch shadows);
    void TextDetail_Ultra() { CalcTextureSettings(TextureDetail::Ultra); }
    void TextDetail_High() { CalcTextureSettings(TextureDetail::High); }
    void TextDetail_Medium() { CalcTextureSettings(TextureDetail::Medium); }
    void TextDetail_Low() { CalcTextureSettings(TextureDetail::Low); }
    void FPS_60() { CalcFrames(FrameRate::Sixty); }
    void FPS_30() { CalcFrames(FrameRate::Thirty); }
    void RefON() { CalcRef(Switch::On); }
    void RefOFF() { CalcRef(Switch::Off); }
    void FPS_ON() { CalcFPS(Switch::On); }
    void FPS_OFF() { CalcFPS(Switch::Off); }
    void HIGH_Props() { CalcProps(Switch::On); }
    void Low_Props() { CalcProps(Switch::Off); }
    void HIGH_Crowd() { CalcCrowd(CrowdDetail::High); }
    void Medium_Crowd() { CalcCrowd(CrowdDetail::Low); }
    void Low_Crowd() { CalcCrowd(CrowdDetail::Off); }
    void TouchControls() { CalcInputControlSettings(InputMode::Touch); }
    void ButtonControls() { CalcInputControlSettings(InputMode::Button); }

private:
    void OnWake() override;
    void OnStart() override;
    void OnSceneUnload() override;
    void ShowPreset(QualityPreset preset, glm::ivec2 resolution) override;

    bool InFightScene() const;
    void CheckSettings();
    void ApplyInitialSettings();

    void CalcDifficulty(Difficulty difficulty);
    void CalcTextureSettings(TextureDetail detail);
    void CalcFrames(FrameRate rate);
    void CalcCrowd(CrowdDetail crowd);
    void CalcProps(Switch props);
    void CalcRef(Switch referee);
    void CalcPostFX(Switch effects);
    void CalcFPS(Switch readout);
    void CalcCam(FightView view);
    void CalcInputControlSettings(InputMode mode);
    void CalcAutoPerformance(Switch automatic);
    /// The preset that the menus draw at.
    QualityPreset MenuPreset() const;
    void CalcMusic(Audible music);
    void CalcSound(Audible sound);
    template <class Choice>
    void PutInForce(Choice& option, Choice value, Text& label);

    BoutOptions inForce;
};

}  // namespace game
