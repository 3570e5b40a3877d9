/*
 * Runs coroutines, delayed calls, repeats and tweens on a Probe and compares its notes in the
 * Diary. Time moves only when a test steps the game or waits, so what has resumed by a given step
 * is exact.
 */
#include <gmock/gmock.h>

#include "engine/core/probe.h"
#include "support/test_game.h"

namespace engine {
namespace {

// The word is taken by value because the coroutine reads it again after the wait, when the
// caller's argument is gone.
Routine NoteAround(Probe& probe, std::string word, float seconds) {
    probe.Note(word + "1");
    co_await Seconds(seconds);
    probe.Note(word + "2");
}

Routine HideSelf(Probe& probe) {
    probe.Owner().Hide();
    probe.Note("hidden");
    co_await NextFrame();
    probe.Note("never");
}

Routine TouchLater(Probe& probe) {
    co_await NextFrame();
    probe.TouchPartner();
}

Routine Nest(Probe& probe) {
    co_await NoteAround(probe, "inner", 0.0f);
    co_await TouchLater(probe);
    probe.Note("never");
}

class Routines : public testing::Test {
protected:
    static Probe& MakeProbe(TestGame& game) {
        game.LoadText("[{name: P, Probe: }]");
        game.Service<Diary>().Take();
        return game.Get<Probe>();
    }

    // Must stay ahead of probe and diary, which are initialised from it.
    TestGame game;
    Probe& probe = MakeProbe(game);
    Diary& diary = game.Service<Diary>();
};

TEST_F(Routines, RunAtOnceAndResumeInStartingOrderInScaledTime) {
    game.World().Time().SetScale(0.5f);
    probe.Run(NoteAround(probe, "a", 1.0f));
    probe.Run(NoteAround(probe, "b", 1.0f));
    EXPECT_EQ(diary.Take(), "P.a1 P.b1");
    // At half speed one second takes two, or 120 steps of 1/60 s, so step 119 is one too early.
    game.Step(119);
    EXPECT_EQ(diary.Take(), "");
    game.Step();
    EXPECT_EQ(diary.Take(), "P.a2 P.b2");
}

TEST_F(Routines, SurviveDisablingButEndWhenHiddenOrCancelled) {
    probe.Run(NoteAround(probe, "disabled", 0.0f));
    probe.Run(NoteAround(probe, "cancelled", 0.0f)).Cancel();
    probe.SetEnabled(false);
    diary.Take();
    game.Step();
    EXPECT_EQ(diary.Take(), "P.disabled2");

    probe.After(
        0.0f, [&] { probe.Note("outlived"); }, EndsWhen::Destroyed);
    // The routine hides its owner before its first wait, and showing the owner again does not
    // bring the routine back.
    probe.Run(HideSelf(probe));
    probe.Owner().Show();
    game.Step();
    EXPECT_EQ(diary.Take(), "P.hidden P.outlived");
}

TEST_F(Routines, AnErrorEndsOnlyItsRoutineAndNamesTheComponent) {
    probe.Run(Nest(probe));
    probe.Run(NoteAround(probe, "other", 0.1f));
    game.Wait(0.2f);
    EXPECT_EQ(diary.Take(), "P.inner1 P.other1 P.inner2 P.other2");
    EXPECT_THAT(game.World().TakeErrors(), testing::ElementsAre("Probe on P: an empty reference was used"));
}

TEST_F(Routines, RepeatsDoNotDriftAndTweensEndExactly) {
    int calls = 0;
    float value = 0.0f;
    // 11.05 / 0.11 gives 100 calls. Were each wait rounded up to 7 whole frames, only 94 would
    // fit.
    probe.Every(0.11f, 0.11f, [&] { ++calls; });
    probe.Tween(1.0f, 0.3f, 0.77f, [&](float now) { value = now; });
    game.Wait(11.05f);
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(value, 0.3f);
}

}  // namespace
}  // namespace engine
