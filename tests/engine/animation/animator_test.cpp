/*
 * Runs state machines written as short YAML texts on a small scene and checks what they leave
 * behind: notes, fields, placements and bone rotations. A test starts a machine on the Actor,
 * moves time on with Advance for the animator alone or with Step and Wait for the whole game, and
 * then reads the result. Event actions and curves reach a logging component through its declared
 * operation and fields. Tests of poses first hang a chain of bones under the Actor, because the
 * scene comes without a body.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/assets/neck_reach.h"
#include "engine/core/declare.h"
#include "support/test_game.h"

namespace engine {

// Gives machines something to act on: events call its operation, and curves drive its fields.
class CueLog : public Component {
public:
    void Note(const std::string& word) { notes += word + " "; }

    // Kept out of the declared fields, since the tests read and empty it directly.
    std::string notes;
    float level = 0.0f;
    Color tint;
};

RC_COMPONENT(CueLog) {
    RC_FIELDS(level, tint);
    RC_OPERATIONS(Note);
    declare.AddedByCode();
}

namespace {

// Inherits the game as well as the test, so each test gets a fresh world and calls the game's
// helpers without a prefix.
class Animators : public testing::Test, public TestGame {
protected:
    Animators() {
        LoadText(
            "[{name: Actor, Animator: {target: Partner}, CueLog: {}, children: [{name: Prop}]},"
            " {name: Partner, CueLog: {}}]");
    }

    // Faults in the text are thrown from here as ContentError, with "machine" as the source name
    // in front of the line number.
    Asset<AnimatorController> Machine(const std::string& yaml) {
        return std::make_shared<AnimatorController>(Node::Parse(yaml, "machine"), Service<Resources>());
    }
    // Replaces the controller on the same Animator, so a test may call it again to begin from a
    // new machine.
    Animator& Start(const std::string& yaml) {
        Get<Animator>().SetController(Machine(yaml));
        return Get<Animator>();
    }
    // Empties the log as it reads it, so each call returns just what was noted since the last one.
    std::string Notes(const std::string& object = "Actor") { return std::exchange(Get<CueLog>(object).notes, {}); }

    /// The bones from the hips to the head, which is enough of a body to see a pose on.
    Object& AttachBody() {
        const std::vector<std::string>& bones = Service<Resources>().Load<Clip>("footwork/idle")->bones;
        Object* bone = &Find("Actor");
        // Each bone becomes the child of the one before, so the first six names form a single
        // chain and bones[5] is its end, the head.
        for (const std::string& name : std::span(bones).first(6)) bone = &World().CreateObject(name, *bone);
        return *Find("Actor").Child(bones.front());
    }
};

// In 2.5 seconds of a one-second loop, "a" falls at 0, 1 and 2 and "b" at 0.6 and 1.6; the next
// "b" at 2.6 is out of reach. One frame of 2.5 seconds has to give the same notes as 150 short
// ones.
TEST_F(Animators, FireEachEventOnceAndInOrderHoweverLongTheFrame) {
    // The later event is listed first, so the order of the notes must come from the times and not
    // from the text.
    const std::string machine = R"(states:
      Spin: {seconds: 1, loop: true, events: {0.6: [target.Note: far, Note: b], 0: [Note: a]}})";
    for (const int frames : {1, 7, 150}) {
        Animator& animator = Start(machine);
        for (int frame = 0; frame < frames; ++frame) animator.Advance(2.5f / static_cast<float>(frames));
        EXPECT_EQ(Notes(), "a b a b a ") << frames << " frames";
        EXPECT_EQ(Notes("Partner"), "far far ");
    }
}

TEST_F(Animators, KeepATriggerUntilItIsUsedAndAPulseForOneFrame) {
    Animator& animator = Start(R"(
      parameters: {Go: trigger, Flash: pulse, Held: false}
      layers:
        - states:
            Busy: {seconds: 1, hold: end, sets: Held}
            Flashed: {when: Flash}
            Gone: {when: Go}
        - states:
            Waiting: {to: {state: Free, when: not Held}}
            Free:)");
    animator.SetTrigger("Go");
    animator.SetTrigger("Flash");
    // Busy holds until its end at 1 second, so at 0.5 neither request can be met: the pulse lapses
    // while the trigger waits. Busy also keeps Held true, which holds the second layer in Waiting.
    Wait(0.5f);
    EXPECT_EQ(Do("call Animator.States"), "Busy, Waiting");
    // At 1.1 seconds Busy is over. Gone wins although Flashed is listed first, because the pulse
    // has lapsed, and Held falls back to false, which frees the second layer.
    Wait(0.6f);
    EXPECT_EQ(Do("call Animator.States"), "Gone, Free");
    // Entering Gone used the trigger up.
    EXPECT_FALSE(animator.GetBool("Go"));
}

TEST_F(Animators, LetAStateThatIsCutOffUndoWhatItBegan) {
    Animator& animator = Start(R"(
      parameters: {Count: 3}
      states:
        Idle:
        Swing: {seconds: 1, enter: [Note: in], exit: [Note: out], events: {0.9: [Note: late]}})");
    // Rebind has to come last: it resets the parameters, and the check at the top of the loop
    // expects Count to be still 5.
    const std::function<void()> interruptions[] = {[&] { animator.Play("Idle"); },
                                                   [&] { Find("Actor").Hide(), Find("Actor").Show(); },
                                                   [&] { animator.Rebind(); }};
    animator.SetInteger("Count", 5);
    for (const auto& interrupt : interruptions) {
        EXPECT_EQ(animator.GetInteger("Count"), 5);
        animator.Play("Swing");
        Wait(0.5f);
        interrupt();
        // Swing would have reached its late event at 0.9 within this second, so a missing "late"
        // shows that it was really cut off.
        Wait(1.0f);
        EXPECT_EQ(Notes(), "in out ");
        EXPECT_TRUE(animator.IsInState(0, "Idle"));
    }
    EXPECT_EQ(animator.GetInteger("Count"), 3);
}

// The event restarts the machine from inside its own list of actions. The rest of that list must
// still run, and the event must not fire a second time in the same frame.
TEST_F(Animators, SurviveAnEventThatRebindsThem) {
    Start("states: {Once: {seconds: 1, events: {0.5: [Rebind, Note: after]}}}").Advance(0.7f);
    EXPECT_EQ(Notes(), "after ");
}

TEST_F(Animators, DriveFieldsAndPlacementsWithoutOvershooting) {
    Animator& animator = Start(R"(states:
      Move:
        curves:
          CueLog.level: {0: 0, 1: 10, 2: 10, 3: 0}
          CueLog.tint: {0: "#000000", 3: "#ffffff", ease: Linear}
          Prop:position: {0: [0, 0, 0], 1.5: [2, 4, 6]}
          Prop:active: {0: true, 2: false})");
    // At 1.5 the level lies between two keys of 10, where a smooth curve could bulge above 10. The
    // linear tint is halfway through its 3 seconds, so 0.5, and the position is exactly at its
    // last key.
    animator.Advance(1.5f);
    EXPECT_FLOAT_EQ(Get<CueLog>().level, 10.0f);
    EXPECT_NEAR(Get<CueLog>().tint.g, 0.5f, 1e-4f);
    EXPECT_EQ(Find("Prop").LocalPosition(), Vec3(2.0f, 4.0f, 6.0f));
    EXPECT_TRUE(Find("Prop").ActiveSelf());
    // Time is now far beyond the last keys, where the curves hold their final values.
    animator.Advance(9.0f);
    EXPECT_FALSE(Find("Prop").ActiveSelf());
}

TEST_F(Animators, PoseABodyThatIsAttachedOrReplacedLater) {
    Start("states: {Stand: footwork/idle}");
    for (int body = 0; body < 2; ++body) {
        // Runs a frame without a body: at first none is attached yet, and in the second round this
        // step also clears away the hips destroyed below.
        Step();
        Object& hips = AttachBody();
        Step();
        // The height comes from the clip's pose, so it shows that the animator has found the new
        // bones.
        EXPECT_NEAR(hips.LocalPosition().y, 0.92f, 0.05f);
        hips.Destroy();
    }
}

TEST_F(Animators, MoveOnlyTheMaskedBonesOfALayerByItsWeight) {
    // Speed 0 freezes both clips, which leaves the layer's weight as the one thing that changes
    // the pose.
    Animator& animator = Start(R"(layers:
      - states: {Stand: {clip: show/stand, speed: 0}}
      - {bones: [Head], weight: 0, states: {Hang: {clip: show/dejected, speed: 0}}})");
    Object& hips = AttachBody();
    const Object& head = *hips.Find(animator.Controller()->skeleton->bones[5]);
    const auto headPitch = [&](float weight) {
        animator.SetLayerWeight(1, weight);
        Step();
        // Brings the angle into -180 to 180, so that 350 counts as -10 and pitches can be compared
        // and averaged.
        return std::remainder(head.Euler().x, 360.0f);
    };
    const float up = headPitch(0.0f);
    const Quat spine = hips.Children()[0]->LocalRotation();
    const float down = headPitch(1.0f);
    EXPECT_GT(down, up + 10.0f);
    // The spine is outside the mask and must not move. A quaternion and its negative are the same
    // rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(hips.Children()[0]->LocalRotation(), spine)), 1.0f, 1e-6f);
    EXPECT_NEAR(headPitch(0.5f), (up + down) / 2.0f, 0.5f);
}

TEST_F(Animators, TurnTheHeadTowardsWhatTheyLookAt) {
    Animator& animator = Start("states: {Stand: {clip: show/stand, speed: 0}}");
    const Object& head = *AttachBody().Find(animator.Controller()->skeleton->bones[5]);
    animator.SetLookAt({3.0f, 1.0f, 3.0f}, 1.0f);
    Step(3);
    // A dot product above 0.999 means within about 2.6 degrees of the direction.
    EXPECT_GT(glm::dot(head.Forward(), Normalized(Vec3(3.0f, 0.0f, 3.0f))), 0.999f);
}

TEST_F(Animators, TurnTheHeadNoFurtherThanANeckReaches) {
    // Points at the feet and overhead, which chest and neck together would reach only by going beyond the neck's range.
    const Vec3 kPoints[] = {{0.0f, 0.0f, 0.3f}, {0.0f, 4.0f, 0.4f}};
    Animator& animator = Start("states: {Stand: {clip: show/stand, speed: 0}}");
    const ClipData& skeleton = *animator.Controller()->skeleton;
    Object& hips = AttachBody();
    const Object& chest = *hips.Find(skeleton.bones[skeleton.lookBones.front()]);
    const Object& head = *hips.Find(skeleton.bones[skeleton.lookBones.back()]);
    for (const Vec3 point : kPoints) {
        animator.SetLookAt(point, 1.0f);
        Step(3);
        // Undoing the chest's rotation leaves the head's turn relative to the chest, which is what
        // the neck's limits apply to.
        const HeadAngles angles = AnglesOf(glm::conjugate(chest.Rotation()) * head.Rotation());
        const auto where = fmt::format("looking at ({}, {}, {})", point.x, point.y, point.z);
        EXPECT_LE(std::abs(angles.right), kHeadTurn + 0.1f) << where;
        EXPECT_LE(angles.down, kHeadDown + 0.1f) << where;
        EXPECT_GE(angles.down, -kHeadUp - 0.1f) << where;
        EXPECT_LE(std::abs(angles.tip), kHeadTip + 0.1f) << where;
        // It still turns as far as it may.
        EXPECT_GT(std::max({std::abs(angles.right) / kHeadTurn, angles.down / kHeadDown, -angles.down / kHeadUp}),
                  0.99f)
            << where;
    }
}

TEST_F(Animators, CarryTheirObjectAlongItsOwnFacingAndScale) {
    Animator& animator = Start("states: {Walk: cast/walk}");
    Find("Actor").SetEuler({0.0f, 90.0f, 0.0f});
    Find("Actor").SetLocalScale(Vec3(2.0f));
    animator.Advance(1.0f);
    // Without root motion the walk plays on the spot, and this second is not made up for later.
    EXPECT_EQ(Find("Actor").Position(), Vec3(0.0f));
    animator.applyRootMotion = true;
    animator.Advance(3.0f);
    // Turned by 90 degrees, the Actor faces along x. The walk covers one unit a second, so 3
    // seconds at scale 2 make 6.
    EXPECT_NEAR(Find("Actor").Position().x, 6.0f, 0.01f);
}

TEST_F(Animators, NameTheLineOfAFault) {
    const std::pair<const char*, const char*> kFaults[] = {
        {"B: {clip: nothing}", "no clip"},
        {"B: {when: Missing}", "no parameter"},
        {"B: {when: Go >= 2}", "condition"},
        {"B: {next: C}", "no state"},
        {"B: {like: other}", "no kind"},
        {"B: {spead: 2}", "spead"},
        {"B: {clip: attacks/1, events: {lands: [Note: x]}}", "no marker"},
        {"B: {curves: {CueLog.levle: {0: 1}}}", "levle"},
    };
    for (const auto& [state, complaint] : kFaults) {
        try {
            Machine(fmt::format("parameters: {{Go: false}}\nstates:\n  A:\n  {}", state));
            ADD_FAILURE() << state;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("machine:4:")) << error.what();
            EXPECT_NE(std::string(error.what()).find(complaint), std::string::npos) << error.what();
        }
    }
}

// The cues at 0.1 and 0.2 are listed in reverse, and a single step of 0.3 passes both. At 1 second
// the object hides itself, so the cue after it at the same time must not run. Showing it starts
// the timeline from zero, and 0.15 seconds reach just the first cue.
TEST(Timelines, RunEachCueOnceInOrderAndAgainWhenShown) {
    TestGame game;
    game.LoadText(R"([{name: Show, CueLog: {}, Timeline: {cues: [
        {at: 0.2, run: [CueLog.Note: b]}, {at: 0.1, run: [CueLog.Note: a]}, {at: 1, run: [hide: Show]},
        {at: 1, run: [CueLog.Note: never]}]}}])");
    game.World().Step(0.3f);
    EXPECT_EQ(game.Get<CueLog>().notes, "a b ");
    game.Wait(2.0f);
    game.Find("Show").Show();
    game.Wait(0.15f);
    EXPECT_EQ(game.Get<CueLog>().notes, "a b a ");
}

}  // namespace
}  // namespace engine
