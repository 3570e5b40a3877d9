#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>

#include "engine/storage/storage.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/economy/buffs.h"
#include "game/economy/medical_records.h"
#include "game/economy/reputation.h"
#include "game/economy/reputation_rules.h"
#include "game/economy/wallet.h"
#include "game/facilities/facility_slots.h"
#include "game/facilities/gym_levels.h"
#include "game/fighter/fighter_file.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

constexpr int kGold = 1000;
constexpr int kBlueprints = 100;
constexpr int kCash = 100000;
constexpr int kPacks = 10;
// The hub's terms: the first slot of the buff center (25 Gold, 2 buffs), of the training centre (3 Blueprints and
// 20 Gold, 10 points) and of the wards (5 Blueprints and 20 Gold, 2 packs); the third cut heals for 6 packs while its
// timer is new, and the gym's first step takes 5 Blueprints.
constexpr int kBuffUnlock = 25;
constexpr int kBuffRun = 2;
constexpr int kTrainingBuild = 3;
constexpr int kTrainingUnlock = 20;
constexpr int kTrainingPoints = 10;
constexpr int kWardBuild = 5;
constexpr int kWardUnlock = 20;
constexpr int kWardPacks = 2;
constexpr int kHeal = 6;
constexpr int kGymStep = 5;

int StockOfBuffs(Storage& stores) {
    int total = 0;
    for (const Buff& buff : AllBuffs()) total += BuffInventory(stores).Count(buff.Name);
    return total;
}

/// How far one slot got: not bought, bought, or claimed with its period stored.
int Steps(Storage& stores, const Centre& centre) {
    const FacilitySlot slot(stores, centre, 1);
    if (slot.Status() == SlotStatus::Running) {
        EXPECT_TRUE(slot.Timer().Saved({})) << centre.name << " runs a period that was never stored";
        return 3;
    }
    switch (slot.Bought()) {
        case Building::Unlocked: return 2;
        case Building::Built: return 1;
        default: return 0;
    }
}

/// Each step of the hub's buildings, as the player taps it.
constexpr const char* kTaps[] = {
    "BuffCenterSystem.UnlockCenter 1",
    "BuffCenterSystem.ClaimPointsFromCenter 1",
    "TrainingCenterSystem.BuildCenter 1",
    "TrainingCenterSystem.UnlockCenter 1",
    "TrainingCenterSystem.ClaimPointsFromCenter 1",
    "MedicalCenterSystem.BuildCenter 1",
    "MedicalCenterSystem.UnlockCenter 1",
    "MedicalCenterSystem.ClaimPointsFromCenter 1",
    "MedicalCenterSystem.HealFighter",
    "GymLevelingSystem.UpgradeTrainingLevel Gym",
    "BuffSystem.UseBuff \"Raging Bull\"",
    "ReputationSystem.BuyRepItem 1",
};
constexpr int kTapCount = 2 * static_cast<int>(std::size(kTaps));
/// The wait after each tap: a frame after the first of a double tap, and time for the screen after the second.
constexpr float kAfterTap[] = {0.02f, 0.6f};

/// A welcomed player whose career fighter has a cut, one buff in stock and money for everything.
struct Start {
    std::string fighter;
    int points = 0;
    int socialPrice = 0;

    explicit Start(Storage& stores) {
        kWelcomePackReceived(stores).Set(true);
        kCareerExplained(stores).Set(true);
        fighter = kCareerFighter(stores).Get();
        Wallet purse(stores);
        purse.Set(Currency::Gold, kGold);
        purse.Set(Currency::Blueprints, kBlueprints);
        purse.Set(Currency::Silver, kCash);
        purse.Set(Currency::MedicalPacks, kPacks);
        points = purse.Balance(Currency::AbillityPoints);
        BuffInventory(stores).Open();
        BuffInventory(stores).Add("Raging Bull", 1);
        const FighterFile file(stores, fighter);
        file[fighter_tag::kInjuryLevel].Set(std::string("Cut3"));
        file[fighter_tag::kInjuryLevelMorph].Set(50.0f);
    }
};

int SocialPrice() {
    TestGame catalogue;
    return BuildLadders(ReputationCatalogue(catalogue.World()))[static_cast<int>(Ladder::Social)][1]->cost;
}

/// Every balance is what it started at, less what the steps that show as done cost, plus what they paid.
void ExpectWhole(Storage& stores, const Start& start, const std::string& at) {
    const Wallet purse(stores);
    const int buffs = Steps(stores, kBuffCenter);
    const int training = Steps(stores, kTrainingCenter);
    const int ward = Steps(stores, kMedicalCenter);
    const bool healed = !FighterFile(stores, start.fighter)[fighter_tag::kInjuryLevel].Exists();
    const bool armed = kArmedBuff(stores, start.fighter).Exists();
    const int gym = TrainingLevels(stores).Level(TrainingPlace::Gym);
    const int social = ReputationLevelsFile(stores, start.fighter).Get<int>(LevelTagOf(Ladder::Social));
    EXPECT_LE(gym, 2) << at;
    EXPECT_LE(social, 1) << at;

    EXPECT_EQ(purse.Balance(Currency::Gold), kGold - (buffs >= 2 ? kBuffUnlock : 0) -
                                                 (training >= 2 ? kTrainingUnlock : 0) - (ward >= 2 ? kWardUnlock : 0))
        << at;
    EXPECT_EQ(purse.Balance(Currency::Blueprints),
              kBlueprints - (training >= 1 ? kTrainingBuild : 0) - (ward >= 1 ? kWardBuild : 0) - (gym - 1) * kGymStep)
        << at;
    EXPECT_EQ(purse.Balance(Currency::MedicalPacks), kPacks + (ward == 3 ? kWardPacks : 0) - (healed ? kHeal : 0))
        << at;
    EXPECT_EQ(purse.Balance(Currency::AbillityPoints), start.points + (training == 3 ? kTrainingPoints : 0)) << at;
    EXPECT_EQ(purse.Balance(Currency::Silver), kCash - social * start.socialPrice) << at;
    EXPECT_EQ(StockOfBuffs(stores) + (armed ? 1 : 0), 1 + (buffs == 3 ? kBuffRun : 0)) << at;
    // A healed fighter keeps no swelling and no timer.
    if (healed) {
        EXPECT_EQ(FighterFile(stores, start.fighter)[fighter_tag::kInjuryLevelMorph].Get(), 0.0f) << at;
        EXPECT_EQ(TimedSlot(stores, kHealTimerKeys, start.fighter).Status(), SlotStatus::None) << at;
    }
}

/// The stores keep each frame's writes together, so a game killed at any moment keeps the writes of some last whole
/// frame: after every frame of every step, each tapped twice, what is kept must balance.
TEST(FacilitiesKill, AfterEveryFrameOfEveryStepEachIsPaidForAndKeptOrNeither) {
    TestGame game;
    game.LoadText("- {name: Start, CreateNewPlayer: {}}");
    Storage& stores = game.Service<Storage>();
    Start start(stores);
    start.socialPrice = SocialPrice();
    ASSERT_GT(start.socialPrice, 0);
    game.Load("Career");
    game.Wait(0.5f);
    game.Do("call MedicalCenterSystem.CheckInjuryLevel");
    game.Step();
    ExpectWhole(stores, start, "before the first tap");

    for (int tap = 0; tap < kTapCount; ++tap) {
        game.Do(fmt::format("call {}", kTaps[tap / 2]));
        for (int frame = 0; frame < static_cast<int>(kAfterTap[tap % 2] * 60) + 1; ++frame) {
            game.Step();
            ExpectWhole(stores, start, fmt::format("frame {} after {}", frame, kTaps[tap / 2]));
        }
    }
    // Each step was taken once.
    EXPECT_EQ(Steps(stores, kBuffCenter), 3);
    EXPECT_EQ(Steps(stores, kTrainingCenter), 3);
    EXPECT_EQ(Steps(stores, kMedicalCenter), 3);
    EXPECT_FALSE(FighterFile(stores, start.fighter)[fighter_tag::kInjuryLevel].Exists());
    EXPECT_EQ(TrainingLevels(stores).Level(TrainingPlace::Gym), 2);
    EXPECT_TRUE(kArmedBuff(stores, start.fighter).Exists());
    EXPECT_EQ(ReputationLevelsFile(stores, start.fighter).Get<int>(LevelTagOf(Ladder::Social)), 1);
}

/// The real program, killed at a moment of each tap while it runs on through the taps that follow: what the disk
/// keeps balances.
TEST(FacilitiesKill, AGameKilledDuringAnyStepKeepsEachStepWholeOrNotAtAll) {
    const int socialPrice = SocialPrice();
    for (int moment = 0; moment <= kTapCount; ++moment) {
        const testing_support::TempDir profile;
        const std::vector<std::string> flags{"--headless",   "--backend", "off", "--profile",
                                             profile.Path(), "--script",  "-"};
        {
            testing_support::Process settingUp("ringcraft", flags);
            settingUp.Write(
                "until scene MainMenu 60\nload Career\nwait 1\nget obscured Current_Career_Fighter\nquit\n");
            settingUp.ReadLine();
            // Quitting ends the program, which closes the line.
            settingUp.ReadLine();
        }
        std::optional<Start> start;
        {
            Storage stores(profile.Path());
            start.emplace(stores);
            start->socialPrice = socialPrice;
            ASSERT_FALSE(start->fighter.empty());
            stores.Commit();
        }

        testing_support::Process game("ringcraft", flags);
        game.Write("load Career\nwait 0.5\ncall MedicalCenterSystem.CheckInjuryLevel\nwait 0.3\nget obscured Gold\n");
        ASSERT_EQ(game.ReadLine(), std::to_string(kGold));
        std::string script;
        for (int tap = 0; tap < kTapCount; ++tap) {
            // The question follows the tap in its frame, so the kill lands about when that frame is stored.
            script += fmt::format("call {}\n{}wait {}\n", kTaps[tap / 2], tap == moment ? "get obscured Gold\n" : "",
                                  kAfterTap[tap % 2]);
        }
        if (moment == kTapCount) script += "get obscured Gold\n";
        game.Write(script);
        game.ReadLine();
        game.Kill();

        Storage stores(profile.Path());
        ExpectWhole(stores, *start, fmt::format("killed at tap {}", moment));
    }
}

}  // namespace
}  // namespace game
