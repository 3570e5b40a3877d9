/*
 * Drives the options menu through its buttons and its saves, then reads the effect from the Audio
 * and Quality services. A restart keeps the saves, so loading the menu again shows whether saved
 * options are applied and not just stored. The menu's music is followed by its handle from one
 * scene to the next, and the governor that judges performance is tested as plain data, without a
 * game.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/render/quality.h"
#include "engine/ui/text.h"
#include "game/shell/graphics_quality.h"
#include "game/shell/music.h"
#include "game/shell/performance_rules.h"
#include "support/test_game.h"

namespace game {
namespace {

constexpr const char* kMenu = "[{use: shell/menu_scene}, {use: shell/options}]";

// Each round checks the saved value and then presses, so the first number of a row is the default
// and the others are the results of presses. Difficulty starts at 2, climbs to 6 and wraps to 1,
// while the texture button counts down 3, 2, 1 and wraps to 4.
TEST(Options, ButtonsWrapRoundFromTheirDefaults) {
    struct Case {
        const char* button;
        const char* key;
        std::vector<int> values;
    };
    TestGame game;
    game.LoadText(kMenu);
    for (const Case& c : {Case{"DifficultyBtn", "DiffSettings", {2, 3, 4, 5, 6, 1}},
                          {"SetTextureMinus", "TextureSetting", {3, 2, 1, 4}},
                          {"SetQuality", "QualitySettingGAME", {2, 3, 4, 5, 6, 1}},
                          {"CrowdBtn", "CrowdSettings", {3, 1, 2}},
                          {"CamBtn", "CamSettings", {1, 0, 1}}})
        for (int value : c.values)
            game.Do(fmt::format("expect obscured Options_{} {}\ncall AI_Options.{}", c.key, value, c.button));
}

TEST(Options, TakeEffectAgainAfterARestart) {
    TestGame game;
    game.LoadText(kMenu);
    game.Find("OptionsPanel").Show();
    game.Do("wait 0.5\ntap MUSIC\ntap SOUND\ntap CAMERA\ntap GRAPHICS\ntap \"AUTO PERFORMANCE\"");
    game.Do("tap QUALITY\ntap TEXTURES\ntap \"FRAME RATE\"");
    game.Restart();
    game.LoadText(kMenu);
    EXPECT_TRUE(MenuMusic(game.World())->mute);
    // The bout's tunes too, which are not the menu's.
    EXPECT_EQ(game.Service<Audio>().Mixer().GroupTone("Music").volume, 0.0f);
    EXPECT_EQ(game.Service<Audio>().ListenerVolume(), 0.0f);
    EXPECT_EQ(game.Service<Quality>().resolution, glm::ivec2(960, 540));
    EXPECT_EQ(game.Service<Quality>().mipmapLimit, 0);
    EXPECT_EQ(game.Service<Quality>().targetFrameRate, 60);
    game.Do("expect obscured Options_CamSettings 0");
}

TEST(Options, AutomaticPerformanceTakesBackThePresetTriedByHand) {
    TestGame game;
    game.LoadText(kMenu);
    game.Find("OptionsPanel").Show();
    // The resolution is optional. A default vector stands in when none is set, so that the
    // comparisons below need no case of their own for it.
    const auto resolution = [&] { return game.Service<Quality>().resolution.value_or(glm::ivec2()); };
    game.Do("wait 0.5\ntap GRAPHICS");
    const glm::ivec2 automatic = resolution();
    game.Do("tap \"AUTO PERFORMANCE\"\ntap QUALITY\ntap QUALITY\ntap QUALITY\ntap QUALITY");
    EXPECT_EQ(resolution(), glm::ivec2(448, 252)) << "VERY LOW";
    game.Do("tap \"AUTO PERFORMANCE\"");
    EXPECT_EQ(resolution(), automatic);
    game.Restart();
    game.LoadText(kMenu);
    EXPECT_EQ(resolution(), automatic) << "in the next menu too";
    game.Find("OptionsPanel").Show();
    // QUALITY is not tapped after the restart, so 448 by 252 can come only from the choice saved
    // earlier. Automatic performance must therefore override that choice without overwriting it.
    game.Do("wait 0.5\ntap GRAPHICS\ntap \"AUTO PERFORMANCE\"");
    EXPECT_EQ(resolution(), glm::ivec2(448, 252)) << "the hand's choice, once the game no longer chooses";
}

TEST(Options, NonsenseInTheSaveChangesNothing) {
    TestGame game;
    game.Do(
        "set obscured Options_AutoPerformance 1\nset obscured Options_QualitySetting 9\n"
        "set obscured Options_TextureSetting -3\nset obscured "
        "Options_SoundSetting 4\nset obscured Options_DiffSettings 9");
    // The bad values have to be saved before the menu loads, because loading is what applies them.
    // Each then acts as a default: quality 9 sets no resolution, texture -3 leaves the mipmap
    // limit at 0, sound 4 leaves full volume and difficulty 9 reads NORMAL.
    game.LoadText(kMenu);
    const Text& difficulty = *game.Find("difficultyText").Get<Text>();
    EXPECT_EQ(difficulty.text, "NORMAL");
    EXPECT_EQ(difficulty.color, Color{});
    EXPECT_FALSE(game.Service<Quality>().resolution);
    EXPECT_EQ(game.Service<Quality>().mipmapLimit, 0);
    EXPECT_EQ(game.Service<Audio>().ListenerVolume(), 1.0f);
    // Medium takes 0.65 of both sides, 1080 to 702 and 2400 to 1560, so a tall window keeps its
    // shape.
    EXPECT_EQ(ResolutionOf(QualityPreset::Medium, {1080, 2400}), glm::ivec2(702, 1560));
}

TEST(Options, PresetsFollowAWindowThatHasGrown) {
    TestGame game;
    game.Do(
        "set obscured StartResultionX 640\nset obscured StartResultionY 360\nset obscured Options_AutoPerformance 1\n"
        "set obscured Options_QualitySetting 1");
    game.LoadText(kMenu);
    // A preset worked out from the saved 640 by 360 would come out too small here. A scale of 1
    // shows that the old start size does not hold the picture down.
    EXPECT_EQ(game.Service<Quality>().Scale(720), 1.0f);
}

TEST(Music, PlaysOnThroughMenusAndStopsWhereThereIsNone) {
    TestGame game;
    game.LoadText(kMenu);
    const Handle<AudioSource> music = MenuMusic(game.World());
    game.LoadText(kMenu);
    ASSERT_TRUE(music);
    // Equal handles mean that the same source plays on. A second menu that started music of its
    // own would give a different handle, even with the same tune.
    EXPECT_EQ(MenuMusic(game.World()), music);
    game.LoadText("- {use: shell/menu_scene, music: false}");
    game.Step();
    EXPECT_FALSE(MenuMusic(game.World()));
}

TEST(PerformanceGovernor, LearnsLimitsAndLowersThemUnderLastingLoad) {
    using enum PerformanceGovernor::Verdict;
    struct Check {
        int stage;
        float fps;
        PerformanceGovernor::Verdict verdict;
    };
    // Judge returns a verdict but does not move the stage; the test passes that in, which is how
    // it can jump from 8 to 6. At 48 of 60 frames, exactly 80 percent, the first stage is already
    // too slow, while 49 is let pass. Later, at stage 8, two readings of 30 are answered with Stay
    // and the third in a row with StepDown.
    PerformanceGovernor governor{.learning = true};
    // Too slow at 9, and 6 is the first to keep up; then it climbs until the floor lies just under the ceiling.
    for (auto [stage, fps, verdict] : {Check{9, 48, StepDown},
                                       {8, 49, Stay},
                                       {6, 60, StepUp},
                                       {7, 60, StepUp},
                                       {8, 60, StepUp},
                                       {9, 60, Stay},
                                       {9, 30, StepDown},
                                       {8, 60, Stay},
                                       {8, 30, Stay},
                                       {8, 30, Stay},
                                       {8, 30, StepDown}})
        EXPECT_EQ(governor.Judge(stage, fps, 60), verdict) << stage << " at " << fps;
    // Having failed under lasting load, stage 8 is now the ceiling, and the floor lies one below
    // it.
    EXPECT_EQ(governor.ceiling, 8);
    EXPECT_EQ(governor.floor, 7);
}

}  // namespace
}  // namespace game
