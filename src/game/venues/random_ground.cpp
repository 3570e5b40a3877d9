#include "game/venues/random_ground.h"

#include "engine/core/declare.h"

namespace game {

void RandomGround::OnFrame() {
    constexpr int kStepsPerPercent = 1000;
    RandomTimer += Time().Delta();
    if (RandomTimer <= Interval) return;
    RandomTimer = 0.0f;
    const float percent = static_cast<float>(Rng().Int(kStepsPerPercent, 100 * kStepsPerPercent)) / kStepsPerPercent;
    if (percent < RandomRangePercentage) GroundBtnGO->Show();
}

RC_COMPONENT(RandomGround) {
    RC_FIELDS(Interval, RandomRangePercentage, GroundBtnGO);
    // Only the tutorial's lessons offer a takedown, each at the step that teaches it, so no bout has a ground button
    // that may come at random.
    declare.HasNoEffect();
}

}  // namespace game
