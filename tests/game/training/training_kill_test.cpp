#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "engine/storage/storage.h"
#include "game/core/bout_keys.h"
#include "game/economy/wallet.h"
#include "game/fighter/attributes.h"
#include "game/fighter/fighter_file.h"
#include "support/killed_game.h"
#include "support/new_player.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using engine::Storage;

TEST(TrainingKilled, TicketsAndPaidPointsStayWholeWhereverTheGameStops) {
    const TempDir profile;
    const std::vector<std::string> flags = OfflineGame(profile.Path());
    {
        Process settingUp("ringcraft", flags);
        settingUp.Write(
            FirstStartToTheMenu("set obscured Current_Career_Fighter \"My_LW_Fighter\"\n"
                                "set saves My_LW_Fighter.txt?tag=TrainingTickets 40\n"
                                "set saves My_LW_Fighter.txt?tag=AbillityPoints 0\n"
                                "set saves TrainingLevels.txt?tag=Gym 6\nset obscured Training_Location \"Gym\"\n"
                                "wait 0.1\nquit\n"));
        settingUp.ReadLine();
    }
    Process game("ringcraft", flags);
    game.Write("until scene MainMenu 60\nload TrainingScene\nwait 2\nget obscured TrainingTickets\n");
    ASSERT_EQ(game.ReadLine(), "40");
    // The game writes its saves a few times a second of real time, so the purchases are spread over it.
    for (int drill = 0; drill < 8; ++drill) {
        game.Write(
            "call TrainingSystem.SelectTraining Weights\ncall TrainingSystem.SelectTraining Weights\nwait 5\n"
            "call TrainingSystem.Weights_ButtonTap\nwait 0.9\ncall TrainingSystem.Weights_ButtonTap\nwait 0.9\n"
            "call TrainingSystem.Weights_ButtonTap\nwait 0.9\ncall TrainingSystem.Weights_ButtonTap\n"
            "call TrainingSystem.SelectTraining Menu\nwait 2\ncall TrainingSystem.UpdateFinishedSession\n"
            "call TrainingSystem.SendUpdatedAB\ncall TrainingSystem.SendUpdatedAB\nget obscured TrainingTickets\n");
        game.ReadLine();
        std::this_thread::sleep_for(std::chrono::milliseconds(90));
    }
    game.Write("call TrainingSystem.SelectTraining Weights\nwait 5\ncall TrainingSystem.SendUpdatedAB\n");
    game.Kill();

    Storage stores(profile.Path());
    const FighterFile file(stores, "My_LW_Fighter");
    const int tickets = file[fighter_tag::kTrainingTickets].Get();
    const int points = file[fighter_tag::kAbillityPoints].Get();
    EXPECT_LT(tickets, 40);
    EXPECT_EQ(Wallet(stores).Key(Currency::TrainingTickets).Get(), tickets);
    // Four lifts earn one point at the Gym's top level, and a session of one point pays one: what was paid is never
    // more than the drills bought, and the key follows the file.
    EXPECT_GT(points, 0);
    EXPECT_LE(points, 40 - tickets);
    EXPECT_EQ(Wallet(stores).Key(Currency::AbillityPoints).Get(), points);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(TicketTrainingKilled, TicketsAndCollectedGainsStayWholeWhereverTheGameStops) {
    constexpr int kTickets = 40;
    // Each kill falls inside a run of trainings long enough, in real time, for the save writer to have stored some.
    for (const int killAfterMs : {700, 1300}) {
        SCOPED_TRACE(killAfterMs);
        const TempDir profile;
        const std::vector<std::string> flags = OfflineGame(profile.Path());
        ASSERT_TRUE(
            SetUpProfile(flags, FirstStartToTheMenu(fmt::format("set obscured _Reward_WelcomeReceived 1\n"
                                                                "set obscured _Tutorial_Career_Explainer 1\nset saves "
                                                                "My_LW_Fighter.txt?tag=TrainingTickets {}\nwait 0.1",
                                                                kTickets))));
        std::array<float, kAttributes.size()> before{};
        {
            Storage stores(profile.Path());
            const FighterFile file(stores, "My_LW_Fighter");
            for (const Attribute attribute : kAttributes) before[static_cast<int>(attribute)] = file[attribute].Get();
        }
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("load Career\nwait 0.5\ntap GymButton\nwait 0.5\ntap TicketTrainingButton\nwait 0.5"));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            // Each training and each collect is tapped twice.
            while (
                game.Ask("call TrainingScripts:TrainingPoints.StartTraining\n"
                         "call TrainingScripts:TrainingPoints.StartTraining\nwait 2.5\n"
                         "call TrainingScripts:TrainingPoints.EndTraining\n"
                         "call TrainingScripts:TrainingPoints.EndTraining\nwait 1.5")) {
            }
            EXPECT_TRUE(game.Killed());
        }
        Storage stores(profile.Path());
        const FighterFile file(stores, "My_LW_Fighter");
        const int tickets = file[fighter_tag::kTrainingTickets].Get();
        EXPECT_EQ(Wallet(stores).Key(Currency::TrainingTickets).Get(), tickets);
        const int spent = kTickets - tickets;
        EXPECT_GT(spent, 0) << "nothing reached the disk";
        // A training rolls at most 3 for an attribute and collects 3 ÷ 3.33 of it three times: a collect paid twice,
        // or paid without its ticket, shows as more than that.
        for (const Attribute attribute : kAttributes) {
            const float gain = file[attribute].Get() - before[static_cast<int>(attribute)];
            EXPECT_GE(gain, 0.0f) << AttributeName(attribute);
            EXPECT_LE(gain, spent * 3 * 3 / 3.33f + 1e-3f) << AttributeName(attribute);
        }
    }
}

}  // namespace
}  // namespace game
