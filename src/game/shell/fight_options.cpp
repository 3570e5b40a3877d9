#include "engine/core/declare.h"
#include "engine/render/post_effects.h"
#include "game/combat/controller.h"
#include "game/combat/touch_script.h"
#include "game/fight/round_timer.h"
#include "game/fight/start_script.h"
#include "game/presentation/camera_script.h"
#include "game/shell/ai_options.h"
#include "game/venues/arena_script.h"

namespace game {

/// Carries the options in force out to the fight scene: its lights, crowd, referee, camera and controls.
class FightOptions : public GameComponent {
public:
    Handle<AI_Options> options;
    Handle<Arena_Script> arena;
    Handle<StartScript> driver;
    Handle<CameraScript> camera;
    Handle<TouchScript> TS;
    /// The light without shadows, and the one with them.
    Handle<Object> Mainlight;
    Handle<Object> NO_ShadowLight;

    void Apply() {
        const BoutOptions& wanted = options->InForce();
        ApplyShadows(wanted.shadows == Switch::On);
        SwitchInVenue("_PROPS", wanted.props == Switch::On);
        SwitchInVenue("CROWD", wanted.crowd != CrowdDetail::Off);
        SwitchInVenue("CROWD/Ringside", wanted.crowd == CrowdDetail::High);
        TS->touchEnabled = wanted.input == InputMode::Touch;

        // The bout steers these too, so they are touched only when their option changes.
        if (Changed(view, wanted.view)) camera->UseSideView(wanted.view == FightView::Side);
        if (Changed(referee, wanted.referee) && !driver->blockRef) driver->PlaceFightReferee();
        // Only the picture's own grade: the effects of slow motion, a freeze and a hurt fighter switch themselves on.
        if (Changed(postEffects, wanted.postEffects))
            driver->bout->ControllerScript->screenEffects->SetEnabled(wanted.postEffects == Switch::On);
    }

    /// For testing: runs the round's clock out.
    void EndRound() {
        constexpr float kRushedClock = 300.0f;
        driver->bout->roundTimerScript->SpeedTime = kRushedClock;
    }

private:
    template <class Choice>
    static bool Changed(std::optional<Choice>& applied, Choice wanted) {
        return std::exchange(applied, wanted) != wanted;
    }

    /// False when the venue has no such part.
    bool SwitchInVenue(std::string_view name, bool on) {
        const Handle<Object> part = arena->currentMap ? arena->currentMap->Find(name) : nullptr;
        if (part) part->SetActive(on);
        return static_cast<bool>(part);
    }

    void ApplyShadows(bool on) {
        const bool sunlit = SwitchInVenue("MAIN_ARENA_DIRECTIONAL_LIGHT", on);
        Mainlight->SetActive(!on);
        NO_ShadowLight->SetActive(on && !sunlit);
    }

    std::optional<FightView> view;
    std::optional<Switch> referee;
    std::optional<Switch> postEffects;
};

RC_COMPONENT(FightOptions) {
    RC_FIELDS(options, arena, driver, camera, TS, Mainlight, NO_ShadowLight);
    RC_OPERATIONS(Apply, EndRound);
}

}  // namespace game
