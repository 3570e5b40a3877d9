#pragma once

#include "devtools/bot/staged_bout.h"
#include "game/combat/combat_scene.h"
#include "support/test_game.h"

namespace testing_support {

/// The real fight scene, at the first bell.
class LiveBout : public TestGame {
public:
    /// With `Ads::Served` the run's ad object stands, as the first scene leaves it, so the bout's end brings its ad.
    enum class Ads { None, Served };

    explicit LiveBout(const devtools::StagedBout& staged = {}, std::uint64_t seed = 1, Ads ads = Ads::None);

    /// Makes the computer a target that neither moves, strikes nor blocks, and stands the two this far apart.
    void FaceDummy(float distance = 1.1f);
    /// Has `attacker` throw `attack` on a full bar, and runs until both fighters have settled.
    void Throw(game::Boxer& attacker, int attack);
    /// Leaves the other fighter one blow from defeat, unable to dodge or recover, and has `winner` throw that blow.
    /// The bout ends once it lands, which takes some frames.
    void LandFinishingBlow(game::Boxer& winner);

    bool Fighting() const;
    bool Over() const;
    float Distance() const;

    game::CombatScene& bout;
    game::Boxer& human;
    game::Boxer& computer;

private:
    game::CombatScene& Open(const devtools::StagedBout& staged, Ads ads);
};

}  // namespace testing_support

using testing_support::LiveBout;
