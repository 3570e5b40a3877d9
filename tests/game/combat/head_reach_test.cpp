/*
 * Steps whole scenes one frame at a time and compares every active animator's head with its chest
 * against the engine's neck limits. Watch advances the game and Sample then reads the settled
 * pose, so the two must alternate. Failures carry the stage name that the test puts in the watcher
 * before each stretch. The tests also demand a minimum number of samples, since a run that found
 * no heads would otherwise pass.
 */
#include <fmt/format.h>

#include "devtools/bot/staged_bout.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/neck_reach.h"
#include "game/combat/touch_script.h"
#include "game/core/bout_keys.h"
#include "support/live_bout.h"

namespace game {
namespace {

/// Measures, frame by frame, how far every head in the world is turned from its chest, clips and look-at together:
/// the referee keeps his eyes on a fighter whatever his clip does.
class HeadWatch {
public:
    explicit HeadWatch(TestGame& game) : game(game) {}

    // Runs at 60 frames to the second and asks done before stepping, so a condition that already
    // holds yields no samples.
    void Watch(
        float seconds, const std::function<bool()>& done = [] { return false; }) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) {
            game.Step(1);
            Sample();
        }
    }

    void Sample() {
        // What rounding of the stored clips allows.
        constexpr float kSlack = 1;
        for (const Handle<engine::Animator>& animator : game.World().FindAll<engine::Animator>()) {
            const auto& controller = animator->Controller();
            if (!animator->Owner().Active() || !controller || !controller->skeleton) continue;
            const engine::ClipData& skeleton = *controller->skeleton;
            // The first look bone serves as the chest and the last as the head; with a single one
            // they would coincide and the angle would be zero whatever the pose.
            if (skeleton.lookBones.size() < 2) continue;
            const Handle<Object> hips = animator->Owner().Find(skeleton.bones.front());
            if (!hips) continue;
            const Handle<Object> chest = hips->Find(skeleton.bones[skeleton.lookBones.front()]);
            const Handle<Object> head = hips->Find(skeleton.bones[skeleton.lookBones.back()]);
            if (!chest || !head) continue;
            ++samples;
            // Undoing the chest's rotation leaves the head's turn relative to it, so a fighter who
            // spins or lies down adds nothing to the angles.
            const engine::HeadAngles angles = engine::AnglesOf(glm::conjugate(chest->Rotation()) * head->Rotation());
            // Looking up is a negative down, hence the two separate limits on that angle.
            const bool within = std::abs(angles.right) <= engine::kHeadTurn + kSlack &&
                                angles.down <= engine::kHeadDown + kSlack && -angles.down <= engine::kHeadUp + kSlack &&
                                std::abs(angles.tip) <= engine::kHeadTip + kSlack;
            // Faults are all counted but just the first three are reported, because a bad pose
            // tends to last many frames.
            if (!within && ++faults <= 3)
                ADD_FAILURE() << where << ": " << animator->Owner().Path()
                              << fmt::format(" turns its head {:.0f} right, {:.0f} down, tipped {:.0f}", angles.right,
                                             angles.down, angles.tip);
        }
    }

    TestGame& game;
    std::string where;
    int samples = 0;
    int faults = 0;
};

TEST(Heads, StayWithinTheNeckReachThroughAKnockOutAndTheVerdict) {
    LiveBout game;
    HeadWatch watch(game);
    watch.where = "the fight";
    game.FaceDummy(1.1f);
    watch.Watch(1);
    watch.where = "the ending";
    game.LandFinishingBlow(game.human);
    watch.Watch(20, [&] { return game.Find("WinBoard").Active(); });
    game.Do("call Ending.SkipRecording");
    watch.where = "the verdict";
    watch.Watch(30, [&] { return game.Find("WinBoard").Active(); });
    EXPECT_GT(watch.samples, 3000);
}

// The inner block ends the first game before the loop starts its own, one fresh game per scene.
TEST(Heads, StayWithinTheNeckReachInTheShowAndTheCeremonies) {
    {
        TestGame game;
        game.LoadText("- {name: FirstStart, CreateNewPlayer: }");
        devtools::LaunchBout(game.World(), {});
        game.Step(2);
        CombatScene& fight = game.Get<CombatScene>();
        HeadWatch watch(game);
        watch.where = "the show";
        watch.Watch(150, [&] { return fight.touchscript->Enabled(); });
        EXPECT_GT(watch.samples, 3000);
    }
    for (const char* scene : {"CelebrationScene", "Celebration BRAWLING", "CareerShow", "LockerRoom"}) {
        TestGame game;
        game.LoadText("- {name: FirstStart, CreateNewPlayer: }");
        kCareerFighter(game.Service<Storage>()).Set("My_LW_Fighter");
        game.Do(fmt::format("load Career\nload \"{}\"", scene));
        HeadWatch watch(game);
        watch.where = scene;
        watch.Watch(9);
        // Nine seconds are 540 frames, so one animator measured throughout is enough to pass 500.
        EXPECT_GT(watch.samples, 500) << scene;
    }
}

}  // namespace
}  // namespace game
