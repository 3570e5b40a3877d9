/*
 * Checks that bars, texts, sounds, the camera, face textures and buttons follow what happens to
 * the fighters. A live test typically causes one event, by a thrown blow or a direct call on a
 * HealthScript or Controller, and then reads the component that should answer; two tests also
 * listen for the BlowLanded and CountCalled notices. Where one blow must have one exact effect,
 * the counters or life are first set just short of the threshold. The last test runs no bout: it
 * reads source text and keeps the code on a blow's path free of names and includes from the
 * showing side.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/combat/combat_records.h"
#include "game/combat/controller.h"
#include "game/combat/count_calls.h"
#include "game/combat/critical_gauge.h"
#include "game/combat/earned_buttons.h"
#include "game/combat/face_cuts.h"
#include "game/combat/fight_controls.h"
#include "game/combat/fighter_gauges.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/punches.h"
#include "game/fight/start_script.h"
#include "game/fighter/dresser.h"
#include "game/moves/load_moves.h"
#include "game/presentation/camera_script.h"
#include "game/sound/blow_sounds.h"
#include "game/sound/sound_bank.h"
#include "support/live_bout.h"

namespace game {
namespace {

using testing::Contains;

TEST(FighterViews, HearABlowLandAndOneBlockedOnTheStruckFighter) {
    LiveBout game;
    game.FaceDummy();
    const HealthScript& health = game.computer.health;
    const LifeGauges& gauges = *game.computer.object.Get<LifeGauges>();
    const BlowSounds& sounds = *game.computer.object.Get<BlowSounds>();
    const AudioSource& source = *sounds.ThisAudioSource;
    std::vector<BlowLanded> landed;
    // The listener stays registered for the rest of the test, which lets the blocked blow further
    // down prove that it sends no notice.
    Notices<BlowLanded>::Of(game.World()).Listen([&](const BlowLanded& blow) { landed.push_back(blow); });

    game.Throw(game.human, kJab.left);
    ASSERT_EQ(landed.size(), 1u);
    // The side is that of the struck fighter, here the computer, and damage is a signed change of
    // life, hence below zero.
    EXPECT_EQ(landed[0].side, 2);
    EXPECT_LT(landed[0].damage, 0);
    EXPECT_LT(health.life, health.StartLife);
    EXPECT_FLOAT_EQ(gauges.LifeBar->fill, health.life / health.StartLife);
    EXPECT_EQ(gauges.LifeText->text, FormatFixed(health.life));
    // The sound is one of several clips, so the test asks for membership and not for a particular
    // clip.
    EXPECT_THAT(sounds.PunchSound->clips, Contains(source.clip));
    EXPECT_EQ(game.human.object.Get<LifeGauges>()->punchesLandedText->Shown(), "PUNCHES: 1");

    const float life = health.life;
    game.computer.SetBlocking(true);
    // Eight frames give the guard time to come up before the blow arrives.
    game.Step(8);
    game.Throw(game.human, kJab.right);
    EXPECT_EQ(game.computer.attacks.TotalBlocks, 1);
    // Still one notice, the one from the first blow: a blocked blow counts in TotalBlocks but is
    // not announced as landed.
    EXPECT_EQ(landed.size(), 1u);
    EXPECT_EQ(health.life, life);
    EXPECT_THAT(sounds.BlockSound->clips, Contains(source.clip));
}

TEST(FighterViews, ShowACriticalStateAndOnlyPlayerOnesSwingsTheCamera) {
    for (const bool human : {true, false}) {
        LiveBout game;
        game.FaceDummy();
        Boxer& hurt = human ? game.human : game.computer;
        const CriticalGauge& gauge = *hurt.object.Get<CriticalGauge>();
        const CameraScript& camera = *game.bout.CamScript;
        const AudioSource& heartbeat = *game.World().Scene().Find("CriticalSound")->Get<AudioSource>();

        // Starts the critical state directly, without the blows that would normally lead to it.
        // The checks follow without a step, so the views must answer within this call.
        hurt.health.Run(hurt.health.BodyHurtedAlot());
        EXPECT_TRUE(gauge.criticalImage->ActiveSelf());
        EXPECT_TRUE(gauge.criticalFX->ActiveSelf());
        EXPECT_EQ(gauge.criticalText->text, "1");
        EXPECT_TRUE(heartbeat.IsPlaying());
        EXPECT_EQ(camera.CamRotatePlayer1, human);
        // The banner names the hurt fighter, as his own bars do, and stands on his half of the screen.
        const std::string side = human ? "P1" : "P2";
        const engine::Object& banner = *gauge.criticalImage;
        EXPECT_EQ(game.World().Scene().Find(side + "Gauges/Readings/NameBar/Surname")->Get<Text>()->Shown(),
                  banner.Find("Name")->Get<Text>()->Shown());
        // Without this check two empty names would pass as equal above.
        EXPECT_FALSE(banner.Find("Name")->Get<Text>()->Shown().empty());
        // The banner's centre as a share of the screen's width: 0 is the left edge and 1 the
        // right, so player one's banner lies below 0.5.
        const float middle = engine::ScreenBoxOf(banner).Center().x / game.World().Service<engine::Screen>().Size().x;
        EXPECT_EQ(middle < 0.5f, human) << middle;

        // Long enough for the critical state to end by itself, which must undo everything it
        // switched on.
        game.Wait(4.5f);
        EXPECT_FALSE(gauge.criticalImage->ActiveSelf());
        EXPECT_FALSE(gauge.criticalFX->ActiveSelf());
        EXPECT_FALSE(camera.CamRotatePlayer1);
    }
}

TEST(FighterViews, TheCriticalBarRisesWithTheMeterAndPulsesNearItsTop) {
    LiveBout game;
    HealthScript& health = game.computer.health;
    const CriticalGauge& gauge = *game.computer.object.Get<CriticalGauge>();
    ASSERT_TRUE(gauge.meterBar);
    const auto pulsing = [&] { return gauge.meterBar->Owner().Get<Pulse>()->Enabled(); };
    // Sets the meter to a share of its maximum and refreshes the view, with no blow involved: 0.3
    // of MaxStepsCounter must give a bar filled to 0.3.
    const auto showMeter = [&](float share) {
        health.CriticalCounter = share * static_cast<float>(health.MaxStepsCounter);
        health.ShowNewCriticalRegen();
    };

    showMeter(0.3f);
    EXPECT_NEAR(gauge.meterBar->fill, 0.3f, 1e-4f);
    EXPECT_FALSE(pulsing());
    // Kept to compare with the colour near the top, where less green means a more alarming tint,
    // whatever the exact shades are.
    const float calmGreen = gauge.meterBar->color.g;
    showMeter(0.9f);
    EXPECT_NEAR(gauge.meterBar->fill, 0.9f, 1e-4f);
    EXPECT_TRUE(pulsing());
    EXPECT_LT(gauge.meterBar->color.g, calmGreen);

    // A critical state keeps it pulsing whatever the meter shows, and its end leaves it to the meter again.
    showMeter(0.0f);
    // The meter was just put to zero, so only the critical state can account for the pulse.
    health.Run(health.BodyHurtedAlot());
    EXPECT_TRUE(pulsing());
    game.Wait(4.5f);
    showMeter(0.2f);
    EXPECT_FALSE(pulsing());
}

TEST(FighterViews, TheCameraStaresAtAFallenFighterUntilItRises) {
    LiveBout game;
    game.FaceDummy();
    const CameraScript& camera = *game.bout.CamScript;
    const BlowSounds& sounds = *game.computer.object.Get<BlowSounds>();
    game.computer.health.KnockDown();
    EXPECT_TRUE(camera.KnockDownBool);
    // A fall must not set off the camera's victory state.
    EXPECT_FALSE(camera.Player1WinsBool);
    EXPECT_THAT(sounds.knockdownGrunts->clips, Contains(sounds.painSoundSource->clip));
    // Nobody helps the computer up; it has to beat the count by itself, and the camera must let go
    // once it has.
    ASSERT_TRUE(game.WaitUntil([&] { return !game.computer.health.knockedDown; }, 20));
    EXPECT_FALSE(camera.KnockDownBool);
}

TEST(FighterViews, ACutOpensOnTheFaceAndTheCornerCoversItWithVaseline) {
    LiveBout game;
    game.FaceDummy();
    HealthScript& health = game.computer.health;
    const FaceCuts& face = *game.computer.object.Get<FaceCuts>();
    ASSERT_TRUE(face.face);
    // Just above the first cut's line: the next blow opens the first cut and no other.
    health.life = health.StartLife * 0.89f + 1;
    // With a StartLife of 100 the fighter would stand at 90 here, one point above the line at 89.
    game.Throw(game.human, kJab.left);
    // These are fatal checks because the texture comparison only makes sense when exactly the
    // first cut is open.
    ASSERT_TRUE(health.OnceCutBool[0]);
    ASSERT_FALSE(health.OnceCutBool[1]);
    EXPECT_EQ(face.face->OwnMaterial().cuts, face.CutsTexture[0]);

    // The second stage of the break: the losing corner gets the second layer of vaseline and keeps more swelling.
    game.bout.StartScriptS->RemoveBlood(2, true);
    game.Wait(3.5f);
    EXPECT_EQ(face.face->OwnMaterial().cuts, face.vaselineTexture[1]);
    EXPECT_FLOAT_EQ(face.face->ShapeWeight(model_part::kSwelling), 65.0f);
    // The corner clears the cut's flag as well as covering the cut.
    EXPECT_FALSE(health.OnceCutBool[0]);
}

TEST(FighterViews, AnEarnedButtonShowsTheMoveThatItThrowsWithTheReadySound) {
    LiveBout game;
    game.FaceDummy();
    const FightControls& controls = *game.bout.controls;
    HealthScript& struck = game.computer.health;
    const InputScript& attacks = game.human.attacks;
    // Pictures are matched to moves by name. An attack without a move gives an empty name, which
    // no named picture equals.
    const auto pictureOf = [&](int attack) {
        const Moves* move = FindMove(game.bout.loadMoves->All_Moves, attack);
        return move ? move->Name : "";
    };
    // The loop reads places 0 and 1 of both decks, so each needs at least two entries.
    ASSERT_GE(attacks.SuperPunchesF.Count(), 2);
    ASSERT_GE(attacks.SuperKicksF.Count(), 2);

    // Twice, so that the second award takes the next place of each deck.
    for (int award = 0; award < 2; ++award) {
        // One hit short of both awards: with an interval of 5 the counter is set to 4, and the
        // next landed blow earns the button.
        struck.SuperPunchHits = struck.SuperPunchIntervall - 1;
        struck.ComboPunchHits = struck.ComboInterval - 1;
        // Silenced before each blow, so that a sound heard afterwards belongs to this award and
        // not to the previous one.
        controls.ParticleSoundGO->Stop();
        game.FaceDummy();
        game.Throw(game.human, kBodyJab.left);
        EXPECT_EQ(attacks.Punch_ID1, award);
        EXPECT_EQ(attacks.Kick_ID2, award);
        ASSERT_TRUE(controls.SuperPunchBtn1.picture->picture);
        EXPECT_EQ(controls.SuperPunchBtn1.picture->picture->Name(), pictureOf(attacks.SuperPunchesF[award]));
        EXPECT_EQ(controls.SuperPunchBtn2.picture->picture->Name(), pictureOf(attacks.SuperKicksF[award]));
        EXPECT_TRUE(controls.SuperPunchBtn1.button->Owner().Active());
        EXPECT_TRUE(controls.ParticleSoundGO->IsPlaying());
        // The award starts the count towards the next one at zero.
        EXPECT_EQ(controls.SuperPunchBtn1.progress->fill, 0);
    }
    game.FaceDummy();
    game.Throw(game.human, kBodyJab.left);
    // One further blow after the award fills one interval's share of the bar, for example 0.2 when
    // the interval is 5.
    EXPECT_FLOAT_EQ(controls.SuperPunchBtn1.progress->fill, 1.0f / static_cast<float>(struck.SuperPunchIntervall));
}

TEST(FighterViews, MarkEachLandedBlowOfTheHumansComboUntilItEnds) {
    LiveBout game;
    game.FaceDummy();
    const FightControls& controls = *game.bout.controls;
    // Collects the numbers of all marks showing, counted from 1, so a mark left on beside the new
    // one fails the comparison.
    const auto shown = [&] {
        std::vector<int> marks;
        for (int i = 0; i < controls.ComboImgs.Count(); ++i)
            if (controls.ComboImgs[i]->ActiveSelf()) marks.push_back(i + 1);
        return marks;
    };
    using Marks = std::vector<int>;

    // A combo that lands in full keeps its last mark for a moment.
    game.human.attacks.StartCombo();
    for (int blow = 1; blow <= 3; ++blow) {
        game.Throw(game.human, kJab.left);
        // The third mark is checked after the loop, since the third blow also ends the combo and
        // the mark has to outlive it.
        if (blow < 3) {
            EXPECT_EQ(shown(), Marks{blow});
        }
    }
    EXPECT_FALSE(game.human.attacks.ComboBool);
    game.Wait(0.3f);
    EXPECT_EQ(shown(), Marks{3});
    game.Wait(1.0f);
    EXPECT_EQ(shown(), Marks{});

    // One whose later blows are blocked loses its mark once it has thrown them all.
    game.human.attacks.StartCombo();
    game.Throw(game.human, kJab.left);
    EXPECT_EQ(shown(), Marks{1});
    // The guard goes up after the first hit, so the remaining two blows are thrown but do not
    // land. The combo still ends after three throws, and its mark goes sooner than after a full
    // one.
    game.computer.SetBlocking(true);
    game.Throw(game.human, kJab.right);
    game.Throw(game.human, kJab.left);
    game.Wait(0.3f);
    EXPECT_EQ(shown(), Marks{});
    EXPECT_FALSE(game.human.attacks.ComboBool);
}

TEST(FighterViews, TheGuardsRingRunsDownAndClosesWhenTheFighterFalls) {
    LiveBout game;
    game.FaceDummy();
    Controller& controller = *game.bout.ControllerScript;
    const WindowBar& ring = game.bout.controls->BlockBar;
    controller.BlockUP();
    EXPECT_TRUE(ring.frame->ActiveSelf());
    game.Wait(0.5f);
    EXPECT_TRUE(ring.frame->ActiveSelf());
    // Strictly between empty and full half a second in, which shows that the ring is running down
    // and has not merely been shown or emptied.
    EXPECT_LT(ring.fill->fill, 1.0f);
    EXPECT_GT(ring.fill->fill, 0.0f);
    game.human.health.KnockDown();
    // There is no step between the fall and these checks: the knockdown itself must lower the
    // guard and close its ring.
    EXPECT_FALSE(ring.frame->ActiveSelf());
    EXPECT_FALSE(controller.BlockingUp);
}

TEST(FighterViews, TheCountIsCalledAndHeardWhileTheControlsAreAway) {
    LiveBout game;
    game.FaceDummy();
    const Object& stick = game.Find("JoyStickGO");
    const CountCalls& calls = *game.Find("CountDown").Get<CountCalls>();
    std::vector<int> called;
    Notices<CountCalled>::Of(game.World()).Listen([&](const CountCalled& count) { called.push_back(count.call); });
    // The stick has to be there first, or its absence during the count would prove nothing.
    ASSERT_TRUE(stick.ActiveSelf());

    game.computer.health.KnockDown();
    game.Step();
    EXPECT_FALSE(stick.ActiveSelf());
    ASSERT_TRUE(game.WaitUntil([&] { return !called.empty(); }, 5));
    EXPECT_EQ(calls.CountDownText->text, "1");
    EXPECT_TRUE(calls.AudioS->IsPlaying());
    EXPECT_TRUE(calls.BackGroundBeep->IsPlaying());

    // The stick's return serves as the sign that the count is over.
    ASSERT_TRUE(game.WaitUntil([&] { return stick.ActiveSelf(); }, 30));
    EXPECT_FALSE(game.computer.health.knockedDown);
    EXPECT_FALSE(calls.CountDownText->Owner().ActiveSelf());
    EXPECT_EQ(calls.AudioS->clip, calls.HandsUp);
    EXPECT_EQ(called.front(), 1);
    // The last number called stays below ten because the computer rose in time.
    EXPECT_LT(called.back(), 10);
}

// The blow's path tells what happens and leaves showing and sounding it to others: it holds no picture, sound, mesh
// or button, and calls no sound, camera, tutorial or HUD code.
TEST(FighterViews, AreNamedNowhereInTheFightersCombatState) {
    // The first alternatives catch includes, the next ones catch members by their text, and the
    // last ones catch type names. The word boundaries make those match whole words only: `Texture`
    // is caught, `Textures` is not.
    const std::regex forbidden(
        R"(#include "(engine/(ui|audio)/|engine/render/(texture|material|mesh_renderer)\.h|)"
        R"(game/(sound|presentation|tutorial)/|game/shell/play_single_audio|)"
        R"(game/combat/(tutorial_listener|fighter_gauges|critical_gauge|fight_controls|earned_buttons|face_cuts)\.h))"
        R"(|CamScript|bout->sounds|totorialS|bout->controls|director->|logoWipe->)"
        R"(|\b(Texture|Material|MeshRenderer|AudioSource|AudioClip|SoundBank|FightControls|MoveButton|Pictures)\b)"
        R"(|\b(Director|LogoWipe|GettingUpCam|CameraScript)\b)");
    // The fighter's state, the limbs that land its blows, the arithmetic, the count and the computer's defence.
    const std::regex blowsPath(R"((health_.*|hit_script\..*|.*_rules\..*|count_down\..*|input_defence\.cpp))");
    const std::filesystem::path folder = std::filesystem::path(RINGCRAFT_SOURCE_DIR) / "src/game/combat";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The whole file name must match: health_script.cpp and hit_script.h are read, while
        // input_script.cpp is passed over because only input_defence.cpp is named from that group.
        if (!std::regex_match(name, blowsPath)) continue;
        ++files;
        std::ifstream file(entry.path());
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            // Raised before the check, so lines count from 1 and a failure prints the place as an
            // editor shows it.
            ++number;
            EXPECT_FALSE(std::regex_search(line, forbidden)) << name << ":" << number << ": " << line;
        }
    }
    // If files were renamed or moved out of the folder the loop could match nothing and pass; this
    // lower bound turns that into a failure.
    EXPECT_GE(files, 20);
}

}  // namespace
}  // namespace game
