/*
 * Turns a quality preset into the size that the game draws at: the preset gives a share,
 * ResolutionOf applies it to a base size, and SetResolution hands the result to the Quality
 * service. CalcSettings also stores the preset for the fight, and SetGraphicOption reads it back
 * when a 3D scene starts. ULTRA_UI changes the size alone, so the stored choice survives it. Two
 * separate components fit a canvas to the screen and switch menu animations by memory.
 */
#include "game/shell/graphics_quality.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/platform/machine.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/translation.h"
#include "game/shell/ui/sequences.h"

namespace game {
namespace {

// The share applies to each side, so 0.5 draws a quarter of the pixels.
struct Preset {
    std::string_view name;
    float share;
};

const Preset& PresetOf(QualityPreset preset) {
    static constexpr std::array<Preset, 6> kPresets{{
        {Tr("ULTRA"), 1.0f},
        {Tr("VERY HIGH"), 0.85f},
        {Tr("HIGH"), 0.75f},
        {Tr("MEDIUM"), 0.65f},
        {Tr("LOW"), 0.5f},
        {Tr("VERY LOW"), 0.35f},
    }};
    // Preset values count from 1 in the order of the table: 1 reads index 0 and 6 reads index 5.
    // Any other value makes `at` throw.
    return kPresets.at(static_cast<int>(preset) - 1);
}

}  // namespace

std::string_view NameOf(QualityPreset preset) {
    return PresetOf(preset).name;
}

glm::ivec2 ResolutionOf(QualityPreset preset, glm::ivec2 startSize) {
    // Fractions are cut off: 1366x768 at 0.75 is 1024.5x576, which becomes 1024x576.
    return Vec2(startSize) * PresetOf(preset).share;
}

void QualitySetter::CalcSettings(QualityPreset preset) {
    // Stops an unknown value before it reaches the table lookup or the store.
    if (!IsKnownChoice(preset, QualityPreset::Ultra, QualityPreset::VeryLow)) return;
    SetResolution(preset);
    kFightQualityOption(Stores()).Set(preset);
}

void QualitySetter::ULTRA_UI() {
    SetResolution(QualityPreset::Ultra);
}

void QualitySetter::SetResolution(QualityPreset preset) {
    const glm::ivec2 start(kStartWidth(Stores()).Get(), kStartHeight(Stores()).Get());
    // Until a start size is stored there is nothing to scale, so the resolution stays as it is.
    if (start.x <= 0 || start.y <= 0) return;
    // A window can outgrow the size that it first had, and must not stay as coarse as that for ever.
    const glm::ivec2 screen(Service<Screen>().Size());
    // Only the heights are compared. With a start of 1280x720 and a window of 1920x1080, a share
    // of 0.75 gives 1440x810; a window no taller than the start size uses the start size.
    const glm::ivec2 size = ResolutionOf(preset, screen.y > start.y ? screen : start);
    LogDebug("Current Resolution is {} - {}x{}", NameOf(preset), size.x, size.y);
    ShowPreset(preset, size);
    Service<Quality>().resolution = size;
}

void SetGraphicOption::OnStart() {
    if (const auto stored = kFightQualityOption(Stores()).Find(); stored && scene3D) CalcSettings(*stored);
}

void SetGraphicOption::OnSceneUnload() {
    if (resetGrpahicsOnSceneChange) ULTRA_UI();
}

// Runs every late frame, so a resized window is followed. An aspect equal to the reference still
// matches the width.
void Canvas_Scaler::OnLateFrame() {
    constexpr float kReferenceAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
    Owner().Get<Canvas>()->match = Service<Screen>().Aspect() > kReferenceAspect ? 1.0f : 0.0f;
}

void MemoryManagerForUI::OnStart() {
    constexpr int kEnoughMegabytes = 3400;
    const int currentRAM = Service<Machine>().memoryMegabytes;
    // Exactly 3400 counts as enough. The result is applied both ways, so with enough memory the
    // listed parts are switched on even if the scene had them off.
    const bool enough = currentRAM >= kEnoughMegabytes;
    for (const Handle<Animator>& animator : ui_Animators) animator->SetEnabled(enough);
    for (const Handle<UI_Sequence>& sequence : ui_Sequences) sequence->SetEnabled(enough);
    LogDebug("This phone has {} of RAM, which is {} than {}", currentRAM, enough ? "more" : "less", kEnoughMegabytes);
}

RC_COMPONENT(SetGraphicOption) {
    RC_FIELDS(scene3D, resetGrpahicsOnSceneChange);
    RC_OPERATIONS(ULTRA, VeryHigh, HIGH, Medium, Low, VeryLow, ULTRA_UI);
}

RC_COMPONENT(Canvas_Scaler) {}

RC_COMPONENT(MemoryManagerForUI) {
    RC_FIELDS(ui_Animators, ui_Sequences);
}

}  // namespace game
