#include <numeric>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "game/sound/sounds.h"
#include "support/live_bout.h"

namespace game {
namespace {

float Loudness(const std::vector<float>& samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) / samples.size());
}

float Peak(const std::vector<float>& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(Commentary, MinorLinesWaitTheirTurnAndTheAnalystAnswersAKnockOut) {
    TestGame game;
    game.LoadText("[use: sound/fight]");
    Sounds& sounds = game.Get<Sounds>();
    sounds.WelcomeComFunc();
    const Asset<AudioClip> welcome = sounds.comSource->clip;
    sounds.PunchComFunc();
    EXPECT_EQ(sounds.comSource->clip, welcome);
    EXPECT_FALSE(game.WaitUntil([&] { return sounds.analyticSource->IsPlaying(); }, 1.0f));

    sounds.KOComFunc();
    EXPECT_NE(sounds.comSource->clip, welcome);
    EXPECT_TRUE(
        game.WaitUntil([&] { return sounds.analyticSource->IsPlaying(); }, sounds.comSource->clip->Length() + 0.3f));
}

TEST(BoutMix, BellBlowsAndSpeechStandAboveTheCrowd) {
    LiveBout live({.map = "MegaArena"});
    Audio& audio = live.Service<Audio>();
    Sounds& sounds = *live.bout.sounds;
    const auto record = [&](const std::function<void()>& happening) {
        live.Wait(10.0f);
        audio.TakeRecording();
        happening();
        live.Wait(0.5f);
        return audio.TakeRecording();
    };
    EXPECT_EQ(sounds.ownSource->clip, sounds.BoxingBellSound);
    live.FaceDummy();
    audio.StartRecording();

    const std::vector<float> crowd = record([] {});
    EXPECT_GT(Loudness(crowd), 0.005f);
    EXPECT_GT(Loudness(record([&] { sounds.BoxingBell2(); })), 2.0f * Loudness(crowd));
    EXPECT_GT(Loudness(record([&] { sounds.IntroComFunc(); })), 2.0f * Loudness(crowd));
    EXPECT_GT(Peak(record([&] { live.Throw(live.human, 2); })), 1.5f * Peak(crowd));
}

TEST(BoutMix, AWholeBoutDoesNotClip) {
    LiveBout live({.mode = GameMode::QuickBrawl, .map = "Favela"});
    Audio& audio = live.Service<Audio>();
    audio.StartRecording();
    live.Do("bot on");
    float peak = 0.0f;
    const auto listen = [&] {
        live.Wait(0.5f);
        peak = std::max(peak, Peak(audio.TakeRecording()));
        return live.Find("WinBoard").Active();
    };
    ASSERT_TRUE(live.WaitUntil(listen, 400.0f));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.99f);
    RecordProperty("peak", std::to_string(peak));
}

}  // namespace
}  // namespace game
