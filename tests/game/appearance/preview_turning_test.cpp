/*
 * Checks the preview model of the Customization scene in two ways: how far it turns while
 * on-screen buttons are held, and which idle poses it takes over time. Touches are fed to the
 * input service at the buttons' screen positions, and time passes only through the game's own Wait
 * and Step.
 */
#include "game/appearance/preview_turning.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "game/core/bout_keys.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/roster.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

TEST(PreviewTurning, TheModelTurnsWhileAHoldButtonIsHeldAndTwoOppositeOnesCancel) {
    TestGame game;
    kCareerFighter(game.Service<Storage>()).Set(std::string(kMyLightweight));
    game.Load("Customization");
    game.Wait(0.5f);
    Input& input = game.Service<Input>();
    const Object& stand = game.Find("Model/Stand");
    const auto yaw = [&] { return stand.LocalEuler().y; };
    // The finger number keeps touches apart, which lets two buttons be held at once.
    const auto press = [&](int finger, const std::string& button) {
        input.FingerDown(finger, ScreenBoxOf(game.Find(button)).Center());
    };
    const auto lift = [&](int finger, const std::string& button) {
        input.FingerUp(finger, ScreenBoxOf(game.Find(button)).Center());
    };

    const float start = yaw();
    press(1, "TurnLeft");
    game.Wait(0.5f);
    lift(1, "TurnLeft");
    // Two more frames let the release take effect before the angle is read. The 3 degrees of
    // tolerance equal 0.025 seconds of turning.
    game.Step(2);
    // 120 degrees a second, on the game's clock.
    EXPECT_NEAR(yaw() - start, 60.0f, 3.0f);

    const float turned = yaw();
    game.Wait(0.5f);
    EXPECT_FLOAT_EQ(yaw(), turned);

    press(1, "TurnLeft");
    press(2, "TurnRight");
    game.Wait(0.5f);
    EXPECT_NEAR(yaw(), turned, 0.01f);
    lift(1, "TurnLeft");
    game.Wait(0.25f);
    lift(2, "TurnRight");
    game.Step(2);
    // Only the right button was held for the last 0.25 seconds: 120 * 0.25 = 30 degrees, the other
    // way.
    EXPECT_NEAR(yaw() - turned, -30.0f, 3.0f);
}

TEST(PreviewTurning, TheModelTakesEachOfItsFiveIdlePosesEveryTwoSeconds) {
    TestGame game;
    kCareerFighter(game.Service<Storage>()).Set(std::string(kMyLightweight));
    game.Load("Customization");
    const Animator& animator = *game.Get<FighterStand>("Model/Stand").Model()->Get<Animator>();
    // The order matters: IdleInt is the index into this array, so a value of 2 must go with the
    // state "Stand".
    const std::array<std::string_view, 5> poses{"KB_Idle_1", "Bounce", "Stand", "Akimbo", "Posed"};
    std::set<int> seen;
    game.Wait(0.5f);
    for (int pick = 0; pick < 40; ++pick) {
        game.Wait(2.0f);
        const int pose = animator.GetInteger("IdleInt");
        // The range is asserted before the value is used as an index.
        ASSERT_GE(pose, 0);
        ASSERT_LT(pose, 5);
        seen.insert(pose);
        EXPECT_EQ(animator.StateName(), poses[pose]) << pick;
    }
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
}  // namespace game
