/*
 * Steps small scenes and checks the enter and exit calls of triggers, bodies that are held apart
 * and rest on the floor, and ray and overlap queries. Objects are moved by setting positions
 * between steps, so a step has to judge the whole move since the last one. ContactLog gathers the
 * trigger calls as text.
 */
#include "engine/physics/physics.h"

#include "engine/core/declare.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/test_game.h"

namespace engine {

/// Writes "+" for each enter and "-" for each exit, with the other object's name.
class ContactLog : public Component {
public:
    std::string Take() { return std::exchange(log, {}); }

private:
    void OnTriggerEnter(Object& other) override { log += "+" + other.name; }
    void OnTriggerExit(Object& other) override { log += "-" + other.name; }

    std::string log;
};

RC_COMPONENT(ContactLog) {
    declare.AddedByCode();
}

namespace {

constexpr const char* kFistAndHead = R"(
- {name: Fist, position: [0, 0, -0.8], SphereCollider: {radius: 0.05, isTrigger: true}, ContactLog: }
- {name: Head, SphereCollider: {radius: 0.1, isTrigger: true}}
)";

// The floor's top is at y = 1, the rope's near face at z = 4, and each body's origin is at its
// feet.
constexpr const char* kRing = R"(
- {name: Floor, BoxCollider: {size: [16, 2, 16]}}
- {name: Rope, position: [0, 2, 5], BoxCollider: {size: [12, 4, 2]}, layer: 3}
- {name: A, position: [0, 1.3, 0], RigidBody: , CapsuleCollider: {radius: 0.4, height: 1.8, center: [0, 0.9, 0]}}
- {name: B, position: [0, 1, 2], RigidBody: , CapsuleCollider: {radius: 0.4, height: 1.8, center: [0, 0.9, 0]}}
)";

void Walk(TestGame& game, Object& walker, Vec3 stride, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        walker.SetPosition(walker.Position() + stride);
        game.Step();
    }
}

TEST(Triggers, AFastFistCannotTunnelButAPlacementTouchesNothing) {
    TestGame game;
    game.LoadText(kFistAndHead);
    ContactLog& log = game.Get<ContactLog>();
    Object& fist = game.Find("Fist");

    // Goes from z = -0.8 to 0.8 in one step. The spheres touch only within 0.15 m of each other,
    // so neither end overlaps and the path between has to be tested.
    Walk(game, fist, {0, 0, 1.6f}, 1);
    EXPECT_EQ(log.Take(), "+Head");
    game.Step();
    EXPECT_EQ(log.Take(), "-Head");

    // Five metres in one step count as a placement, so crossing the head reports nothing. The last
    // walk passes 0.2 m aside, beyond the 0.15 m of both radii.
    Walk(game, fist, {0, 0, -5}, 1);
    fist.SetPosition({0.2f, 0, -0.8f});
    game.Step();
    Walk(game, fist, {0, 0, 1.6f}, 1);
    EXPECT_EQ(log.Take(), "") << "a placement across it and a near miss";
}

TEST(Triggers, SwitchingOnWhileOverlappingEntersAndSwitchingOffDoesNotExit) {
    TestGame game;
    game.LoadText(kFistAndHead);
    ContactLog& log = game.Get<ContactLog>();
    Collider& fist = game.Get<Collider>("Fist");
    fist.Owner().SetPosition({0, 0, 0});
    game.Step(3);
    EXPECT_EQ(log.Take(), "+Head");

    fist.SetEnabled(false);
    game.Step(3);
    EXPECT_EQ(log.Take(), "");
    fist.SetEnabled(true);
    game.Step();
    // Off and on again between two steps still counts as a new enter, with no exit before it.
    fist.SetEnabled(false);
    fist.SetEnabled(true);
    game.Step();
    EXPECT_EQ(log.Take(), "+Head+Head");
}

TEST(Bodies, LandOnTheFloorAndStayPut) {
    TestGame game;
    game.LoadText(kRing);
    game.Wait(20);
    EXPECT_LT(glm::distance(game.Find("A").Position(), Vec3(0, 1, 0)), 0.005f);
}

TEST(Bodies, TheWalkerIsStoppedByOthersAndByTheRopes) {
    TestGame game;
    game.LoadText(kRing);
    Object& a = game.Find("A");
    Object& b = game.Find("B");
    game.Wait(1);

    // Forty strides would cover 2 m and end on B, but A stops two radii, 0.8 m, short of it.
    Walk(game, a, {0, 0, 0.05f}, 40);
    EXPECT_NEAR(b.Position().z - a.Position().z, 0.8f, 0.005f);
    EXPECT_NEAR(b.Position().z, 2.0f, 0.03f) << "a lunge does not shove";

    // The rope's face at z = 4 less the radius of 0.4 gives 3.6.
    Walk(game, b, {0, 0, 0.05f}, 80);
    EXPECT_NEAR(b.Position().z, 3.6f, 0.005f);

    b.SetPosition(a.Position());
    game.Step(2);
    EXPECT_GT(glm::distance(a.Position(), b.Position()), 0.79f) << "placed on one spot";
}

TEST(Queries, FindTheNearestFirstAndHeedLayers) {
    TestGame game;
    game.LoadText(kRing);
    const Physics& physics = game.Service<Physics>();
    // The ray starts inside A, which is not reported. Its direction has length 2, while distances
    // stay in metres: B's surface is at 2 - 0.4 = 1.6.
    const Ray fromInsideA{{0, 2, 0}, {0, 0, 2}};

    const List<RayHit> hits = physics.RaycastAll(fromInsideA, 10);
    ASSERT_EQ(hits.Count(), 2);
    EXPECT_EQ(hits[0].collider->Owner().name, "B");
    EXPECT_NEAR(hits[0].distance, 1.6f, 0.005f);
    EXPECT_NEAR(hits[0].normal.z, -1, 0.01f);
    EXPECT_EQ(physics.Raycast(fromInsideA, 10, 1 << 3).value().collider->Owner().name, "Rope");
    EXPECT_FALSE(physics.Raycast(fromInsideA, 1.5f));
    EXPECT_FALSE(physics.Raycast(fromInsideA, 10, 0));

    // Both capsules are 1 - 0.4 = 0.6 m from this point.
    EXPECT_EQ(physics.OverlapSphere({0, 2, 1}, 0.7f).Count(), 2);
    EXPECT_EQ(physics.OverlapSphere({0, 2, 1}, 0.5f).Count(), 0);
    // The sizes are half extents: 0.7 reaches the bodies only once the long side is turned along
    // z.
    EXPECT_EQ(physics.OverlapBox({0, 2, 1}, {0.7f, 0.1f, 0.1f}, kNoRotation).Count(), 0);
    EXPECT_EQ(physics.OverlapBox({0, 2, 1}, {0.7f, 0.1f, 0.1f}, AngleAxis(90, kUp)).Count(), 2);
}

}  // namespace
}  // namespace engine
