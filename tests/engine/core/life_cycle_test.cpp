/*
 * Pins down the order in which components wake, load, start, run and die, and how objects are
 * found and placed. Probe components write each event as "name.event" into the Diary service, and
 * Take returns the entries and empties it, so a test compares one string for each stretch of time.
 * Calls to Take whose result is dropped clear away the entries of the setup.
 */
#include "engine/core/error.h"
#include "engine/core/probe.h"
#include "support/test_game.h"

namespace engine {
namespace {

TEST(LifeCycle, WakesAllThenNotifiesThenStartsInFileOrder) {
    TestGame game;
    // A is the first object but gets its Probe from the last entry of the file, so it comes after
    // C: the order is that of the components.
    game.LoadText("[{name: A, children: [{name: B, Probe: }]}, {name: C, Probe: }, {extend: A, Probe: }]");
    EXPECT_EQ(game.Service<Diary>().Take(), "B.wake C.wake A.wake B.loaded C.loaded A.loaded B.start C.start A.start");
}

TEST(LifeCycle, HiddenAndDisabledComponentsStartOnceWhenTheyFirstRun) {
    TestGame game;
    Diary& diary = game.Service<Diary>();
    game.LoadText("[{name: A, active: false, Probe: {notesFrames: true}}, {name: B, Probe: {enabled: false}}]");
    // A hidden object does not even wake, while a disabled component wakes and hears of the load
    // but does not start.
    EXPECT_EQ(diary.Take(), "B.wake B.loaded");

    game.Find("A").Show();
    EXPECT_EQ(diary.Take(), "A.wake");
    game.Get<Probe>("B").SetEnabled(true);
    game.Step();
    // Both start in the next step, and A then notes its first frame; B has not asked for frame
    // notes.
    EXPECT_EQ(diary.Take(), "A.start B.start A.frame");

    // The second showing must bring neither another wake nor another start, and the step spent
    // hidden must add no frame.
    game.Find("A").Hide();
    game.Step();
    game.Find("A").Show();
    game.Step();
    EXPECT_EQ(diary.Take(), "A.frame");
}

TEST(LifeCycle, DestroyingWaitsForTheFrameEndAndEmptiesHandles) {
    TestGame game;
    game.LoadText("[{name: A, Probe: {partner: B}}, {name: Holder, children: [{name: B, Probe: }]}]");
    Probe& probe = game.Get<Probe>("A");
    game.Service<Diary>().Take();

    game.Find("B").Destroy();
    // B is now doomed twice, by itself and through its parent, yet must note its end once.
    game.Find("Holder").Destroy();
    // The handle stays usable until the frame ends, so other code in the same frame can still
    // reach the object.
    EXPECT_TRUE(probe.partner);
    game.Step();
    EXPECT_FALSE(probe.partner);
    EXPECT_EQ(game.Service<Diary>().Take(), "B.destroy");
    EXPECT_THROW(probe.TouchPartner(), StepError);
}

TEST(LifeCycle, KeptObjectsSurviveALoadAndHearOfIt) {
    TestGame game;
    game.LoadText("[{name: Gone, Probe: , children: [{name: Kept, Probe: }]}]");
    // Kept is a child of the object that the load removes, so keeping it must also save it from
    // its parent's end. Afterwards it hears of the load but does not wake or start again.
    game.Find("Kept").Keep();
    game.Service<Diary>().Take();

    game.LoadText("[{name: New, Probe: }]");
    EXPECT_EQ(game.Service<Diary>().Take(), "Gone.destroy New.wake Kept.loaded New.loaded New.start");
}

// A reply that keeps a menu up for some frames more on a busy machine must not change the bout that follows it.
TEST(LifeCycle, AScenePlaysAlikeHoweverLongTheScenesBeforeItTook) {
    const auto play = [](int framesBefore) {
        TestGame game;
        game.LoadText("[{name: Menu, Probe: }]");
        for (int frame = 0; frame < framesBefore; ++frame) {
            // Uses up random numbers as well as frames, so that neither can leak into the bout.
            game.World().Rng().Bits();
            game.Step();
        }
        game.LoadText("[{name: Bout, Probe: {notesFrames: true, notesPhysics: true}}]");
        game.Service<Diary>().Take();
        game.Step(12);
        // Two random draws and the notes of 12 steps stand for the course of the bout; equal
        // strings mean equal play.
        return fmt::format("{} {} {}", game.World().Rng().Bits(), game.World().Rng().Int(0, 1000),
                           game.Service<Diary>().Take());
    };
    const std::string first = play(3);
    EXPECT_EQ(play(4), first);
    EXPECT_EQ(play(50), first);

    // The next build of the same scene draws afresh.
    TestGame game;
    game.LoadText("[{name: Bout, Probe: }]");
    const std::uint64_t firstBuild = game.World().Rng().Bits();
    game.LoadText("[{name: Bout, Probe: }]");
    // Two loads of the same scene must differ in their random numbers. The runs above agree
    // because each loads one scene before the bout.
    EXPECT_NE(game.World().Rng().Bits(), firstBuild);
}

TEST(Objects, SearchesFollowTheirOwnOrderAndVisibility) {
    TestGame game;
    game.LoadText(R"(
- name: Root
  children:
    - {name: Deep, children: [{name: X, tag: deep}]}
    - {name: X, tag: direct, active: false})");
    // A search from an object takes the nearer X although it is hidden; a search of the world
    // passes over the hidden one and finds the deeper.
    EXPECT_EQ(game.Find("Root").Find("X")->tag, "direct");
    EXPECT_EQ(game.World().Find("X")->tag, "deep");
    EXPECT_EQ(game.Find("Root").Child("Deep/X")->tag, "deep");
    EXPECT_FALSE(game.Find("Root").Child("Missing/X"));
}

TEST(Objects, PlacementFollowsParentsAndSurvivesReparenting) {
    TestGame game;
    game.LoadText(
        "[{name: A, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: B, position: [0, 0, 1]}]}]");
    Object& child = game.Find("B");
    // B's offset of 1 along z is doubled by the scale and turned onto x by the 90 degrees, then
    // added to A's position: 2 + 1 = 3.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);

    game.Find("A").SetLocalPosition({0, 5, 0});
    // Detaching with true keeps the place in the world, so the local position becomes (2, 5, 0)
    // and B still faces right.
    child.SetParent({}, true);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 5, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-5f);
}

}  // namespace
}  // namespace engine
