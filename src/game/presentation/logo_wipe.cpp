/*
 * Slides the band from the middle of its owner out past the edge, in unscaled time, so that slow
 * motion doesn't stretch it.
 */
#include "game/presentation/logo_wipe.h"

#include "engine/core/declare.h"
#include "engine/ui/rect.h"

namespace game {

RC_COMPONENT(LogoWipe) {
    RC_FIELDS(band);
    RC_OPERATIONS(Play);
}

void LogoWipe::Play() {
    constexpr float kSeconds = 0.65f;
    // Owner 1000 wide, band 400: at 700 the band's trailing edge has just reached the owner's edge
    // at 500.
    const float offScreen = (SizeOf(Owner()).x + SizeOf(*band).x) * 0.5f;
    const auto slide = [this, offScreen](float share) {
        band->SetLocalPosition({share * offScreen, 0.0f, 0.0f});
        band->SetActive(share < 1.0f);
    };
    slide(0.0f);
    sweep.Cancel();
    sweep = Tween(0.0f, 1.0f, kSeconds, slide, {.ease = Ease::InCubic, .unscaled = true});
}

}  // namespace game
