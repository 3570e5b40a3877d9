/*
 * Checks the clinch arithmetic through plain function calls, with no game running.
 */
#include <gtest/gtest.h>

#include "game/combat/clinch_rules.h"

namespace game {
namespace {

TEST(ClinchStrength, ClimbsFromTwoToFourThenStartsOver) {
    // After 4 the strength goes back to 2, not to 0.
    for (auto [strength, next] : {std::pair{0, 1}, {2, 3}, {3, 4}, {4, 2}})
        EXPECT_EQ(NextClinchStrength(strength), next) << "strength " << strength;
}

TEST(StruggleBar, LosesAShareOfItsFillAndNeverGoesBelowEmpty) {
    // In one unit of time a fill of 5 loses 0.75 standing, which is 15 percent, and 0.85 on the
    // ground, which is 17.
    EXPECT_FLOAT_EQ(DrainedFill(5, 10, 1, StandingDrainRate(2)), 4.25f);
    EXPECT_FLOAT_EQ(DrainedFill(5, 10, 1, GroundDrainRate(2)), 4.15f);
    EXPECT_EQ(DrainedFill(0, 10, 1, GroundDrainRate(4)), 0);
    EXPECT_EQ(DrainedFill(5, 10, 3, GroundDrainRate(8)), 0) << "a drain larger than the bar empties it";
}

TEST(ClinchRest, FavoursTheDefenderAndTheComputerLetsGoAtItsLimit) {
    EXPECT_FLOAT_EQ(HumanClinchRest(150, 0, false), 0.4f);
    EXPECT_FLOAT_EQ(HumanClinchRest(150, 0, true), 0.6f);
    EXPECT_FLOAT_EQ(ComputerClinchRest(150, 0, UnopposedClinchPower()), 1.25f);
    EXPECT_FLOAT_EQ(ComputerClinchRest(150, 0, ComputerClinchPower(1)), 0.25f) << "a full bar holds it down";
    // The limit must be passed, not just reached: 22.5 is 15 percent of 150 and not yet enough.
    EXPECT_FALSE(ComputerRested(22.5f, 150));
    EXPECT_TRUE(ComputerRested(22.6f, 150));
}

}  // namespace
}  // namespace game
