#include "devtools/bot/boxing_bot.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/render/solid_body.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/fight/round_points.h"
#include "game/fight/start_script.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/results/ending.h"
#include "support/live_bout.h"
#include "support/mutator.h"

namespace game {
namespace {

using devtools::BoxingBot;
using devtools::StagedBout;

struct Outcome {
    bool ended = false;
    bool won = false;
    /// From the first bell to the end, breaks and counts included.
    float seconds = 0;
    /// Differs between bouts that went differently.
    std::string story;
    /// Where both fighters stand at the end, which differs with the least change of anything that they did.
    std::string places;
};

/// `Measured` boxes as a new player who has read the controls would: two jabs, the guard, a hook and now and then an
/// uppercut, at a steady pace that leaves breath for the next exchange, without moving or using the specials.
enum class Player { Touches, Keys, Idle, Measured };

/// One round of the measured player's pattern, in seconds from its start.
struct Press {
    double at;
    Key key;
};
constexpr double kMeasuredCycle = 3.0;
constexpr std::array kMeasuredPattern{Press{0.0, Key::Digit1}, Press{0.45, Key::Digit1}, Press{0.95, Key::Tab},
                                      Press{1.6, Key::Digit2}, Press{2.2, Key::Digit3}};

bool IsSound(const Boxer& boxer) {
    const Vec3 place = boxer.object.Position();
    const HealthScript& health = boxer.health;
    return std::isfinite(health.life + health.energy + health.CriticalCounter) && std::abs(place.y - 1) < 0.2f &&
           std::max(std::abs(place.x), std::abs(place.z)) < 4.5f;
}

/// Whether the fighters' drawn bodies are kept out of each other, as in the game, or left to pass through.
enum class Bodies { Solid, PassThrough };

Outcome Play(const StagedBout& staged, std::uint64_t seed, Player player = Player::Touches,
             Bodies bodies = Bodies::Solid) {
    constexpr float kLongestBout = 1200;
    constexpr float kLongestLull = 45;
    LiveBout game(staged, seed);
    if (bodies == Bodies::PassThrough)
        for (const Boxer& boxer : game.bout.Both())
            for (const Handle<SolidBody>& body : boxer.object.GetAllInChildren<SolidBody>()) body->SetEnabled(false);
    BoxingBot& bot = game.Service<BoxingBot>();
    bot.fightsBack = player != Player::Idle && player != Player::Measured;
    if (player == Player::Keys) bot.makeHands = &devtools::Keyboard;
    bot.SetPlaying(true);

    const Clock& clock = game.World().Time();
    const double bell = clock.RealNow();
    double lastBlow = bell;
    int blows = 0;
    size_t nextPress = 0;
    int round = 0;
    const auto pressWhenDue = [&] {
        const double since = clock.RealNow() - bell - round * kMeasuredCycle;
        if (nextPress == kMeasuredPattern.size()) {
            if (since < kMeasuredCycle) return;
            nextPress = 0;
            ++round;
            return;
        }
        const Press& press = kMeasuredPattern[nextPress];
        if (since < press.at) return;
        // The uppercut closes only every third round.
        if (press.key != Key::Digit3 || round % 3 == 0) game.Service<Input>().Press(press.key);
        ++nextPress;
    };
    // Survival has no end but defeat, so a few waves will do.
    const auto ended = [&] {
        return game.Over() || (game.bout.StartScriptS->isSurvival && clock.RealNow() - bell > kLongestLull * 2);
    };
    game.WaitUntil(
        [&] {
            // Each frame is settled as a drawn one would be, so that solid bodies are pushed apart as in the game.
            if (bodies == Bodies::Solid) game.Service<BodyContacts>().Settle();
            if (player == Player::Measured) pressWhenDue();
            int contacts = 0;
            for (const Boxer& boxer : game.bout.Both())
                contacts += boxer.attacks.TotalPunches + boxer.attacks.TotalBlocks;
            if (contacts != std::exchange(blows, contacts)) lastBlow = clock.RealNow();
            return ended() || clock.RealNow() - lastBlow > kLongestLull || !IsSound(game.human) ||
                   !IsSound(game.computer);
        },
        kLongestBout);

    const auto tell = [](const Boxer& boxer, int falls) {
        return fmt::format("down {}x, {}/{} hits, {} blocks, hurt {}x, life {:.2f}", falls, boxer.attacks.TotalPunches,
                           boxer.attacks.TotalPunchesStarted, boxer.attacks.TotalBlocks, boxer.health.criticalCounts,
                           boxer.health.life / boxer.health.StartLife);
    };
    const RoundPoints& card = *game.bout.roundpointScript;
    const auto seconds = static_cast<float>(clock.RealNow() - bell);
    const auto place = [](const Boxer& boxer) {
        const Vec3 at = boxer.object.Position();
        return fmt::format("{:.6f} {:.6f} {:.6f}", at.x, at.y, at.z);
    };
    return {ended(), game.bout.EndingS->Player1WinsBool, seconds,
            fmt::format("{:.2f} s; {} | {}", seconds, tell(game.human, card.ExtraMinuesPlayer1),
                        tell(game.computer, card.ExtraMinuesPlayer2)),
            place(game.human) + " | " + place(game.computer)};
}

const StagedBout kFirstCareerBout{
    .mode = GameMode::Career, .player1 = std::string(kMyLightweight), .player2 = "Tavio Brancal", .careerStage = 0};

/// A bout for each seed, which goes through the modes, both rule sets and the stock fighters with their styles.
StagedBout VariedBout(int seed) {
    using enum GameMode;
    constexpr std::array kModes{
        QuickBrawl,   Career,        QuickFight,       Survival,         Journey,      Cup,        Career,
        LW_Challenge, MW_Tournament, Prison_Challenge, Rumble_Challenge, League_Event, Multiplayer};
    TestGame game;
    List<std::string> names;
    for (const FighterStats* fighter : AllFighterTemplates(game.Service<Resources>()))
        if (!fighter->monster) names.push_back(fighter->Name);
    Random random(seed);
    return {kModes[seed % kModes.size()], random.Pick(names), random.Pick(names), "", random.Int(0, 200)};
}

void ExpectBoutsToEnd(int firstSeed, int count) {
    for (int seed = firstSeed; seed < firstSeed + count; ++seed) {
        const StagedBout staged = VariedBout(seed);
        const Outcome outcome = Play(staged, seed, seed % 5 == 4 ? Player::Keys : Player::Touches);
        const std::string line =
            fmt::format("{} {} at {}, {} v {}: {} {}", seed, NameOf(staged.mode), *staged.careerStage, staged.player1,
                        staged.player2, outcome.won ? "won" : "lost", outcome.story);
        EXPECT_TRUE(outcome.ended) << line;
        fmt::print("{}\n", line);
    }
}

TEST(WholeBout, TheBotWinsMostFirstCareerBoutsInGoodTime) {
    constexpr int kBouts = 9;
    int goodWins = 0;
    for (int seed = 1; seed <= kBouts; ++seed) {
        const Outcome outcome = Play(kFirstCareerBout, seed, seed == kBouts ? Player::Keys : Player::Touches);
        fmt::print("{} {}\n", outcome.won ? "won" : "lost", outcome.story);
        goodWins += outcome.won && outcome.seconds >= 30 && outcome.seconds <= 120;
    }
    EXPECT_GT(goodWins, kBouts / 2);
}

TEST(WholeBout, ANewPlayerWhoJabsAndBlocksUsuallyBeatsTheFirstCareerOpponentInOneToTwoMinutes) {
    constexpr int kBouts = 16;
    int goodWins = 0;
    for (int seed = 1; seed <= kBouts; ++seed) {
        const Outcome outcome = Play(kFirstCareerBout, seed, Player::Measured);
        fmt::print("{} {}\n", outcome.won ? "won" : "lost", outcome.story);
        goodWins += outcome.won && outcome.seconds >= 60 && outcome.seconds <= 120;
    }
    EXPECT_GT(goodWins, kBouts / 2);
}

TEST(WholeBout, APlayerWhoDoesNothingLosesUnderBothRuleSets) {
    for (const StagedBout& staged : {kFirstCareerBout, StagedBout{}}) {
        const Outcome outcome = Play(staged, 1, Player::Idle);
        fmt::print("{}\n", outcome.story);
        EXPECT_TRUE(outcome.ended && !outcome.won) << outcome.story;
    }
}

TEST(WholeBout, OneSeedGivesOneBout) {
    const std::string story = Play(kFirstCareerBout, 7).story;
    EXPECT_EQ(Play(kFirstCareerBout, 7).story, story);
    EXPECT_NE(Play(kFirstCareerBout, 8).story, story);
}

TEST(WholeBout, EndsSoundlyInTheMainModes) {
    ExpectBoutsToEnd(0, 4);
}

TEST(WholeBout, KeepingTheBodiesApartChangesNothingThatHappens) {
    // Blows land by what the game's bones touch; the bodies are pushed apart only for the picture, after that.
    const Outcome solid = Play(kFirstCareerBout, 7);
    const Outcome passing = Play(kFirstCareerBout, 7, Player::Touches, Bodies::PassThrough);
    EXPECT_EQ(passing.story, solid.story);
    EXPECT_EQ(passing.places, solid.places);
}

class LongRun : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, LongRun, testing::Range(0, 100, 25));

/// Minutes of work: run it with --gtest_also_run_disabled_tests after a change to combat or to the fighters' clips.
/// RINGCRAFT_FUZZ_SEED moves it on to bouts that it has not played before, as it does the fuzzers.
TEST_P(LongRun, DISABLED_EndsSoundlyInEveryMode) {
    ExpectBoutsToEnd(static_cast<int>(FuzzSeed(GetParam())), 25);
}

}  // namespace
}  // namespace game
