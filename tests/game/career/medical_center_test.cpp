#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/combat/combat_records.h"
#include "game/combat/face_cuts.h"
#include "game/core/bout_keys.h"
#include "game/economy/facility_records.h"
#include "game/economy/medical_records.h"
#include "game/economy/medical_rules.h"
#include "game/economy/wallet.h"
#include "game/events/event_records.h"
#include "game/facilities/facility_slots.h"
#include "game/fighter/fighter_file.h"
#include "support/live_bout.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
namespace {

constexpr std::string_view kFighter = "My_LW_Fighter";
constexpr int kHealSeconds = 15 * 60;

TEST(MedicalRules, AnInjuryIsNamedAfterTheCutThatTheFaceWears) {
    EXPECT_EQ(InjuryName("Cut 3", false), "Cut3");
    EXPECT_EQ(InjuryName("Vaseline 2", true), "Cut5") << "the corner's treatment counts as the worst cut";
    EXPECT_EQ(InjuryName("", false), "");
}

TEST(MedicalRules, TheHealPriceFallsWithTheTimerToOnePack) {
    struct Case {
        int cost;
        std::optional<int> remaining;
        int price;
    };
    for (const auto& [cost, remaining, price] : {
             Case{12, 450, 6}, Case{12, 30, 1}, Case{10, 225, 2},  // 2.5, to the even neighbour
             Case{12, std::nullopt, 12},
             Case{12, 2 * kHealSeconds, 12},  // a clock set back asks no more than the full cost
         })
        EXPECT_EQ(HealPrice(cost, kHealSeconds, remaining), price) << cost << " with " << remaining.value_or(-1);
}

/// A welcomed player whose career fighter lost his last bout with the third cut on his face.
class MedicalCenter : public testing::Test {
protected:
    MedicalCenter() {
        CreatePlayerPastTheWelcome(game);
        File()[fighter_tag::kInjuryLevel].Set(std::string("Cut3"));
        File()[fighter_tag::kInjuryLevelMorph].Set(60.0f);
    }

    Storage& Stores() { return game.Service<Storage>(); }
    FighterFile File() { return {Stores(), kFighter}; }
    Wallet Purse() { return Wallet(Stores()); }
    TimedSlot HealTimer() { return {Stores(), kHealTimerKeys, kFighter}; }
    TimedSlot Building(int slot) { return FacilitySlot(Stores(), kMedicalCenter, slot).Timer(); }
    bool Shows(const std::string& path) { return game.Find(path).Active(); }
    void Visit(double secondsAway = 0) {
        game.Restart(secondsAway);
        game.Load("Career");
        game.Wait(0.4f);
        game.Do("tap MedicalButton\n wait 0.3");
    }

    TestGame game;
};

TEST_F(MedicalCenter, TheHubShowsTheInjuryAndItsTimerIsStoredAsItStarts) {
    Visit();
    MeshRenderer& body = *game.Find("Boxer/Stand").Find("Mesh")->Get<MeshRenderer>();
    EXPECT_EQ(body.ShapeWeight("Swelling"), 60.0f);
    EXPECT_EQ(body.OwnMaterial().cuts->Name(), "Cut 3");
    EXPECT_TRUE(Shows("MedicalButton/InjuryMark"));
    EXPECT_TRUE(Shows("MedicalView/Treatment/InjuredPanel"));
    game.Do("expect text MODERATE\n expect text 6");

    // Leaving at once still counts the wait from the first visit.
    Visit(60);
    game.Wait(1.0f);
    EXPECT_EQ(HealTimer().Status(), SlotStatus::Running);
    ASSERT_TRUE(HealTimer().Saved({}));
    // The wall clock runs on while the test does, so within a second.
    const int left = HealTimer().Saved({})->remainingSeconds;
    EXPECT_NEAR(left, kHealSeconds - 61, 1);
    EXPECT_EQ(game.Get<Text>("HealCountdown").Shown(), fmt::format("{:02}:{:02}", left / 60, left % 60));
}

TEST_F(MedicalCenter, HealingForPacksChargesWhatTheFightersOwnTimerHasComeDownTo) {
    Visit();
    Visit(kHealSeconds / 2);
    Purse().Set(Currency::MedicalPacks, 2);
    game.Do("wait 1\n tap HealButton");
    EXPECT_EQ(Purse().Balance(Currency::MedicalPacks), 2) << "three packs are asked for";
    EXPECT_TRUE(File()[fighter_tag::kInjuryLevel].Exists());

    Purse().Set(Currency::MedicalPacks, 3);
    game.Do("tap HealButton\n call MedicalCenterSystem.HealFighter");
    EXPECT_EQ(Purse().Balance(Currency::MedicalPacks), 0) << "a double tap heals once";
    // Healed in the frame of the payment, seconds before the animation ends.
    EXPECT_FALSE(File()[fighter_tag::kInjuryLevel].Exists());
    EXPECT_EQ(File()[fighter_tag::kInjuryLevelMorph].Get(), 0.0f);
    EXPECT_EQ(HealTimer().Status(), SlotStatus::None);
    EXPECT_FALSE(HealTimer().Saved({}));
    game.Do("wait 3\n expect text HEALED!");
    EXPECT_FALSE(Shows("MedicalButton/InjuryMark"));
}

TEST_F(MedicalCenter, AHealTimerThatRanOutWhileAwayHealsForFreeAtTheFirstTickInFrontOfThePlayer) {
    Visit();
    Purse().Set(Currency::MedicalPacks, 5);
    // Back on the hub, where the next bout is on show: the heal opens the treatment to play.
    game.Restart(20 * 60);
    game.Load("Career");
    game.Wait(0.4f);
    EXPECT_FALSE(Shows("MedicalView"));
    game.Wait(1.2f);
    EXPECT_FALSE(File()[fighter_tag::kInjuryLevel].Exists());
    EXPECT_EQ(Purse().Balance(Currency::MedicalPacks), 5);
    EXPECT_TRUE(Shows("MedicalView") && !Shows("BoutView"));
    game.Do("wait 3\n expect text HEALED!\n tap AfterHealDone\n wait 0.3");
    EXPECT_TRUE(Shows("BoutView") && !Shows("MedicalView"));
}

TEST_F(MedicalCenter, AWardIsBuiltUnlockedAndYieldsOncePerPeriod) {
    Visit();
    // The wards stand beside the other centres, one tap away from the treatment.
    game.Do("tap WardsButton\n wait 0.3");
    EXPECT_TRUE(Shows("MedicalCenterPage"));
    Purse().Set(Currency::Blueprints, 4);
    game.Do("tap MedicalCenterSystem1/Blocker/BuildButton");
    EXPECT_FALSE(Stores().Saves().File(kMedicalCenterFile).Has("Level 1")) << "one Blueprint short";
    EXPECT_EQ(Stores().Saves().File(kMedicalCenterFile).Get<std::string>("Level 0"), "Level 0");

    Purse().Set(Currency::Blueprints, 5);
    Purse().Set(Currency::Gold, 20);
    game.Do("tap MedicalCenterSystem1/Blocker/BuildButton\n wait 0.5");
    EXPECT_EQ(Stores().Saves().File(kMedicalCenterFile).Get<std::string>("Level 1"), "Built");
    game.Do("tap MedicalCenterSystem1/UnlockButton\n wait 0.5");
    EXPECT_EQ(Purse().Balance(Currency::Blueprints), 0);
    EXPECT_EQ(Purse().Balance(Currency::Gold), 0);
    EXPECT_EQ(Stores().Saves().File(kMedicalCenterFile).Get<std::string>("Level 1"), "Unlocked");

    const int before = Purse().Balance(Currency::MedicalPacks);
    game.Do("tap MedicalCenterSystem1/ClaimButton\n call MedicalCenterSystem.ClaimPointsFromCenter 1");
    EXPECT_EQ(Purse().Balance(Currency::MedicalPacks), before + 2);
    // The period is stored with the packs, before its first second.
    EXPECT_EQ(Building(1).Status(), SlotStatus::Running);
    EXPECT_EQ(Building(1).Saved({})->remainingSeconds, 4 * 3600);
    EXPECT_FALSE(Shows("MedicalCenterSystem1/ClaimButton"));

    Visit(4 * 3600 - 10);
    game.Do("tap WardsButton\n wait 1");
    EXPECT_FALSE(Shows("MedicalCenterSystem1/ClaimButton")) << "some seconds are left";
    EXPECT_THAT(game.Get<Text>("MedicalCenterSystem1/Countdown").Shown(), testing::StartsWith("00:00:0"));
    game.Wait(11.0f);
    EXPECT_TRUE(Shows("MedicalCenterSystem1/ClaimButton"));
    EXPECT_EQ(Building(1).Status(), SlotStatus::Ready);
}

struct LostBout {
    const char* name;
    GameMode mode;
    bool title;
    bool won;
    std::optional<std::string> saved;
};

class InjuryAfterABout : public testing::TestWithParam<LostBout> {};

TEST_P(InjuryAfterABout, IsSavedWithTheSettlementOfALostCareerOrTitleBoutOnly) {
    const LostBout& way = GetParam();
    LiveBout game({.mode = way.mode, .player1 = std::string(kFighter), .careerStage = 3});
    Storage& stores = game.Service<Storage>();
    kCareerFighter(stores).Set(std::string(kFighter));
    if (way.title) kTitleBout(stores).Set(1);
    game.FaceDummy();
    Notices<CutOpened>::Of(game.World()).Publish({.side = 1, .level = 3});
    const auto cuts = game.human.object.Get<FaceCuts>();
    ASSERT_TRUE(cuts);
    ASSERT_TRUE(cuts->face);
    ASSERT_TRUE(cuts->face->OwnMaterial().cuts);
    game.LandFinishingBlow(way.won ? game.human : game.computer);
    // In a quick bout the human rises from his first knock-downs and the bout goes on past the first round, so its end
    // comes after about a minute of the game's clock and a visit to the corner.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Over(); }, 120));
    // Through the ending as far as the board, past the prompts on the way.
    const Handle<Button> prompts[] = {game.Get<Button>("CloseOverBoost"), game.Get<Button>("SkipReplay")};
    bool boarded = false;
    for (int frame = 0; frame < 60 * 60 && !boarded; ++frame) {
        for (const Handle<Button>& prompt : prompts)
            if (prompt->Owner().Active()) prompt->Click();
        boarded = game.Find("WinBoard").Active();
        game.Wait(1.0f / 60);
    }
    ASSERT_TRUE(boarded);
    const FighterFile file(stores, kFighter);
    EXPECT_EQ(file[fighter_tag::kInjuryLevel].Find(), way.saved);
    if (way.saved) {
        EXPECT_GT(file[fighter_tag::kInjuryLevelMorph].Get(), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Bouts, InjuryAfterABout,
                         testing::Values(LostBout{"LostCareer", GameMode::Career, false, false, "Cut3"},
                                         LostBout{"WonCareer", GameMode::Career, false, true, std::nullopt},
                                         // The corner treated the cut between rounds: the worst cut.
                                         LostBout{"LostTitle", GameMode::QuickFight, true, false, "Cut5"},
                                         LostBout{"LostQuick", GameMode::QuickFight, false, false, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
