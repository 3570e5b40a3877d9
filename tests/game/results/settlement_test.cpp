/*
 * Settles made-up bouts with SettleBout and checks both what it leaves in the stores and the
 * receipt it returns. Most bouts are rows of a table: console lines prepare the stores, FactsOf
 * turns the row's outcome into bout facts, and more console lines check the saved values
 * afterwards. Console and settlement work on the same TestGame, so the preparation has to run
 * before the settling and the checks after it. Two plain tests follow, one for receipt flags the
 * table does not compare and one for the limits of a reputation change.
 */
#include "game/results/settlement.h"
#include "engine/core/resources.h"
#include "engine/storage/storage.h"
#include "game/core/notices.h"
#include "game/economy/reputation.h"
#include "game/results/missions.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Resources;
using engine::Storage;
using enum GameMode;
using enum BoardItem;

// How the bout ends, seen from player 1. FactsOf translates the first three into flags and the
// last three into the judges' scores.
enum class Outcome { KnockOut, KnockedOut, Submission, OnPoints, LevelOnPoints, BeatenOnPoints };

/// A career fighter with a reputation of 300 and a career at stage 3.
constexpr const char* kCareer = R"(set obscured Current_Career_Fighter "Al"
                                   set saves "Al.txt?tag=Name" "Al"
                                   set saves "Al.txt?tag=Reputation" 300
                                   set saves "AlCareer.txt?tag=CareerStage" 3)";

// The rows fill this struct by position, so a new or moved field shifts the values of every row.
// `rivals` stands last with a default, which lets the other rows leave it out.
struct SettlementCase {
    // Also becomes the test's name through PrintTo, so it has to be unique and hold just
    // characters that googletest accepts in a name.
    const char* name;
    GameMode mode;
    Outcome outcome;
    /// Console lines that set the stores up, after `kCareer`.
    const char* given;
    /// Console lines that check what the bout stored.
    const char* stored;
    // Compared as a whole set: an exit that is revealed but not listed here fails the row, just as
    // a missing one does.
    std::set<BoardItem> exits;
    // The change the receipt reports, not the one that reached the save. In TitleLostDownToNothing
    // it is -200 although the stored 150 can fall only to 0, and in TitleLostWithoutAReputation it
    // is -50 although nothing is stored. It is empty where the receipt reports no reputation, as
    // in a plain quick fight.
    std::optional<int> reputation;
    // The Gold amounts listed on the receipt. A mission's Gold is not among them: CareerKnockOut
    // stores 7 from its mission and still expects an empty list.
    std::vector<int> gold;
    // Sets only the fact that this is a rivals bout. Which rival it is comes from `_Rivals_Fight`,
    // which the row has to set in `given`.
    bool rivals = false;
};

// googletest finds this overload by the argument's namespace and uses it for failure messages and,
// through PrintToStringParamName, for the test names. Without it the struct would be printed as
// raw bytes, which make no valid name.
void PrintTo(const SettlementCase& settlement, std::ostream* out) {
    *out << settlement.name;
}

/// An even bout in which player 1 landed 40 punches, and player 2 30 of 50.
BoutFacts FactsOf(GameMode mode, Outcome outcome, bool rivals = false) {
    using enum Outcome;
    // `player1Won` is true only for a stoppage in player 1's favour. A bout that goes to the
    // judges leaves it false even when he wins, and the settlement has to take the winner from
    // `decision`. Player 2's 70 punches exceed the 50 he started, so the receipt must show 50.
    BoutFacts facts{
        .mode = mode,
        .player1Won = outcome == KnockOut || outcome == Submission,
        .knockOut = outcome == KnockOut || outcome == KnockedOut,
        .submission = outcome == Submission,
        .markersWon = 3,
        .markersLost = 1,
        .remainingLife = 500.0f,
        .startingLife = 1000.0f,
        .rivalsBout = rivals,
        .player1 = {"Al", 1000.0f, 40, 60},
        .player2 = {"Bo", 1000.0f, 70, 50},
        .titles = {{.Category = "Bronze", .reputationReward = 100, .reputationLost = 50},
                   {.Category = "Gold", .reputationReward = 400, .reputationLost = 200}},
    };
    if (outcome == OnPoints) facts.decision = BoutFacts::Decision{48, 46};
    // Equal scores count for player 1: CareerLevelOnPointsIsAWin expects the stage to move from 3
    // to 4 with `player1Won` false.
    if (outcome == LevelOnPoints) facts.decision = BoutFacts::Decision{47, 47};
    if (outcome == BeatenOnPoints) facts.decision = BoutFacts::Decision{45, 48};
    return facts;
}

/// One mission for a knock-out in the career, one for a win on points anywhere.
std::vector<MissionPrefab> Missions() {
    // Both missions are offered in every row of the table, so its Gold and Boosts checks must
    // allow for them. Floored is bound to the career, which is why the knock-out in
    // RingRulesQuickFight leaves Gold absent. Judged names no mode, so TitleWon, a quick fight won
    // on points, also gets its 2 boosts.
    return {
        {.name = "Floored", .MissionName = "FLOORED", .WinningBy_KO_Bool = true, .gamemode = "Career", .RewardGold = 7},
        {.name = "Judged", .MissionName = "JUDGED", .WinningBy_Points_Bool = true, .RewardBoost = 2},
    };
}

// Even bouts pay 237 Cash and 24 experience for a win, 47 and 5 for a loss; a quick fight pays half of that.
const SettlementCase kCases[] = {
    {"CareerKnockOut",
     Career,
     Outcome::KnockOut,
     "",
     R"(expect obscured Silver 238
        expect obscured AdPoints_Silver 238
        expect obscured Experience 24
        expect saves "Al.txt?tag=Reputation" 324
        expect obscured AdPoints_Rep 24
        expect obscured _BattlePassPoints 1
        expect saves "AlCareer.txt?tag=CareerStage" 4
        expect saves "Al.txt?tag=Career_Wins" 1
        expect obscured _Reward1StatusAl "Unlockable"
        expect obscured Gold 7)",
     {QuitGO},
     24,
     {}},
    {"CareerBeatenOnPoints",
     Career,
     Outcome::BeatenOnPoints,
     "",
     R"(expect obscured Silver 48
        expect obscured AdPoints_Silver 48
        expect obscured Experience 5
        expect saves "Al.txt?tag=Reputation" 305
        expect obscured _BattlePassPoints absent
        expect saves "AlCareer.txt?tag=CareerStage" 3
        expect saves "Al.txt?tag=Career_Loses" 1
        expect obscured Gold absent)",
     {RematchGO},
     5,
     {}},
    {"CareerLevelOnPointsIsAWin",
     Career,
     Outcome::LevelOnPoints,
     "",
     R"(expect obscured Silver 238
        expect saves "AlCareer.txt?tag=CareerStage" 4
        expect obscured Boosts 2
        expect obscured Gold 0)",
     {QuitGO},
     24,
     {}},
    {"CareerPageClosed",
     Career,
     Outcome::Submission,
     R"(set saves "AlCareer.txt?tag=CareerStage" 9)",
     R"(expect saves "AlCareer.txt?tag=CareerStage" 10
        expect obscured Pending_Event_Al 1
        expect obscured FinalStageMatch 0
        expect obscured Career_IsBelt 1)",
     {celebrateButton},
     24,
     {}},
    {"CareerCompleted",
     Career,
     Outcome::KnockOut,
     R"(set saves "AlCareer.txt?tag=CareerStage" 199)",
     R"(expect saves "AlCareer.txt?tag=CareerStage" 200
        expect obscured Career_IsBelt 0)",
     {FinalGrandCelebration},
     24,
     {}},
    {"RingRulesQuickFight",
     QuickFight,
     Outcome::KnockOut,
     "",
     R"(expect obscured Silver 119
        expect obscured AdPoints_Silver 119
        expect obscured Experience 12
        expect saves "Al.txt?tag=Reputation" 300
        expect obscured _BattlePassPoints 1
        expect obscured Gold absent)",
     {QuitGO},
     std::nullopt,
     {}},
    {"TitleWon",
     QuickFight,
     Outcome::OnPoints,
     R"(set obscured _MODE_BeltFight 1
                                                   set obscured BeltFight_Category "Bronze"
                                                   set obscured Player2 "Bo")",
     R"(expect saves "Al.txt?tag=Reputation" 400
        expect obscured BeltFight_Category_Status_BronzeAl "WON"
        expect saves "Al_BeltFight_Belts.txt?tag=Bronze" 1
        expect obscured Career_IsBelt 1
        expect obscured Boosts 2)",
     {FinalGrandCelebrationBELT},
     100,
     {}},
    {"TitleLostDownToNothing",
     QuickFight,
     Outcome::KnockedOut,
     R"(set obscured _MODE_BeltFight 1
                                                                  set obscured BeltFight_Category "Gold"
                                                                  set saves "Al.txt?tag=Reputation" 150)",
     R"(expect saves "Al.txt?tag=Reputation" 0
        expect obscured _MODE_BeltFight 0
        expect obscured FinalStageMatch 0)",
     {QuitGO},
     -200,
     {}},
    {"TitleLostWithoutAReputation",
     QuickFight,
     Outcome::KnockedOut,
     R"(set obscured _MODE_BeltFight 1
                                                                       set obscured BeltFight_Category "Silver"
                                                                       delete saves "Al.txt?tag=Reputation")",
     R"(expect saves "Al.txt?tag=Reputation" absent)",
     {QuitGO},
     -50,
     {}},
    {"RivalsOnMarkers",
     QuickFight,
     Outcome::KnockOut,
     "set obscured _Rivals_Fight 1",
     R"(expect obscured Rivals_Status_1 "WON"
        expect obscured Rivals_Status_1_Stars 1
        expect obscured _Rivals_TotalStars 2)",
     {QuitGO},
     std::nullopt,
     {},
     true},
    // A retry that was paid for is owed until its bout has a result; a street loss keeps the result it had.
    {"RivalsRetryLostInTheRing",
     QuickFight,
     Outcome::KnockedOut,
     R"(set obscured _Rivals_Fight 2
        set obscured Rivals_Status_2 "WON"
        set obscured Rivals_Status_2_Stars 0
        set obscured Rivals_Status_2_RetryOwed 1)",
     R"(expect obscured Rivals_Status_2 "LOST"
        expect obscured Rivals_Status_2_RetryOwed absent)",
     {QuitGO},
     std::nullopt,
     {},
     true},
    {"RivalsRetryLostOnTheStreet",
     QuickBrawl,
     Outcome::KnockedOut,
     R"(set obscured _Rivals_Fight 0
        set obscured Rivals_Status_0 "WON"
        set obscured Rivals_Status_0_Stars 1
        set obscured Rivals_Status_0_RetryOwed 1)",
     R"(expect obscured Rivals_Status_0 "WON"
        expect obscured Rivals_Status_0_Stars 1
        expect obscured Rivals_Status_0_RetryOwed absent)",
     {QuitGO},
     std::nullopt,
     {},
     true},
    {"Online",
     Multiplayer,
     Outcome::KnockOut,
     "set obscured MultiplayerRoundBagStreak 9",
     R"(expect obscured MultiplayerRoundBagStreak 10
        expect obscured Multiplayer_OpenPanel 1
        expect obscured Multiplayer_GoldReward 5
        expect obscured Multiplayer_ReputationReward 24
        expect obscured Silver 238
        expect obscured Experience absent
        expect saves "Al.txt?tag=Reputation" 300
        expect obscured _BattlePassPoints 1
        expect obscured Multiplayer_Experience 10
        expect obscured Multiplayer_Reputation 24
        expect obscured AdPoints_Gold 5
        expect obscured AdPoints_Rep 24
        expect obscured MultiplayerWins 1
        expect saves "Al.txt?tag=Multiplayer_Wins" 1
        expect saves "OnlineOutbox.txt" absent)",
     {QuitGO},
     24,
     {5}},
    {"OnlineWithAnAccountKeepsItsPost",
     Multiplayer,
     Outcome::BeatenOnPoints,
     R"(set obscured !MP_USERID 7
        set obscured MultiplayerEvent 3
        set obscured Multiplayer_Reputation 2)",
     R"(expect obscured Multiplayer_Reputation 7
        expect obscured AdPoints_Rep 5
        expect obscured AdPoints_Gold absent
        expect obscured MultiplayerLooses 1
        expect obscured Multiplayer_OpenPanel absent
        expect obscured Multiplayer_ReputationReward 5
        expect obscured Multiplayer_Experience absent
        expect obscured _OnlineOutboxNext 1)",
     {QuitGO},
     5,
     {}},
    {"TournamentFinal",
     LW_Tournament,
     Outcome::KnockOut,
     R"(set saves "AlTournament_Stage_LW.txt?tag=Stage" 2
                                                            set obscured My_Slected_Opponent_Stage_Tournament 2)",
     R"(expect saves "AlTournament_Stage_LW.txt?tag=Stage" absent
        expect obscured Silver 238
        expect obscured Gold 56
        expect obscured AdPoints_Gold 56
        expect obscured Complete_Tournamnet_LW 1
        expect obscured _RewardSlotBUFF 1
        expect obscured FinalStageMatch 1)",
     {QuitGO, celebrateButton},
     std::nullopt,
     {56}},
    {"StreetLadderPaysItsBank",
     Rumble_Challenge,
     Outcome::KnockOut,
     R"(set saves "Challenge_Stage_Rumble.txt?tag=Stage" 6
                                                                       set obscured My_Slected_Opponent_Stage 6
                                                                       set obscured Rumble_Challenge_StoredGold 300)",
     R"(expect obscured Gold 512
        expect obscured AdPoints_Gold 187
        expect obscured Rumble_Challenge_StoredGold absent)",
     {QuitGO, celebrateWZ},
     std::nullopt,
     {512}},
    {"LostLadderBoutKeepsItsStage",
     HW_Challenge,
     Outcome::KnockedOut,
     R"(set saves "Challenge_Stage_HW.txt?tag=Stage" 4
                                                                         set obscured My_Slected_Opponent_Stage 4)",
     R"(expect saves "Challenge_Stage_HW.txt?tag=Stage" 4
        expect obscured Silver 48)",
     {QuitGO},
     std::nullopt,
     {}},
};

// googletest builds a new fixture for each row, so every row works with its own TestGame object.
class Settlements : public testing::TestWithParam<SettlementCase> {
protected:
    // `kCareer` runs first so that a row can override it: CareerPageClosed replaces stage 3 with
    // 9, and TitleLostWithoutAReputation deletes the reputation of 300.
    Receipt Settle(const SettlementCase& settlement) {
        game.Do(kCareer);
        // An empty `given` is skipped, and the row then starts from the plain career.
        if (*settlement.given) game.Do(settlement.given);
        return SettleBout(game.Service<Storage>(), {game.Service<Resources>(), missions},
                          FactsOf(settlement.mode, settlement.outcome, settlement.rivals));
    }

    TestGame game;
    const std::vector<MissionPrefab> missions = Missions();
};

TEST_P(Settlements, StoreTheWholeResultAndReceiptIt) {
    const SettlementCase& settlement = GetParam();
    const Receipt receipt = Settle(settlement);
    // The row's `expect` lines run here, so they see the stores as the settlement left them.
    game.Do(settlement.stored);
    EXPECT_EQ(receipt.exits.revealed, settlement.exits);
    EXPECT_EQ(receipt.reputation, settlement.reputation);
    EXPECT_EQ(receipt.gold, settlement.gold);
    EXPECT_EQ(receipt.punches2, 50) << "player 2 is paid for no more punches than he started";
}

// With the empty prefix, a test's name ends in the row's name alone, such as CareerKnockOut, which
// can be used to filter for one row.
INSTANTIATE_TEST_SUITE_P(, Settlements, testing::ValuesIn(kCases), testing::PrintToStringParamName());

// The four bouts share one game, so keys left by one settlement are still there for the next. Only
// what `kCareer` writes, the fighter, his reputation of 300 and stage 3, is put back each time.
TEST(Settlement, TheBeltsAndCelebrationsFollowTheBout) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    // No missions are offered here, so what these receipts show comes from the bouts alone.
    const std::vector<MissionPrefab> none;
    const auto settle = [&](GameMode mode, Outcome outcome, const char* given) {
        game.Do(kCareer);
        game.Do(given);
        return SettleBout(stores, {game.Service<Resources>(), none}, FactsOf(mode, outcome));
    };

    // The win moves stage 84 to 85, and it is the stage reached that counts as the milestone.
    const Receipt milestone = settle(Career, Outcome::KnockOut, R"(set saves "AlCareer.txt?tag=CareerStage" 84)");
    EXPECT_TRUE(milestone.careerMilestone && milestone.bigCelebration) << "85 is celebrated like a page's end";

    const Receipt pageLost = settle(Career, Outcome::KnockedOut, R"(set saves "AlCareer.txt?tag=CareerStage" 20)");
    EXPECT_TRUE(pageLost.winnersBelt) << "the opponent keeps the page's belt";
    EXPECT_FALSE(pageLost.careerMilestone);

    const Receipt title = settle(QuickFight, Outcome::KnockedOut, R"(set obscured _MODE_BeltFight 1
                                                                      set obscured BeltFight_Category "Gold")");
    EXPECT_EQ(title.championBelt, "Gold") << "the category is read before the lost title deletes it";
    EXPECT_TRUE(title.bigCelebration && title.reputationAtStake);

    // The title bout before this one must have cleared `_MODE_BeltFight`, as
    // TitleLostDownToNothing checks, or this bout would start with that flag set. The belt here
    // comes from `BeltFight` instead.
    const Receipt pending = settle(MW_Challenge, Outcome::KnockOut, R"(set saves "AlChallenge_Stage_MW.txt?tag=Stage" 2
                                                                        set obscured My_Slected_Opponent_Stage 2
                                                                        set obscured BeltFight 1)");
    EXPECT_TRUE(pending.winnersBelt);
    // The settlement uses the flag up, so one pending belt is not handed out again after the next
    // bout. The console answers in text, hence the quoted zero.
    EXPECT_EQ(game.Do("get obscured BeltFight"), "0");
}

TEST(Settlement, AReputationGainsWholeButLosesNoLowerThanNothing) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    const EarnedReputation reputation(stores, "Al");
    // Nothing is stored yet, so the loss starts from zero and must stay there.
    reputation.Change(-10);
    EXPECT_EQ(reputation.Get(), 0);
    reputation.Change(25);
    reputation.Change(-10);
    EXPECT_EQ(reputation.Get(), 15);
    // Writes a negative value past the object. The next change has to start from it, so the object
    // must read the store each time and not keep a copy of its own.
    game.Do(R"(set saves "Al.txt?tag=Reputation" -40)");
    reputation.Change(25);
    // -40 + 25 = -15. The floor at zero belongs to losses; applied to gains as well, it would give
    // 0 here.
    EXPECT_EQ(reputation.Get(), -15) << "a gain is added as it is";
}

}  // namespace
}  // namespace game
