/*
 * Runs the boxer's animator controller on a bare skeleton, without the combat components, and
 * checks its attacks, dodges, steps and falls. Tests set animator parameters, step frames, then
 * read layer states, bone positions or the events noted by AttackLog. The log also sets Attack and
 * Passiv back to 0 when their end events come, which the machine needs in order to settle at rest.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/declare.h"
#include "support/test_game.h"

namespace game {

using namespace engine;

/// Stands in for the combat components: notes an attack's events, and clears the parameters that they clear.
class AttackLog : public Component {
public:
    void HeadBlockBool() { events += "block "; }
    void SendDodge(int) { events += "dodge "; }
    void AttackFunction(int id) { events += fmt::format("arm{} ", id); }
    // Adds nothing when the last note is already "spent" or "end", so a repeated event leaves one
    // entry. After "arm1 spent " a second call changes nothing, while after "arm4 " it adds "spent
    // ".
    void EndOfHitTrigger() { events += events.ends_with("spent ") || events.ends_with("end ") ? "" : "spent "; }
    void EndOfPassiv() { Owner().Get<Animator>()->SetInteger("Passiv", 0); }
    void EndOfAttack() {
        // The note comes first and the parameter is cleared after it. Without the clearing, Attack
        // would keep its number and the machine would not count as done.
        events += "end ";
        Owner().Get<Animator>()->SetInteger("Attack", 0);
    }

    std::string events;
};

RC_COMPONENT(AttackLog) {
    RC_OPERATIONS(HeadBlockBool, SendDodge, AttackFunction, EndOfHitTrigger, EndOfPassiv, EndOfAttack);
    declare.AddedByCode();
}

namespace {

// One state for each of the nine layers, in layer order, as Animator.States lists them. Layer5Idle
// is at index 5, the layer that the attack test asks about.
constexpr const char* kAtRest =
    "idle, New State, New State, New State, NoBlock, Layer5Idle, NoAttack, New State, New State";

class BoxerMachine : public testing::Test, public TestGame {
protected:
    BoxerMachine() {
        LoadText(R"([{name: Boxer, Animator: {controller: NewBoxerAC 1, applyRootMotion: true, target: Opponent},
                      AttackLog: {}}, {name: Opponent, position: [0, 0, 1.2]}])");
        const Node skeleton = Service<Resources>().Yaml("bodies/skeleton.yaml");
        // Every bone is created and placed before any is given its parent, because the second loop
        // finds parents by name and they must exist by then, whatever the order in the file.
        for (const Node& bone : skeleton["bones"].Items())
            World().CreateObject(bone["name"].Text(), Find("Boxer")).SetPosition(bone["at"].As<Vec3>());
        for (const Node& bone : skeleton["bones"].Items())
            if (bone["parent"]) Find(bone["name"].Text()).SetParent(Find(bone["parent"].Text()), true);
        boxer = &Get<Animator>();
    }

    Vec3 Joint(const std::string& name) { return Find("mixamorig:" + name).Position(); }
    // Hands over the log and leaves it empty, so the next attack's events are compared on their
    // own.
    std::string Events() { return std::exchange(Get<AttackLog>().events, {}); }

    Animator* boxer;
};

TEST_F(BoxerMachine, FiresAnAttacksEventsInOrderAndTellsThatItIsUnderWay) {
    const std::pair<int, const char*> kAttacks[] = {{1, "block dodge arm1 spent end "},
                                                    {20, "block dodge arm1 spent arm4 spent arm20 spent end "},
                                                    {103, "block dodge arm103 spent end "}};
    for (const auto& [id, events] : kAttacks) {
        // The layer has no weight in the pose, yet its state must still leave Layer5Idle, since
        // that state is what tells that an attack is under way.
        boxer->SetLayerWeight(5, 0.0f);
        boxer->SetInteger("Attack", id);
        Step();
        EXPECT_FALSE(boxer->IsInState(5, "Layer5Idle"));
        Wait(2.0f);
        EXPECT_EQ(Events(), events);
        EXPECT_EQ(Do("call Animator.States"), kAtRest);
    }
}

TEST_F(BoxerMachine, NeverStaysStuckInAnAttack) {
    const std::pair<const char*, int> kInterruptions[] = {{"AnimationCancel", 1}, {"Passiv", 10}, {"Attack", 0},
                                                          {"Attack", 60},         {"Attack", 5},  {"Attack", 27}};
    for (const int attack : {2, 20, 164}) {
        for (const auto& [parameter, value] : kInterruptions) {
            // Interrupts at frames 1, 8, 15 and so on up to 57, so that the change lands early,
            // midway and late in an attack, or after a short one has ended.
            for (int frames = 1; frames < 60; frames += 7) {
                boxer->SetInteger("Attack", attack);
                Step(frames);
                boxer->SetInteger(parameter, value);
                Wait(3.5f);
                // These stop the test at the first failure, because there is no Rebind between
                // rounds: each one starts from the rest that the last one reached.
                ASSERT_EQ(boxer->GetInteger("Attack"), 0) << attack << " " << parameter << " " << frames;
                ASSERT_EQ(Do("call Animator.States"), kAtRest) << attack << " " << parameter << " " << frames;
            }
        }
    }
}

TEST_F(BoxerMachine, ForgetsABreakOfDodgeThatCameWithNoDodge) {
    // Set while no dodge is running. If the trigger stayed pending, it would cut short the dodge
    // that starts a frame later, and the boxer would not be in Weave after a second.
    boxer->SetTrigger("BreakDodge");
    Step();
    boxer->SetTrigger("DodgeStart");
    Wait(1.0f);
    EXPECT_TRUE(boxer->IsInState(1, "Weave"));
}

TEST_F(BoxerMachine, KeepsAFootOnTheCanvasStillWhileStepping) {
    for (const char* step : {"StepForward", "StepBackward", "StepLeft", "StepRight"}) {
        // Nothing here sets the last direction back to false, so each pass relies on Rebind to
        // start afresh.
        boxer->Rebind();
        boxer->SetBool(step, true);
        Step();
        const Vec3 start = Find("Boxer").Position();
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 left = Joint("LeftToeBase");
            const Vec3 right = Joint("RightToeBase");
            Step();
            // The smaller of the two movements counts, since one foot swings while the other bears
            // the weight. It may slide less than 8 mm in a frame.
            const float slip =
                std::min(glm::distance(left, Joint("LeftToeBase")), glm::distance(right, Joint("RightToeBase")));
            ASSERT_LT(slip, 0.008f) << step << " frame " << frame;
        }
        // A boxer who stood still would pass the slip check, so he must also have travelled more
        // than 0.6 m.
        EXPECT_GT(glm::distance(start, Find("Boxer").Position()), 0.6f) << step;
    }
}

TEST_F(BoxerMachine, FallsOntoTheCanvasAndNeverThroughIt) {
    for (const int fall : {1, 2, 3, 4, 5, 6, 21, 22, 23, 24, 999}) {
        boxer->Rebind();
        boxer->SetLayerWeight(5, 0.0f);
        boxer->SetInteger("KO", fall);
        // Frame by frame, since a knee that swings from one side of the leg to the other between the clip's samples
        // passes under the canvas only in the frames drawn between them. The toes, which the foot rolls over as it
        // falls, are left out.
        for (int frame = 0; frame < 150; ++frame) {
            Step();
            for (const std::string& bone : boxer->Controller()->skeleton->bones) {
                // Toes are skipped only during the fall; the check after the last frame includes
                // them.
                if (bone.ends_with("ToeBase")) continue;
                ASSERT_GT(Find(bone).Position().y, -0.03f) << fall << " " << bone << " frame " << frame;
            }
        }
        for (const std::string& bone : boxer->Controller()->skeleton->bones)
            EXPECT_GT(Find(bone).Position().y, -0.03f) << fall << " " << bone;
        // The floor checks alone would pass for a boxer who never fell. With every bone under 0.55
        // m, he must be lying down.
        for (const std::string& bone : boxer->Controller()->skeleton->bones)
            EXPECT_LT(Find(bone).Position().y, 0.55f) << fall << " " << bone;
    }
}

}  // namespace
}  // namespace game
