/*
 * Provokes commentary and sounds in running bouts and checks both which clip is chosen and how the
 * mix sounds. The mix tests start recording once on the Audio service and measure the samples they
 * take back, in most cases through Listen. Limits are mostly ratios to the crowd alone, so that
 * baseline has to be recorded first, in the same bout. Checks on a sound's choice or timing look
 * at the clip, position and mute flag of its source instead.
 */
#include <numeric>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "game/fight/start_script.h"
#include "game/presentation/director.h"
#include "game/shell/music.h"
#include "game/sound/sound_bank.h"
#include "game/sound/sounds.h"
#include "support/live_bout.h"

namespace game {
namespace {

// Root mean square, so swings to both sides add up: {0.5, -0.5} gives 0.5 where a plain mean gives
// 0. An empty recording gives 0 / 0, a NaN, which fails either comparison.
float Loudness(const std::vector<float>& samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) / samples.size());
}

// The largest distance from zero on either side: {-0.8, 0.3} gives 0.8. The samples must not be
// empty, as std::ranges::max needs at least one.
float Peak(const std::vector<float>& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

/// What is heard in the half second after `happening`, once the sounds before it have died away.
std::vector<float> Listen(LiveBout& live, const std::function<void()>& happening) {
    Audio& audio = live.Service<Audio>();
    live.Wait(10.0f);
    // Taken only to be dropped, so that the recording returned below begins at the happening and
    // not ten seconds before it.
    audio.TakeRecording();
    happening();
    live.Wait(0.5f);
    return audio.TakeRecording();
}

TEST(Commentary, NoLineIsDrawnTwiceRunningAndEveryLineComesUp) {
    TestGame game;
    for (const char* folder : {"Voices/Commentator/General", "Voices/Commentator/Punch"}) {
        const Asset<SoundBank> bank = SoundBank::Load(game.Service<Resources>(), folder);
        // A bank of one clip could not avoid repeating itself, so the loop below needs at least
        // two.
        ASSERT_GT(bank->clips.Count(), 1) << folder;
        std::set<Asset<AudioClip>> heard;
        Asset<AudioClip> last;
        for (int draw = 0; draw < 200; ++draw) {
            const Asset<AudioClip> line = bank->Draw(game.World().Rng());
            EXPECT_NE(line, last) << folder << " at draw " << draw;
            // Remembers the line for the next comparison and adds it to the set in one step.
            // Repeats collapse in the set, so its size reaches the clip count only if each clip
            // was drawn.
            heard.insert(last = line);
        }
        EXPECT_EQ(std::ssize(heard), bank->clips.Count()) << folder;
    }
}

TEST(Commentary, WhatIsSaidLeavesTheBoutsRandomCourseAlone) {
    LiveBout quiet;
    LiveBout talkative;
    for (int line = 0; line < 5; ++line) talkative.bout.sounds->ComFunc();
    talkative.bout.sounds->PunchComFunc();
    // Both worlds must start from the same random state for this to hold. One number drawn from
    // the world's generator by the commentary would put the two out of step.
    EXPECT_EQ(quiet.World().Rng().Bits(), talkative.World().Rng().Bits());
}

TEST(Commentary, MinorLinesWaitTheirTurnAndTheAnalystAnswersAKnockOut) {
    TestGame game;
    game.LoadText("[use: sound/fight]");
    Sounds& sounds = game.Get<Sounds>();
    sounds.WelcomeComFunc();
    const Asset<AudioClip> welcome = sounds.comSource->clip;
    sounds.PunchComFunc();
    // The welcome is still being spoken, so the punch line is dropped and the clip stays as it
    // was.
    EXPECT_EQ(sounds.comSource->clip, welcome);
    // Here running out of time is the pass: the analyst has to stay silent for the whole second.
    EXPECT_FALSE(game.WaitUntil([&] { return sounds.analyticSource->IsPlaying(); }, 1.0f));

    sounds.KOComFunc();
    EXPECT_NE(sounds.comSource->clip, welcome);
    // The wait covers the whole knock-out line and 0.3 s more, so the analyst may answer as it
    // ends but not much later.
    EXPECT_TRUE(
        game.WaitUntil([&] { return sounds.analyticSource->IsPlaying(); }, sounds.comSource->clip->Length() + 0.3f));
}

TEST(BoutMix, BellBlowsAndSpeechStandAboveTheCrowd) {
    LiveBout live({.map = "MegaArena"});
    Sounds& sounds = *live.bout.sounds;
    const auto record = [&](const std::function<void()>& happening) { return Listen(live, happening); };
    EXPECT_EQ(sounds.ownSource->clip, sounds.BoxingBellSound);
    live.FaceDummy();
    live.Service<Audio>().StartRecording();

    const std::vector<float> crowd = record([] {});
    // A silent crowd would let the ratios below pass with almost any sound, so it must be audible
    // itself.
    EXPECT_GT(Loudness(crowd), 0.005f);
    EXPECT_GT(Loudness(record([&] { sounds.BoxingBell2(); })), 2.0f * Loudness(crowd));
    EXPECT_GT(Loudness(record([&] { sounds.IntroComFunc(); })), 2.0f * Loudness(crowd));
    // A blow is short and would be thinned out by averaging over half a second, so its peak is
    // compared instead of its loudness.
    EXPECT_GT(Peak(record([&] { live.Throw(live.human, 2); })), 1.5f * Peak(crowd));
}

TEST(BoutMix, TheMusicSwitchSilencesTheBoutsTunesAndABellDoesNotCutOne) {
    LiveBout live({.map = "MegaArena"});
    Sounds& sounds = *live.bout.sounds;
    const auto record = [&](const std::function<void()>& happening) { return Listen(live, happening); };
    live.FaceDummy();
    live.Service<Audio>().StartRecording();
    const float crowd = Loudness(record([] {}));

    ApplyMusicOption(live.World(), Audible::Off);
    // Each tune may add at most a fifth to the crowd's loudness, which leaves room for the crowd's
    // own variation between recordings.
    for (const auto tune : {&Sounds::StartingSoundFunc, &Sounds::MusicBetweenRounds2, &Sounds::WinSoundFunc})
        EXPECT_LT(Loudness(record([&] { (sounds.*tune)(); })), 1.2f * crowd);
    // The bell is still heard with the music off, so the switch must not reach the effects.
    EXPECT_GT(Loudness(record([&] { sounds.BoxingBell2(); })), 2.0f * crowd);

    ApplyMusicOption(live.World(), Audible::On);
    EXPECT_GT(Loudness(record([&] { sounds.WinSoundFunc(); })), 2.0f * crowd);
    // Listen has returned half a second into the winning tune, so this bell rings over music that
    // is still playing.
    sounds.BoxingBell2();
    live.Wait(0.5f);
    EXPECT_EQ(sounds.musicSource->clip, sounds.WinSound);
    EXPECT_TRUE(sounds.musicSource->IsPlaying());
}

TEST(BoutMix, TheVenuesMusicKeepsQuietWhileATuneOfTheBoutPlays) {
    LiveBout live({.map = "MegaArena"});
    Sounds& sounds = *live.bout.sounds;
    const AudioSource& venue = *live.Find("ARENA MUSIC").Get<AudioSource>();
    // As in the break between rounds
    Director& director = *live.bout.StartScriptS->director;
    director.SetDecorations(true);
    director.SetMusic(true);
    sounds.MusicBetweenRounds2();
    live.Wait(1.0f);
    EXPECT_TRUE(venue.IsPlaying());
    // The venue's source is muted but not stopped: it runs on silently and can be heard again
    // without a new start.
    EXPECT_TRUE(venue.mute);
    // One second of the tune has already passed, so waiting its full length ends about a second
    // after it.
    live.Wait(sounds.NewRoundSound->Length());
    EXPECT_FALSE(venue.mute);
}

TEST(BoutMix, AFighterBouncingOnTheRopesSetsThemCreakingOnce) {
    LiveBout live({.map = "MegaArena"});
    live.FaceDummy();
    const AudioSource& ropes = *live.Find("RingBounds/RopeTouch").Get<AudioSource>();
    // Moves the fighter along z, to 3.6 for the ropes or 2.0 for clear of them, and steps the game
    // three times so that the move takes effect.
    const auto lean = [&](bool onTheRopes) {
        live.human.object.SetPosition({0, 1, onTheRopes ? 3.6f : 2.0f});
        live.Step(3);
    };
    lean(true);
    ASSERT_TRUE(ropes.IsPlaying());
    for (int bounce = 0; bounce < 2; ++bounce) {
        lean(false);
        lean(true);
    }
    // Twelve more steps follow the first lean. A creak restarted by the last touch would have only
    // three steps behind it and fall short of this position.
    EXPECT_GT(ropes.Position(), 0.15f) << "the creak started again";
}

TEST(BoutMix, AWholeBoutDoesNotClip) {
    LiveBout live({.mode = GameMode::QuickBrawl, .map = "Favela"});
    Audio& audio = live.Service<Audio>();
    audio.StartRecording();
    live.Do("bot on");
    float peak = 0.0f;
    // The condition itself moves the game on by half a second and empties the recording, so each
    // poll measures a new stretch and the highest peak is carried along.
    const auto listen = [&] {
        live.Wait(0.5f);
        peak = std::max(peak, Peak(audio.TakeRecording()));
        return live.Find("WinBoard").Active();
    };
    ASSERT_TRUE(live.WaitUntil(listen, 400.0f));
    // Guards against passing on near silence; the upper limit stays just under full scale, 1.0,
    // where float samples begin to clip.
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.99f);
    RecordProperty("peak", std::to_string(peak));
}

}  // namespace
}  // namespace game
