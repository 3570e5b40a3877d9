/*
 * Runs the options panel: a button moves a stored option to its next choice, and a Calc method
 * then shows that choice and makes it take effect. Some options go straight to an engine service
 * such as Quality, others into `inForce`, after which `changed` tells whoever listens. At start,
 * CheckSettings must fill in missing options before ApplyInitialSettings sends the stored values
 * through the same Calc methods. The Calc methods do not write to the storage, so they can apply a
 * value without altering the player's choice.
 */
#include "game/shell/ai_options.h"

#include "engine/core/declare.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/core/game_mode.h"
#include "game/shell/music.h"
#include "game/shell/ui/switches.h"

namespace game {
namespace {

/// The choices of one kind of option, and the labels of the first to the last.
template <class Choice>
struct Cycle {
    Choice first, last;
    // Stay null for Difficulty, QualityPreset and FrameRate, whose texts are set elsewhere.
    // ShowChoice would pass that null on to the label, so it is only for kinds that list their
    // labels in CycleOf.
    std::array<const char*, 4> labels{};
};

// In these overloads the argument only selects the kind of option; its value is ignored. A new
// kind of option needs an overload here before Step or ShowChoice accepts it.
constexpr Cycle<Difficulty> CycleOf(Difficulty) {
    return {Difficulty::Easy, Difficulty::Mayhem};
}
constexpr Cycle<QualityPreset> CycleOf(QualityPreset) {
    // Runs from the best preset to the lowest, so stepping forward lowers the quality.
    return {QualityPreset::Ultra, QualityPreset::VeryLow};
}
constexpr Cycle<FrameRate> CycleOf(FrameRate) {
    return {FrameRate::Thirty, FrameRate::Sixty};
}
constexpr Cycle<TextureDetail> CycleOf(TextureDetail) {
    return {TextureDetail::Low, TextureDetail::Ultra, {Tr("LOW"), Tr("MEDIUM"), Tr("HIGH"), Tr("ULTRA")}};
}
constexpr Cycle<CrowdDetail> CycleOf(CrowdDetail) {
    return {CrowdDetail::Off, CrowdDetail::High, {Tr("OFF"), Tr("LOW"), Tr("HIGH")}};
}
constexpr Cycle<FightView> CycleOf(FightView) {
    return {FightView::Side, FightView::Back, {Tr("SIDE"), Tr("BACK")}};
}
constexpr Cycle<InputMode> CycleOf(InputMode) {
    return {InputMode::Touch, InputMode::Button, {Tr("TOUCH"), Tr("BUTTON")}};
}
constexpr Cycle<Switch> CycleOf(Switch) {
    return {Switch::Off, Switch::On, {Tr("OFF"), Tr("ON")}};
}
constexpr Cycle<Audible> CycleOf(Audible) {
    // Audible begins with On, the reverse of Switch. Labels must stand in the order of the enum's
    // values, because ShowChoice finds them by position.
    return {Audible::On, Audible::Off, {Tr("ON"), Tr("OFF")}};
}

template <class Choice>
Choice Following(Choice value) {
    return NextChoice(value, CycleOf(value).first, CycleOf(value).last);
}

/// Stores the next choice and returns it.
template <class Choice>
Choice Step(const Slot<Choice>& option) {
    option.Set(Following(option.Get()));
    return option.Get();
}

/// False, leaving the label alone, for a value that is none of the choices.
template <class Choice>
bool ShowChoice(Text& label, Choice value) {
    const Cycle<Choice> cycle = CycleOf(value);
    // Must come before the lookup, as it keeps the index below within the labels.
    if (!IsKnownChoice(value, cycle.first, cycle.last)) return false;
    // Counted from the first choice, so a kind whose values begin at 1 still finds its first label
    // at index 0.
    label.SetText(cycle.labels[static_cast<int>(value) - static_cast<int>(cycle.first)]);
    return true;
}

// Writes the key's fallback into the save when nothing is stored yet. A stored zero counts as a
// value and is kept.
template <class T>
void DefaultIfAbsent(const Slot<T>& option) {
    if (!option.Exists()) option.Set(option.Get());
}

// Treats a stored zero like a missing value and replaces both with the fallback, so it must not be
// used for an option where zero is a choice to keep.
template <class T>
void DefaultIfZero(Storage& stores, const ObscuredKey<T>& key) {
    if (key(stores).Find().value_or(T{}) == T{}) key(stores).Set(key.fallback);
}

}  // namespace

bool AI_Options::InFightScene() const {
    return GetWorld().SceneName() == kFightScene;
}

void AI_Options::OnWake() {
    // Difficulty is settled here on its own; CheckSettings and ApplyInitialSettings leave it out.
    DefaultIfAbsent(kDifficultyOption(Stores()));
    CalcDifficulty(kDifficultyOption(Stores()).Get());
}

void AI_Options::OnStart() {
    CheckSettings();
    ApplyInitialSettings();
}

void AI_Options::OnSceneUnload() {
    if (!InFightScene()) return;
    // The render scale belongs to a service that outlives the scene, so one lowered during the
    // bout would otherwise carry over into the next scene.
    ULTRA_UI();
    CustomRes(1.0f);
}

void AI_Options::CheckSettings() {
    Storage& stores = Stores();
    // Zero means that no size has been recorded. Once written, the size is kept, so later runs
    // still see the first one.
    if (kStartWidth(stores).Get() == 0) kStartWidth(stores).Set(Service<Screen>().width);
    if (kStartHeight(stores).Get() == 0) kStartHeight(stores).Set(Service<Screen>().height);
    const auto zeroIsUnset = [&](const auto&... keys) { (DefaultIfZero(stores, keys), ...); };
    zeroIsUnset(kQualityOption, kInputModeOption, kFrameRateOption, kShadowOption, kCrowdOption, kPropsOption,
                kRefereeOption, kPostEffectsOption, kFrameReadoutOption);
    const auto onlyIfAbsent = [&](const auto&... keys) { (DefaultIfAbsent(keys(stores)), ...); };
    // For these options a stored zero is left as it is, unlike those in the list above.
    onlyIfAbsent(kFightQualityOption, kFightViewOption, kAutoPerformanceOption, kTextureOption);
}

void AI_Options::ApplyInitialSettings() {
    Storage& stores = Stores();
    // Has to come first: MenuPreset, on the next line, reads the switch that this puts in force.
    CalcAutoPerformance(kAutoPerformanceOption(stores).Get());
    CalcSettings(InFightScene() ? kFightQualityOption(stores).Get() : MenuPreset());
    CalcFrames(kFrameRateOption(stores).Get());
    CalcShadows(kShadowOption(stores).Get());
    CalcMusic(kMusicOption(stores).Get());
    CalcSound(kSoundOption(stores).Get());
    CalcPostFX(kPostEffectsOption(stores).Get());
    CalcCam(kFightViewOption(stores).Get());
    CalcRef(kRefereeOption(stores).Get());
    CalcFPS(kFrameReadoutOption(stores).Get());
    CalcProps(kPropsOption(stores).Get());
    CalcCrowd(kCrowdOption(stores).Get());
    CalcTextureSettings(kTextureOption(stores).Get());
    CalcInputControlSettings(kInputModeOption(stores).Get());
}

// clang-format off
void AI_Options::DifficultyBtn()      { CalcDifficulty(Step(kDifficultyOption(Stores()))); }
// In each of these handlers Step saves the new choice before the Calc method applies it, so the
// choice is still there on the next start.
void AI_Options::SetTexture()         { CalcTextureSettings(Step(kTextureOption(Stores()))); }
void AI_Options::FramesBtn()          { CalcFrames(Step(kFrameRateOption(Stores()))); }
void AI_Options::ShadowBtn()          { CalcShadows(Step(kShadowOption(Stores()))); }
void AI_Options::PropsBtn()           { CalcProps(Step(kPropsOption(Stores()))); }
void AI_Options::RefBtn()             { CalcRef(Step(kRefereeOption(Stores()))); }
void AI_Options::PostFXBtn()          { CalcPostFX(Step(kPostEffectsOption(Stores()))); }
void AI_Options::FPSBtn()             { CalcFPS(Step(kFrameReadoutOption(Stores()))); }
void AI_Options::InputControlBtn()    { CalcInputControlSettings(Step(kInputModeOption(Stores()))); }
void AI_Options::CrowdBtn()           { CalcCrowd(Step(kCrowdOption(Stores()))); }
void AI_Options::CamBtn()             { CalcCam(Step(kFightViewOption(Stores()))); }
void AI_Options::MusicBtn()           { CalcMusic(Step(kMusicOption(Stores()))); }
void AI_Options::Sound_Btn()          { CalcSound(Step(kSoundOption(Stores()))); }

// These options have no service to set here. PutInForce records them in `inForce` and announces
// the change.
void AI_Options::CalcShadows(Switch shadows)               { PutInForce(inForce.shadows, shadows, *shadowText); }
void AI_Options::CalcCrowd(CrowdDetail crowd)              { PutInForce(inForce.crowd, crowd, *crowdText); }
void AI_Options::CalcProps(Switch props)                   { PutInForce(inForce.props, props, *propsText); }
void AI_Options::CalcRef(Switch referee)                   { PutInForce(inForce.referee, referee, *refText); }
void AI_Options::CalcPostFX(Switch effects)                { PutInForce(inForce.postEffects, effects, *postFXText); }
void AI_Options::CalcCam(FightView view)                   { PutInForce(inForce.view, view, *camText); }
void AI_Options::CalcInputControlSettings(InputMode mode)  { PutInForce(inForce.input, mode, *inputControlText); }
// clang-format on

template <class Choice>
void AI_Options::PutInForce(Choice& option, Choice value, Text& label) {
    // A value outside the known choices changes nothing: the label, the option in force and the
    // listeners are all left alone.
    if (!ShowChoice(label, value)) return;
    option = value;
    // Called after the assignment, so that a listener reading `inForce` finds the new value.
    changed();
}

void AI_Options::AutoPerformanceBtn() {
    // Updates the switch in force before MenuPreset consults it below.
    CalcAutoPerformance(Step(kAutoPerformanceOption(Stores())));
    // The bout's stages follow the switch themselves; the menus change preset here.
    if (!InFightScene()) CalcSettings(MenuPreset());
}

QualityPreset AI_Options::MenuPreset() const {
    // While the game chooses, a preset picked by hand waits until the switch is turned off again.
    return inForce.autoPerformance == Switch::On ? kQualityOption.fallback : kQualityOption(Stores()).Get();
}

void AI_Options::SetQuality() {
    const QualityPreset next = Following((InFightScene() ? kFightQualityOption : kQualityOption)(Stores()).Get());
    kQualityOption(Stores()).Set(next);
    CalcSettings(next);
}

void AI_Options::SetTextureMinus() {
    const Slot<TextureDetail> option = kTextureOption(Stores());
    // Raising the value to Low first makes anything below the range count as Low. High steps down
    // to Medium, and Low falls below the range and wraps round to Ultra on the next line.
    const auto lower = static_cast<TextureDetail>(static_cast<int>(std::max(option.Get(), TextureDetail::Low)) - 1);
    option.Set(lower < TextureDetail::Low ? TextureDetail::Ultra : lower);
    CalcTextureSettings(option.Get());
}

void AI_Options::ShowPreset(QualityPreset preset, glm::ivec2 resolution) {
    QualityText->SetText(std::string(NameOf(preset)));
    currentResText->SetFormat("{0} - {1}x{2}", engine::Words{std::string(NameOf(preset))}, resolution.x, resolution.y);
}

void AI_Options::CustomRes(float renderScale) {
    constexpr float kSmallestScale = 0.1f;
    // A scale of 0 becomes 0.1 and one of 1.5 becomes 1, so the scene is neither drawn at no size
    // nor above full size.
    Service<Quality>().renderScale = std::clamp(renderScale, kSmallestScale, 1.0f);
}

// Only shows the difficulty; the callers have already stored it.
void AI_Options::CalcDifficulty(Difficulty difficulty) {
    difficultyText->SetText(std::string(NameOf(difficulty)));
    difficultyText->color = ColorOf(difficulty);
}

void AI_Options::CalcTextureSettings(TextureDetail detail) {
    // The limit counts down from the best detail: Ultra gives 0, High 1, Medium 2 and Low 3. An
    // unknown detail leaves the limit as it was.
    if (ShowChoice(*textureText, detail))
        Service<Quality>().mipmapLimit = static_cast<int>(TextureDetail::Ultra) - static_cast<int>(detail);
}

void AI_Options::CalcFrames(FrameRate rate) {
    // Any value other than Sixty, even an unknown one, falls back to 30, and the label below
    // follows the same test.
    Service<Quality>().targetFrameRate = rate == FrameRate::Sixty ? 60 : 30;
    framesText->SetText(rate == FrameRate::Sixty ? Tr("60FPS") : Tr("30FPS"));
}

void AI_Options::CalcFPS(Switch readout) {
    if (ShowChoice(*fpsText, readout)) fpsLog->SetActive(readout == Switch::On);
}

void AI_Options::CalcAutoPerformance(Switch automatic) {
    // There is no label to show here, so the check that ShowChoice makes for other options is made
    // directly.
    if (!IsKnownChoice(automatic, Switch::Off, Switch::On)) return;
    AP_CheckMark->SetActive(automatic == Switch::On);
    // The blockers are active exactly while the game chooses the quality itself.
    SetAllActive(AP_Blockers, automatic == Switch::On);
    inForce.autoPerformance = automatic;
    changed();
}

void AI_Options::CalcMusic(Audible music) {
    // ShowChoice doubles as the check, so an unknown value never reaches the music.
    if (ShowChoice(*musicText, music)) ApplyMusicOption(GetWorld(), music);
}

void AI_Options::CalcSound(Audible sound) {
    if (ShowChoice(*soundText, sound)) ApplySoundOption(GetWorld(), sound);
}

void AI_Options::OpenUI() {
    UI_Border->Show();
    // Opening the panel stops game time, except in multiplayer, where the bout runs on behind it.
    Time().SetScale(CurrentGameMode(Stores()) == GameMode::Multiplayer ? 1.0f : 0.0f);
}

void AI_Options::CloseUI() {
    // Returns to full speed in every mode, whatever the scale was when the panel opened.
    Time().SetScale(1.0f);
    UI_Border->Hide();
}

RC_COMPONENT(AI_Options) {
    RC_FIELDS(difficultyText, QualityText, currentResText, textureText, framesText, shadowText, crowdText, propsText,
              refText, postFXText, fpsText, camText, inputControlText, musicText, soundText);
    RC_FIELDS(fpsLog, AP_CheckMark, AP_Blockers, changed);
    RC_OPTIONAL(UI_Border);
    RC_OPERATIONS(DifficultyBtn, SetQuality, SetTexture, SetTextureMinus, FramesBtn, ShadowBtn, PropsBtn, RefBtn,
                  PostFXBtn, FPSBtn, InputControlBtn, CrowdBtn, CamBtn, MusicBtn, Sound_Btn, AutoPerformanceBtn);
    RC_OPERATIONS(OpenUI, CloseUI, CustomRes, ULTRA, VeryHigh, HIGH, Medium, Low, VeryLow, ULTRA_UI);
    RC_OPERATIONS(TextDetail_Ultra, TextDetail_High, TextDetail_Medium, TextDetail_Low, FPS_60, FPS_30, RefON, RefOFF,
                  FPS_ON, FPS_OFF, HIGH_Props, Low_Props, HIGH_Crowd, Medium_Crowd, Low_Crowd, TouchControls,
                  ButtonControls);
}

}  // namespace game
