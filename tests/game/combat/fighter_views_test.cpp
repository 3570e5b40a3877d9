#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/combat/combat_records.h"
#include "game/combat/critical_gauge.h"
#include "game/combat/fighter_gauges.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/punches.h"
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
    Notices<BlowLanded>::Of(game.World()).Listen([&](const BlowLanded& blow) { landed.push_back(blow); });

    game.Throw(game.human, kJab.left);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0].side, 2);
    EXPECT_LT(landed[0].damage, 0);
    EXPECT_LT(health.life, health.StartLife);
    EXPECT_FLOAT_EQ(gauges.LifeBar->fill, health.life / health.StartLife);
    EXPECT_EQ(gauges.LifeText->text, FormatFixed(health.life));
    EXPECT_THAT(sounds.PunchSound->clips, Contains(source.clip));
    EXPECT_EQ(game.human.object.Get<LifeGauges>()->punchesLandedText->Shown(), "PUNCHES: 1");

    const float life = health.life;
    game.computer.SetBlocking(true);
    game.Step(8);
    game.Throw(game.human, kJab.right);
    EXPECT_EQ(game.computer.attacks.TotalBlocks, 1);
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

        hurt.health.Run(hurt.health.BodyHurtedAlot());
        EXPECT_TRUE(gauge.criticalImage->ActiveSelf());
        EXPECT_TRUE(gauge.criticalFX->ActiveSelf());
        EXPECT_EQ(gauge.criticalText->text, "1");
        EXPECT_TRUE(heartbeat.IsPlaying());
        EXPECT_EQ(camera.CamRotatePlayer1, human);

        game.Wait(4.5f);
        EXPECT_FALSE(gauge.criticalImage->ActiveSelf());
        EXPECT_FALSE(gauge.criticalFX->ActiveSelf());
        EXPECT_FALSE(camera.CamRotatePlayer1);
    }
}

TEST(FighterViews, TheCameraStaresAtAFallenFighterUntilItRises) {
    LiveBout game;
    game.FaceDummy();
    const CameraScript& camera = *game.bout.CamScript;
    const BlowSounds& sounds = *game.computer.object.Get<BlowSounds>();
    game.computer.health.KnockDown();
    EXPECT_TRUE(camera.KnockDownBool);
    EXPECT_FALSE(camera.Player1WinsBool);
    EXPECT_THAT(sounds.knockdownGrunts->clips, Contains(sounds.painSoundSource->clip));
    ASSERT_TRUE(game.WaitUntil([&] { return !game.computer.health.knockedDown; }, 20));
    EXPECT_FALSE(camera.KnockDownBool);
}

// The blow's path tells what happens and leaves showing and sounding it to others.
TEST(FighterViews, AreNamedNowhereInTheFightersCombatState) {
    const std::regex forbidden(
        R"(#include "(engine/(ui|audio)/|game/(sound|presentation|tutorial)/|game/shell/play_single_audio|)"
        R"(game/combat/(tutorial_listener|fighter_gauges|critical_gauge)\.h))"
        R"(|CamScript|bout->sounds|totorialS)");
    const std::filesystem::path folder = std::filesystem::path(RINGCRAFT_SOURCE_DIR) / "src/game/combat";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("health_")) continue;
        ++files;
        std::ifstream file(entry.path());
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            ++number;
            EXPECT_FALSE(std::regex_search(line, forbidden)) << name << ":" << number << ": " << line;
        }
    }
    EXPECT_GE(files, 7);
}

}  // namespace
}  // namespace game
