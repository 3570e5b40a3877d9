/*
 * Runs the ticket training in the career hub from its start to the collected gains. Starting
 * spends tickets and rolls a gain for each attribute, which TrainingPoints holds until EndTraining
 * pays it into the fighter's file in portions. The tests call TrainingPoints directly and read the
 * results from the wallet and that file, so they see what was stored and not only what the window
 * shows.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/core/notices.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_templates.h"
#include "game/moves/attribute_rules.h"
#include "game/services/ad_records.h"
#include "game/training/auto_training.h"
#include "game/training/training_rules.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Storage;

/// The career hub of a new player, whose fighter holds `tickets`, with the ticket training open.
class TicketTraining : public testing::Test {
protected:
    // The player has to exist before the tickets are set, and both come before the hub loads, so
    // that it opens with the given number. The step after Show gives the window a frame before a
    // test calls into it.
    void Open(int tickets) {
        CreatePlayerPastTheWelcome(game);
        Wallet(Stores()).Set(Currency::TrainingTickets, tickets);
        game.Load("Career");
        game.Wait(0.5f);
        game.Find("AutoTraining").Show();
        game.Step();
    }
    Storage& Stores() { return game.Service<Storage>(); }
    TrainingPoints& Training() { return game.Get<TrainingPoints>(); }
    int Tickets() { return Wallet(Stores()).Balance(Currency::TrainingTickets); }
    float Power() { return FighterFile(Stores(), kCareerFighter(Stores()).Get())[Attribute::Power].Get(); }
    bool Shows(const std::string& path) { return game.Find(path).Active(); }

    TestGame game;
};

TEST_F(TicketTraining, TicketsDecideWhichTrainingRuns) {
    Open(0);
    Training().StartTraining();
    EXPECT_TRUE(Shows("NoTrainingTickets"));
    EXPECT_FALSE(Training().Pending());
    EXPECT_EQ(Tickets(), 0);

    Wallet(Stores()).Set(Currency::TrainingTickets, 14);
    // Fourteen is one short of the fifteen needed, so this call spends nothing and starts nothing.
    Training().StartHyperTraining();
    EXPECT_EQ(Tickets(), 14);
    // Below fifteen, CheckTraining asks no question and starts a normal training for one ticket:
    // 14 - 1 = 13.
    Training().CheckTraining();
    EXPECT_TRUE(Training().Pending());
    EXPECT_FALSE(Training().hyperTrain);
    EXPECT_EQ(Tickets(), 13);
    for (const float gain : {Training().PowerFloat, Training().HealthFloat, Training().DefenceFloat}) {
        EXPECT_GE(gain, 1.0f);
        EXPECT_LE(gain, 3.0f);
    }
}

TEST_F(TicketTraining, FifteenTicketsOfferTheHyperTrainingWithTenfoldGains) {
    Open(15);
    // At fifteen, CheckTraining only puts the question. The tickets go when StartHyperTraining is
    // called, all fifteen at once.
    Training().CheckTraining();
    EXPECT_TRUE(Shows("HyperTrainingQuestion"));
    EXPECT_EQ(Tickets(), 15);
    Training().StartHyperTraining();
    EXPECT_EQ(Tickets(), 0);
    // The range is ten times the normal roll of 1 to 3.
    EXPECT_GE(Training().PowerFloat, 10.0f);
    EXPECT_LE(Training().PowerFloat, 30.0f);
}

TEST_F(TicketTraining, CollectAddsTheGainsOnceInThreePortions) {
    Open(3);
    const float before = Power();
    Training().StartTraining();
    // A second start while the first runs spends nothing.
    Training().StartTraining();
    EXPECT_EQ(Tickets(), 2);
    ASSERT_TRUE(game.WaitUntil(
        [&] { return Shows("AutoTraining/Window/Content/TrainingScripts/Right/Buttons/CollectButton"); }, 3.0f));
    EXPECT_FALSE(Shows("TrainingScripts/Right/Buttons/TrainButton")) << "TRAIN would do nothing until the collect";
    // The rewarded ad doubles a normal training's gains.
    const float rolled = Training().PowerFloat;
    // Published after the roll and before the collect, since it changes the gains that are waiting
    // and not what the file already holds.
    Notices<RewardedAdPaid>::Of(game.World()).Publish({.reward = "TrainingPoints"});
    EXPECT_FLOAT_EQ(Training().PowerFloat, 2 * rolled);

    Training().EndTraining();
    // The second call finds the gains already handed over. Were it to pay again, the exact
    // comparison below would fail.
    Training().EndTraining();
    EXPECT_TRUE(Shows("TrainingScripts/Right/Buttons/TrainButton"));
    // The portions arrive one after another, so the file is read only after they have had time to
    // land.
    game.Wait(1.5f);
    const FighterStats caps = FighterTemplate(game.Service<Resources>(), kCareerFighter(Stores()).Get());
    // The caps serve as a filled-in set of stats, of which only Power is replaced by the real
    // starting value.
    FighterStats fighter = caps;
    fighter.Power = before;
    for (int portion = 0; portion < kCollectPortions; ++portion)
        fighter.Power = RaisedByTraining(fighter, caps, Attribute::Power, CollectPortion(2 * rolled));
    // Replays the portions through the game's own rule, each starting from the power the last one
    // left, so that any dependence on the current value is matched.
    EXPECT_FLOAT_EQ(Power(), fighter.Power);
    // Each portion is the gain divided by 3.33, so three pay slightly less than the whole: a roll
    // of 2, doubled to 4, adds 3 * 4 / 3.33, about 3.60.
    EXPECT_NEAR(Power() - before, 3 * 2 * rolled / 3.33f, 1e-3f);
    EXPECT_EQ(Tickets(), 2);
}

}  // namespace
}  // namespace game
