#include "engine/ui/button.h"
#include "game/career/career_records.h"
#include "game/career/survival_records.h"
#include "game/combat/ai_combat.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/core/bout_keys.h"
#include "game/economy/account_records.h"
#include "game/economy/wallet.h"
#include "game/events/run_files.h"
#include "game/fight/round_points.h"
#include "game/fight/spawn_script.h"
#include "game/fighter/fighter_file.h"
#include "game/results/ending.h"
#include "game/results/result_records.h"
#include "support/live_bout.h"

namespace game {
namespace {

constexpr const char* kFighter = "My_LW_Fighter";
constexpr int kStreetStage = 3;
constexpr int kRingStage = 153;

/// What a bout has added to the stores.
using Ledger = std::map<std::string, int>;

Ledger LedgerOf(TestGame& game, const Ledger& before = {}) {
    Storage& stores = game.Service<Storage>();
    const FighterFile fighter(stores, kFighter);
    Ledger ledger{
        {"cash", Wallet(stores).Balance(Currency::Silver)},
        {"experience", kExperience(stores).Get()},
        {"reputation", fighter[fighter_tag::kReputation].Get()},
        {"pass", kSeasonPassPoints(stores).Get()},
        {"wins", fighter[fighter_tag::kCareerWins].Get()},
        {"losses", fighter[fighter_tag::kCareerLoses].Get()},
        {"bouts", fighter[fighter_tag::kCareerTotalFights].Get()},
        {"stage", CareerFile(stores).Stage().Get()},
        {"defeats", survival::FileOf(stores, kFighter)[survival::kTimesDefeated].Get()},
        {"round", RunFiles::Of(stores, GameMode::LW_Tournament)->Stage().Get()},
        {"buffs", kBuffBagPending(stores).Get()},
    };
    for (const auto& [entry, amount] : before) ledger[entry] -= amount;
    std::erase_if(ledger, [](const auto& entry) { return entry.second == 0; });
    return ledger;
}

/// The finishing blow is the 40th punch.
void WinByKnockOut(LiveBout& game) {
    game.human.attacks.TotalPunches = 39;
    game.LandFinishingBlow(game.human);
}

void LoseByKnockOut(LiveBout& game) {
    game.LandFinishingBlow(game.computer);
}

void TakeTheThirdMarker(LiveBout& game) {
    game.bout.EndingS->roundCounterP1 = 2;
    WinByKnockOut(game);
}

void CountOut(LiveBout& game) {
    game.computer.health.GettingUPCounter = 2;
    game.computer.health.KnockDown();
}

void FinishOnTheGround(LiveBout& game) {
    game.bout.ControllerScript->GroundFunction();
    while (game.bout.cornerMinigameS->Running() != Struggle::None) game.Do("tap MiniGameButton");
    game.WaitUntil([&] { return game.bout.AI_CombatScript->GroundBool2; }, 5);
    game.computer.health.life = 1;
    game.computer.health.RecorveryDamage = 0;
}

void WinOnPoints(LiveBout& game) {
    game.Get<WinningByPoints>().WinPoints();
}

struct WayOfEnding {
    const char* name;
    GameMode mode;
    int careerStage;
    void (*bringAbout)(LiveBout&);
    /// For an even match in which player 1 landed 40 punches.
    Ledger result;
};

void PrintTo(const WayOfEnding& way, std::ostream* out) {
    *out << way.name;
}

const Ledger kCareerWin{{"cash", 238}, {"experience", 24}, {"reputation", 24}, {"pass", 1},
                        {"wins", 1},   {"bouts", 1},       {"stage", 1}};
const Ledger kCareerLoss{{"cash", 48}, {"experience", 5}, {"reputation", 5}, {"losses", 1}, {"bouts", 1}};
const Ledger kTournamentWin{{"cash", 238}, {"experience", 24}, {"pass", 1}, {"round", 1}, {"buffs", 1}};
const Ledger kLostWave{{"cash", 48}, {"experience", 5}, {"defeats", 1}};

const WayOfEnding kWays[] = {
    {"StreetKnockOut", GameMode::Career, kStreetStage, WinByKnockOut, kCareerWin},
    {"KnockedOut", GameMode::Career, kStreetStage, LoseByKnockOut, kCareerLoss},
    {"ThirdMarker", GameMode::Career, kRingStage, TakeTheThirdMarker, kCareerWin},
    {"CountOut", GameMode::Career, kRingStage, CountOut, kCareerWin},
    {"GroundFinish", GameMode::Career, kRingStage, FinishOnTheGround, kCareerWin},
    {"Decision", GameMode::Career, kRingStage, WinOnPoints, kCareerWin},
    {"TournamentBout", GameMode::LW_Tournament, kRingStage, TakeTheThirdMarker, kTournamentWin},
    {"LostWave", GameMode::Survival, kStreetStage, LoseByKnockOut, kLostWave},
};

/// A bout in the frame in which it has ended. `beforeTheVerdict` may change the stores first.
class EndedBout : public LiveBout {
public:
    explicit EndedBout(
        const WayOfEnding& way, const std::function<void(EndedBout&)>& beforeTheVerdict = [](EndedBout&) {})
        : LiveBout({.mode = way.mode, .player1 = kFighter, .careerStage = way.careerStage}) {
        survival::FileOf(Service<Storage>(), kFighter)[survival::kCurrentWave].Set(3);
        RunFiles::Of(Service<Storage>(), GameMode::LW_Tournament)->Stage().Set(0);
        beforeTheVerdict(*this);
        before = LedgerOf(*this);
        FaceDummy();
        // The verdict settles the bout: what it is paid for is set before.
        bout.spawnScript->TotalStrengthP1 = bout.spawnScript->TotalStrengthP2 = 1000.0f;
        human.attacks.TotalPunches = 40;
        way.bringAbout(*this);
        EXPECT_TRUE(WaitUntil([this] { return Over(); }, 30));
        settledAtTheVerdict = Stored();
    }

    /// What the stores held in the frame of the verdict.
    Ledger settledAtTheVerdict;

    Ledger Stored() { return LedgerOf(*this, before); }

    /// Watches the ending, and presses on only where it waits for the player.
    void Watch(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        const Handle<Button> prompts[] = {Get<Button>("CloseOverBoost"), Get<Button>("SkipReplay")};
        const auto frame = [&] {
            eachFrame();
            for (const Handle<Button>& prompt : prompts)
                if (prompt->Owner().Active()) prompt->Click();
            return false;
        };
        WaitUntil(frame, seconds);
    }

private:
    Ledger before;
};

using Endings = testing::TestWithParam<WayOfEnding>;

// The verdict settles the whole result in its own frame, which a killed game keeps or loses whole; the ending and
// the board after it write nothing more, and a restart pays nothing again.
TEST_P(Endings, SettleTheWholeResultInTheFrameOfTheVerdict) {
    const WayOfEnding& way = GetParam();
    EndedBout game(way);
    EXPECT_EQ(game.settledAtTheVerdict, way.result);
    game.Watch(35, [&] { EXPECT_EQ(game.Stored(), way.result); });
    EXPECT_TRUE(game.Find("WinBoard").Active());

    game.Do("call Ending.StartEndScene 2\ncall Ending.SkipEnding\nwait 10\nload MainMenu");
    game.Restart();
    EXPECT_EQ(game.Stored(), way.result);
}

// Leaving during the replay, the closing scenes or the board keeps what the verdict wrote, once.
TEST_P(Endings, CountOnceWheneverThePlayerQuits) {
    const WayOfEnding& way = GetParam();
    for (const float moment : {0.0f, 6.0f, 16.0f, 35.0f}) {
        EndedBout game(way);
        game.Watch(moment);
        game.Restart();
        EXPECT_EQ(game.Stored(), way.result) << moment;
    }
}

INSTANTIATE_TEST_SUITE_P(, Endings, testing::ValuesIn(kWays), testing::PrintToStringParamName());

// A belt that the career held back is worn at the verdict, and taken whether or not the player stays to see it.
TEST(Ending, TheVerdictTakesThePendingBeltWhereverThePlayerLeaves) {
    for (const float moment : {0.0f, 35.0f}) {
        EndedBout game(kWays[0], [](EndedBout& bout) { bout.Do("set obscured BeltFight 1"); });
        EXPECT_EQ(game.Do("get obscured BeltFight"), "0") << moment;
        game.Watch(moment);
        game.Restart();
        EXPECT_EQ(game.Stored(), kCareerWin) << moment;
        EXPECT_EQ(game.Do("get obscured BeltFight"), "0") << moment;
    }
}

// The device's own tally of online bouts has each bout once, won or lost, once the player leaves through the board.
TEST(Ending, TheDevicesOnlineTallyCountsEachBoutOnce) {
    // Decided on points, which the online opponent's dodges leave alone.
    const auto loseOnPoints = [](LiveBout& game) {
        WinOnPoints(game);
        game.Get<WinningByPoints>().Player2Points2 = 1000;
    };
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        LiveBout game(
            {.mode = GameMode::Multiplayer, .player1 = "My_Multiplayer_Fighter", .player2 = "MultiplayerOpponent"});
        game.FaceDummy();
        (won ? WinOnPoints : +loseOnPoints)(game);
        ASSERT_TRUE(game.WaitUntil([&] { return game.Over(); }, 30));
        // The replay is skipped and the boost offered to a loser declined, as a player would.
        const Handle<Button> prompts[] = {game.Get<Button>("CloseOverBoost"), game.Get<Button>("SkipReplay")};
        game.WaitUntil(
            [&] {
                for (const Handle<Button>& prompt : prompts)
                    if (prompt->Owner().Active()) prompt->Click();
                return false;
            },
            35);
        game.Do("tap CONTINUE\nuntil scene Multiplayer 20");
        Storage& stores = game.Service<Storage>();
        EXPECT_EQ(stores.Obscured().Get<int>("MultiplayerWins"), won ? 1 : 0);
        EXPECT_EQ(stores.Obscured().Get<int>("MultiplayerLooses"), won ? 0 : 1);
        const FighterFile fighter(stores, "My_Multiplayer_Fighter");
        EXPECT_EQ(fighter[fighter_tag::kMultiplayerWins].Get(), won ? 1 : 0);
        EXPECT_EQ(fighter[fighter_tag::kMultiplayerLoses].Get(), won ? 0 : 1);
    }
}

}  // namespace
}  // namespace game
