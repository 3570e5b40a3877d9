/*
 * Plays two ceremony scenes, a Hall of Fame with an applauding crowd and a grand final told in
 * camera shots, and checks what is visible and which animator flags are set at chosen moments.
 * Each fixture writes its scene as text, loads it and steps once, so the scripts have begun before
 * the first wait. Waits add up within a test, and many checks sit just before or just after a
 * deadline, so changing one wait shifts every later check in that test.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "game/career/ceremonies.h"
#include "support/test_game.h"

namespace game {
namespace {

/// A Hall of Fame of two detailed members and one simple one, all seated in the same way, with two stages' copies.
class HallOfFame : public testing::Test {
protected:
    // An empty `detailed` empties the mesh list and the animator list together, which keeps the
    // two the same length. The doubled braces are literal braces to fmt; only {0} and {1} are
    // filled in.
    void Build(const std::string& detailed) {
        game.LoadText(fmt::format(R"(
- {{name: A, instance: Fans/Man}}
- {{name: B, instance: Fans/Woman}}
- {{name: C, instance: Fans/Man}}
- {{name: Flare, active: false}}
- {{name: Laser, Animator: }}
- {{name: Speaker, Animator: }}
- {{name: Cheer, AudioSource: }}
- {{name: Suit, Animator: }}
- {{name: GiverSuit, Animator: }}
- {{name: P0, active: false, Animator: }}
- {{name: P1, active: false, Animator: }}
- {{name: P2, active: false, Animator: }}
- {{name: G0, active: false, Animator: }}
- {{name: G1, active: false, Animator: }}
- {{name: G2, active: false, Animator: }}
- {{name: Staff, Animator: }}
- name: Ceremony
  BoxerSuitScript: {{PlayersGOList: [P0, P1, P2], trophyGiverGOList: [G0, G1, G2]}}
  HOFCrowdSystem:
    playerStaff: [Staff]
    BSC: Ceremony
    hadleyAnimator: Speaker
    hadley: Speaker
    HQcrowdTextures: [Shorts/Shorts Blue]
    LQcrowdTextures: [Skins/Skin 1]
    HQcrowdMeshes: [{0}]
    HQcrowdAnimators: [{1}]
    LQcrowdMeshes: [C/Mesh]
    LQcrowdAnimators: [C]
    sittingAnimators: [HOFSeated]
    flares: [Flare]
    lasers: [Laser]
    playerSuitGO: Suit
    vantrySuitGO: GiverSuit
    crowdCheer: Cheer
    crowdCheer2: Cheer
    boxerSpeech: Cheer
    musicSound: Cheer
)",
                                  detailed, detailed.empty() ? "" : "A, B"));
        // The laser's MegaArena flag is expected straight after building, with no wait, so the
        // crowd script has to start within this step.
        game.Step();
    }
    void BuildWithDetailed() { Build("A/Mesh, B/Mesh"); }

    HOFCrowdSystem& Crowd() { return game.Get<HOFCrowdSystem>("Ceremony"); }
    std::string_view State(const std::string& member) { return game.Get<Animator>(member).StateName(); }
    // A false result only means some state other than Clapping. Tests that need a seated member
    // compare State with Seated instead.
    bool Standing(const std::string& member) { return State(member) == "Clapping"; }
    bool Raised(const std::string& object, const std::string& trigger) {
        return game.Get<Animator>(object).GetBool(trigger);
    }
    bool Shown(const std::string& object) { return game.Find(object).ActiveSelf(); }

    TestGame game;
};

TEST_F(HallOfFame, TheCrowdRisesMemberByMemberAfterTwoSecondsAndSitsFourSecondsAfterTheLast) {
    BuildWithDetailed();
    // The wave starts at 2 s, so this stops just short of it.
    game.Wait(1.9f);
    EXPECT_THAT((std::vector{State("A"), State("B"), State("C")}), testing::Each("Seated"));
    // About 2.05 s in: A rises at 2 s, and B can follow at 2.1 s at the earliest.
    game.Wait(0.15f);
    EXPECT_TRUE(Standing("A"));
    // Each detailed member waits at least 0.1 s for the one before, and the simple crowd waits for them all.
    EXPECT_FALSE(Standing("B"));
    EXPECT_FALSE(Standing("C"));
    // About 3.25 s in, just past the latest end of the wave at 3.2 s, so the check holds however
    // long the gaps between members were.
    game.Wait(1.2f);
    EXPECT_TRUE(Standing("B"));
    EXPECT_TRUE(Standing("C"));
    // The wave ends between 2.2 s and 3.2 s, and its sit-down comes 4 s later.
    game.Wait(6.1f - 3.25f);
    // At 6.1 s even the shortest wave still stands, since 2.2 + 4 = 6.2.
    EXPECT_TRUE(Standing("C"));
    // At 7.3 s even the longest wave has sat down, since 3.2 + 4 = 7.2.
    game.Wait(1.2f);
    EXPECT_THAT((std::vector{State("A"), State("B"), State("C")}), testing::Each("Seated"));
}

TEST_F(HallOfFame, WithoutADetailedCrowdTheSimpleOneRisesAtTheWaveStart) {
    // With both detailed lists empty there are no gaps to wait out, so C rises at 2 s itself:
    // still down at 1.95 s, up at 2.05 s.
    Build("");
    game.Wait(1.95f);
    EXPECT_FALSE(Standing("C"));
    game.Wait(0.1f);
    EXPECT_TRUE(Standing("C"));
}

TEST_F(HallOfFame, TheFinalApplauseStaysStandingUnlessAnEarlierWaveStillSitsDown) {
    BuildWithDetailed();
    // The opening wave sits down by 7.2 s at the latest, so after 10 s no sit-down is pending that
    // could end the final applause.
    game.Wait(10.0f);
    Crowd().ApplauseFINALTrigger();
    game.Wait(30.0f);
    EXPECT_TRUE(Standing("A"));
    EXPECT_TRUE(Standing("C"));

    // No time passes between the two calls, so the first wave's sit-down is still to come when the
    // final applause begins. It is not cancelled and seats everyone between 8 s and 8.5 s after
    // the calls.
    Crowd().ApplauseTrigger();
    Crowd().ApplauseFINALTrigger();
    game.Wait(8.0f);
    EXPECT_TRUE(Standing("C"));
    game.Wait(0.5f);
    EXPECT_FALSE(Standing("A"));
    EXPECT_FALSE(Standing("C"));
}

TEST_F(HallOfFame, TheLightsComeUpAfterThreeSecondsAndTheEffectsSwitchByTheFlaresAlone) {
    BuildWithDetailed();
    EXPECT_TRUE(Raised("Laser", "MegaArena"));
    game.Wait(2.9f);
    EXPECT_FALSE(Shown("Flare"));
    game.Wait(0.15f);
    EXPECT_TRUE(Shown("Flare"));
    EXPECT_FALSE(Raised("Laser", "MegaArena"));
    EXPECT_TRUE(Raised("Laser", "TurnOnLights"));

    // Off comes before on because the flare is already lit here; the other order would let the
    // first pass succeed without any change.
    for (const bool on : {false, true}) {
        // Both flags are put back to the opposite of what is expected, so values left by the
        // opening lights or the previous pass cannot satisfy the checks.
        game.Get<Animator>("Laser").ResetTrigger("TurnOnLights");
        game.Get<Animator>("Laser").SetBool("MegaArena", true);
        on ? Crowd().EnableFX() : Crowd().DisableFX();
        EXPECT_EQ(Shown("Flare"), on);
        EXPECT_TRUE(Raised("Laser", "TurnOnLights")) << on;
        EXPECT_FALSE(Raised("Laser", "MegaArena")) << on;
    }
}

TEST_F(HallOfFame, EachStageShowsItsOwnPairAndHidesTheOneBefore) {
    BuildWithDetailed();
    // The scene text holds no HOFEvents, so the test adds one and links it to the crowd by hand
    // before calling any stage.
    HOFEvents& events = game.World().CreateObject("Events").Add<HOFEvents>();
    events.HCS = &Crowd();

    events.HandshakeSEQ();
    // Suit and GiverSuit are the pair on show before any stage, so the first stage has to hide
    // them rather than a numbered pair.
    EXPECT_FALSE(Shown("Suit"));
    EXPECT_FALSE(Shown("GiverSuit"));
    EXPECT_TRUE(Shown("P0") && Shown("G0"));
    EXPECT_TRUE(Raised("P0", "Handshake") && Raised("G0", "Handshake"));

    events.AwardSEQ();
    EXPECT_FALSE(Shown("P0") || Shown("G0"));
    EXPECT_TRUE(Shown("P1") && Shown("G1"));

    events.SpeechSEQ();
    EXPECT_FALSE(Shown("P1") || Shown("G1"));
    EXPECT_TRUE(Shown("P2") && Shown("G2"));
    EXPECT_TRUE(Raised("P2", "Talk"));

    // This changes no stage: it acts on the pair that SpeechSEQ left on show, so the calls above
    // must come first.
    events.VictorySound();
    EXPECT_TRUE(Raised("P2", "Victory"));
    EXPECT_TRUE(Raised("G2", "Applause"));
    EXPECT_TRUE(Raised("Staff", "Applause"));
}

/// A grand final of `shots` shots held one second each, a speech without a clip, and every stage part.
class GrandFinal : public testing::Test {
protected:
    // Writes one delay fewer than there are cameras, because the last shot is never left: three
    // shots give the cameras Shot0, Shot1, Shot2 and the delays 1, 1.
    void Build(int shots) {
        std::string cameras, delays, objects;
        for (int n = 0; n < shots; ++n) {
            objects += fmt::format("- {{name: Shot{}, VirtualCamera: {{lookOffset: [0, 1, 0]}}}}\n", n);
            cameras += fmt::format("{}Shot{}", n ? ", " : "", n);
            if (n + 1 < shots) delays += fmt::format("{}1", n ? ", " : "");
        }
        // The shot objects are joined on outside the format call, since their braces are already
        // final and fmt would take them for placeholders.
        game.LoadText(objects + fmt::format(R"(
- {{name: Brain, Camera: , CameraBrain: }}
- {{name: Elevator, Animator: }}
- {{name: Glass, Animator: }}
- {{name: Podium}}
- {{name: Champion, active: false, children: [{{name: Model, Animator: }}]}}
- {{name: Speech, AudioSource: }}
- {{name: AnnouncerSpeech, AudioSource: }}
- {{name: AnnouncerCam}}
- {{name: FighterCam, active: false}}
- {{name: Sparks, children: [{{name: Post, children: [{{name: Jet, ParticleSystem: {{looped: true, rate: 20}}}}]}}]}}
- {{name: BigSounds, active: false}}
- {{name: EndingSounds, active: false}}
- {{name: Canvas, active: false}}
- {{name: Crew, Animator: }}
- {{name: Announcer, Animator: }}
- name: Show
  GrandFinalCelebrationScript:
    CB: Brain
    cameras: [{}]
    cameraSwitchDelays: [{}]
    elevator: Elevator
    elevatorGlass: Glass
    fighter: Champion
    speech: Speech
    announcerSpeech: AnnouncerSpeech
    announcerCam: AnnouncerCam
    fighterCam: FighterCam
    allEffects: [Sparks]
    allBigSounds: BigSounds
    endingSounds: EndingSounds
    microphonePodium: Podium
    elevatorRiseDelay: 0.8
    glassOpenDelay: 0.25
    elevatorLowerDelay: 0.5
    canvas: Canvas
    crews: [Crew]
    announcer: Announcer
)",
                                            cameras, delays));
        game.Step();
    }

    GrandFinalCelebrationScript& Script() { return game.Get<GrandFinalCelebrationScript>("Show"); }
    bool Shown(const std::string& object) { return game.Find(object).ActiveSelf(); }
    bool Raised(const std::string& object, const std::string& trigger) {
        return game.Get<Animator>(object).GetBool(trigger);
    }
    bool Emitting() { return game.Get<ParticleSystem>("Sparks").IsPlaying(); }
    // Needs a live shot, as the result is dereferenced directly.
    std::string Live() { return game.Get<CameraBrain>("Brain").LiveShot()->Owner().name; }
    /// To the middle of shot `n`.
    void WaitForShot(int n) { game.Wait(n + 0.5f - (game.World().Time().Now() - start)); }

    TestGame game;
    double start = 0.0;
};

TEST_F(GrandFinal, EachShotPlaysItsActionsInTurnAndTheLastStaysLive) {
    Build(16);
    // Build has already run one frame, so the first shot is counted from one frame's delta before
    // now.
    start = game.World().Time().Now() - game.World().Time().Delta();
    game.Wait(0.5f);
    EXPECT_EQ(Live(), "Shot0");
    EXPECT_TRUE(Shown("AnnouncerCam"));
    WaitForShot(1);
    EXPECT_EQ(Live(), "Shot1");
    EXPECT_FALSE(Shown("AnnouncerCam"));

    WaitForShot(4);
    EXPECT_TRUE(Shown("BigSounds"));
    EXPECT_TRUE(Shown("Champion"));
    EXPECT_EQ(game.Find("Champion").Parent().Get(), &game.Find("Elevator"));
    // The glass delay of 0.25 s has passed by the middle of the shot, while the elevator's 0.8 s
    // has not; the next wait reaches 4.85 s, just beyond it.
    EXPECT_TRUE(Raised("Glass", "Open"));
    EXPECT_FALSE(Raised("Elevator", "Raise"));
    game.Wait(0.35f);
    EXPECT_TRUE(Raised("Elevator", "Raise"));

    WaitForShot(5);
    EXPECT_EQ(game.Find("Champion").Parent().Get(), &game.Find("Podium"));
    // A zero local position puts the champion exactly at the podium's origin after the change of
    // parent.
    EXPECT_EQ(game.Find("Champion").LocalPosition(), Vec3(0.0f));
    EXPECT_TRUE(Raised("Elevator", "Lower"));

    WaitForShot(6);
    // Flags from the start of the speech are still set after the celebration has begun, so one
    // moment serves to check both steps.
    EXPECT_TRUE(Raised("Crew", "Idle"));
    EXPECT_TRUE(Raised("Announcer", "StopTalk"));
    EXPECT_TRUE(Raised("Champion/Model", "StartTalk"));
    // Without a clip the speech is over at once, and the celebration follows 0.3 s into the shot.
    EXPECT_TRUE(Shown("EndingSounds"));
    EXPECT_TRUE(Raised("Crew", "Applause") && Raised("Announcer", "Applause"));
    EXPECT_TRUE(Raised("Champion/Model", "Celebrate"));

    WaitForShot(7);
    EXPECT_TRUE(Shown("FighterCam"));
    WaitForShot(8);
    EXPECT_FALSE(Shown("FighterCam"));
    WaitForShot(13);
    EXPECT_EQ(Script().CB->blendStyle, CameraBrain::Style::EaseInOut);
    WaitForShot(14);
    EXPECT_TRUE(Shown("Canvas"));
    EXPECT_TRUE(Shown("FighterCam"));
    // Runs to 19.5 s, well past the last switch at 15 s, to show that the index stops at 15 with
    // sixteen cameras.
    game.Wait(5.0f);
    EXPECT_EQ(Script().currentCamID, 15);
    EXPECT_EQ(Live(), "Shot15");
}

TEST_F(GrandFinal, TheEffectsGoOffThreeSecondsAfterEachSwitchOffWhateverCameBetween) {
    Build(16);
    start = game.World().Time().Now() - game.World().Time().Delta();
    // Off from the start: the particles stop at once, the effects go 3 s later.
    EXPECT_FALSE(Emitting());
    EXPECT_TRUE(Shown("Sparks"));
    game.Wait(2.9f);
    EXPECT_TRUE(Shown("Sparks"));
    WaitForShot(3);
    EXPECT_FALSE(Shown("Sparks"));
    WaitForShot(4);
    EXPECT_TRUE(Shown("Sparks"));
    EXPECT_TRUE(Emitting());
    // Shot 6 switches them off, the celebration on again 0.3 s later, and the switch-off of shot 6 still falls at 9.
    WaitForShot(6);
    EXPECT_TRUE(Shown("Sparks"));
    WaitForShot(8);
    EXPECT_TRUE(Shown("Sparks"));
    // Reaches 9.1 s, just past 6 + 3, so the earlier switch-off wins although the effects came on
    // again at 6.3 s.
    game.Wait(0.6f);
    EXPECT_FALSE(Shown("Sparks"));
}

TEST_F(GrandFinal, WithTwoShotsTheSecondPlaysItsActionAndEndsTheChain) {
    Build(2);
    // The only delay ends at 1 s. `start` stays unset because this test uses plain waits and never
    // WaitForShot.
    game.Wait(1.1f);
    EXPECT_FALSE(Shown("AnnouncerCam"));
    EXPECT_EQ(Script().currentCamID, 1);
    game.Wait(3.0f);
    EXPECT_EQ(Live(), "Shot1");
}

}  // namespace
}  // namespace game
