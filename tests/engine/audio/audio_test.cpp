/*
 * Plays generated tones through one source in a test game and checks both what the source reports
 * and what the mixed output contains. The clips are plain sines, so the expected length, level and
 * pitch can be worked out by hand. Tests of the output start a recording first, then measure its
 * peak and frequency after each change; the others ask the source for its state as the game's time
 * goes by.
 */
#include "engine/audio/audio.h"

#include <numbers>

#include "engine/audio/audio_source.h"
#include "support/test_game.h"

namespace engine {
namespace {

constexpr int kRate = Audio::kRecordingRate;

/// A sine at half of full scale, followed by silence.
Asset<AudioClip> Beep(float hertz, float seconds, float silence = 0.0f) {
    AudioClip::Samples samples(static_cast<std::size_t>((seconds + silence) * kRate));
    // Half of the 16-bit range is 16384; the samples after the tone are left at zero.
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i)
        samples[i] = static_cast<std::int16_t>(16384.0 * std::sin(2.0 * std::numbers::pi * hertz * i / kRate));
    return std::make_shared<AudioClip>("Beep", std::move(samples), 1, kRate);
}

class Sound : public testing::Test {
protected:
    // The frequency is counted from the waveform, so it is a measurement and not a setting read
    // back.
    struct Heard {
        float peak = 0.0f;
        float hertz = 0.0f;
    };

    void SetUp() override {
        game.LoadText("- {name: Speaker, AudioSource: {group: Fight}}");
        source = game.Get<AudioSource>();
    }

    /// The left channel of the next fifth of a second, once any change has settled.
    Heard Listen() {
        constexpr float kSeconds = 0.2f;
        game.Wait(0.1f);
        // Throws away what was recorded up to now, including the change still settling.
        audio.TakeRecording();
        game.Wait(kSeconds);
        const std::vector<float> samples = audio.TakeRecording();
        Heard heard;
        // Left and right samples alternate, so steps of 2 stay on the left channel; starting at 2
        // gives the first one a predecessor.
        for (std::size_t i = 2; i < samples.size(); i += 2) {
            heard.peak = std::max(heard.peak, std::abs(samples[i]));
            // Each rise through zero is one cycle and adds 1 / 0.2 = 5 hertz, so 6000 hertz shows
            // as 1200 rises.
            if (samples[i - 2] < 0.0f && samples[i] >= 0.0f) heard.hertz += 1.0f / kSeconds;
        }
        return heard;
    }

    TestGame game;
    // Initialised from the game, which therefore has to be declared above it.
    Audio& audio = game.Service<Audio>();
    Handle<AudioSource> source;
};

TEST_F(Sound, PlaysForItsLengthOverPitchInRealTimeWithNoDevice) {
    // With game time standing still, the clip must still run to its end in real time.
    game.World().Time().SetScale(0.0f);
    // The expected time is the clip's second divided by both pitches: 1 / (1 * 0.5) = 2.
    for (const auto& [pitch, mixerPitch, seconds] :
         {std::tuple{1.0f, 1.0f, 1.0}, {2.0f, 1.0f, 0.5}, {1.0f, 0.5f, 2.0}}) {
        source->pitch = pitch;
        audio.Mixer().SetFloat("MyExposedParam", mixerPitch);
        const double start = game.World().Time().RealNow();
        source->PlayClip(Beep(440, 1));
        ASSERT_TRUE(game.WaitUntil([&] { return !source->IsPlaying(); }, 5));
        EXPECT_NEAR(game.World().Time().RealNow() - start, seconds, 0.02);
    }
}

TEST_F(Sound, LoopsPausesRestartsAndStopsWhenHidden) {
    source->loop = true;
    source->PlayClip(Beep(440, 0.4f));
    // One second is two and a half rounds of 0.4, which leaves the position at 0.2. The pause of
    // 1.1 seconds must not move it.
    game.Wait(1.0f);
    source->Pause();
    game.Wait(1.1f);
    EXPECT_NEAR(source->Position(), 0.2f, 0.02f);
    source->Resume();
    EXPECT_TRUE(source->IsPlaying());
    source->Play();
    EXPECT_EQ(source->Position(), 0.0f);

    source->Owner().Hide();
    // Play on a hidden object must not start anything.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, TheLevelFollowsTheClipEvenWhenMuted) {
    source->mute = true;
    source->PlayClip(Beep(440, 0.5f, 0.5f));
    game.Wait(0.25f);
    // The level is the root mean square: a sine with a peak of 0.5 gives 0.5 / sqrt(2) = 0.354.
    // Muting does not lower it.
    EXPECT_NEAR(source->Level(), 0.354f, 0.01f);
    game.Wait(0.5f);
    EXPECT_EQ(source->Level(), 0.0f);
}

TEST_F(Sound, WhatIsHeardFollowsPitchVolumeAndFilter) {
    audio.StartRecording();
    source->loop = true;
    // The tenth of a second holds 600 whole cycles, so the loop joins without a jump that would
    // disturb the count.
    source->PlayClip(Beep(6000, 0.1f));
    const Heard plain = Listen();
    ASSERT_GT(plain.peak, 0.2f);
    EXPECT_NEAR(plain.hertz, 6000, 60);

    source->treble = 0.1f;
    EXPECT_LT(Listen().peak, plain.peak * 0.3f);
    source->treble = 1.0f;
    audio.SetListenerVolume(0.5f);
    EXPECT_NEAR(Listen().peak, plain.peak * 0.5f, 0.02f);
    // The mixer's parameter scales the pitch, so 6000 hertz are heard as 600.
    audio.Mixer().SetFloat("MyExposedParam", 0.1f);
    EXPECT_NEAR(Listen().hertz, 600, 10);

    source->Owner().Destroy();
    EXPECT_LT(Listen().peak, 0.001f);
}

TEST_F(Sound, OneShotsAddUpWhilePlayCutsOff) {
    audio.StartRecording();
    const Asset<AudioClip> beep = Beep(440, 2);
    source->volume = 0.5f;
    source->PlayClip(beep);
    source->Play();
    const float one = Listen().peak;
    // Cuts off the tone that is playing and starts again together with the one-shot below. The two
    // sines are then in phase and their peaks add; at half volume the sum stays below full scale.
    source->Play();
    source->PlayOneShot(beep);
    EXPECT_NEAR(Listen().peak, 2.0f * one, 0.02f);
}

}  // namespace
}  // namespace engine
