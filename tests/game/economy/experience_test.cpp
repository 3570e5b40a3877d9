/*
 * Checks the experience levels twice over: as rules working on stored values, and as the main menu
 * shows them. The first fixture writes level, points and requirement straight to storage, runs the
 * level check with a small reward table of its own and reads the three values back. The second
 * builds on it and loads the main menu, where loading is what raises the level and pays the
 * reward. A display test therefore changes the stored values first and reloads afterwards.
 */
#include "game/economy/experience.h"

#include <map>

#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/economy/account_records.h"
#include "game/fighter/fighter_file.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Storage;
using engine::Text;

// The index is the level, with 0 in front, so level 1 needs 500. Each figure grows from the
// rounded one before it: 864 gives 1036.8, kept as 1037, and 1037 gives 1244.4, kept as 1244.
TEST(Experience, TheRequirementsGrowByAFifthRoundedInSinglePrecision) {
    EXPECT_EQ(LevelRequirements(),
              (engine::List<int>{0,    500,  600,  720,  864,  1037,  1244,  1493,  1792,  2150,  2580,  3096, 3715,
                                 4458, 5350, 6420, 7704, 9245, 11094, 13313, 15976, 19171, 23005, 27606, 33127}));
}

/// A player of the first start, whose career fighter holds no tickets.
class Levels : public testing::Test {
protected:
    Levels() { game.LoadText("- {name: Start, CreateNewPlayer: {}}"); }

    Storage& Stores() { return game.Service<Storage>(); }
    // Writes the three values without checking them, so a test can store states that disagree,
    // such as level 4 with a requirement of 0.
    void Store(int level, int points, int requirement) {
        kExperienceLevel(Stores()).Set(level);
        kExperience(Stores()).Set(points);
        kExperienceNextLevelXP(Stores()).Set(requirement);
    }
    LevelCheck Check() { return CheckLevel(Stores(), rewards); }
    std::tuple<int, int, int> Stored() {
        const LevelState state = StoredLevel(Stores());
        return {state.level, state.points, state.requirement};
    }

    TestGame game;
    // Level 2 names two amounts to show which one is paid, and level 4 is left out to show a
    // level-up without a reward.
    const engine::List<LevelReward> rewards{{.level = 2, .goldAmount = 100, .silverAmount = 50},
                                            {.level = 3, .trainingTicketsAmount = 7},
                                            {.level = 21, .permanentBoostAmount = 2}};
};

TEST_F(Levels, EachCheckRaisesOneLevelAtMostAndCarriesThePointsOver) {
    struct Case {
        const char* name;
        std::tuple<int, int, int> before;
        std::tuple<int, int, int> after;
        bool levelledUp;
    };
    // The points must exceed the requirement, which is then taken off: 1200 at level 1 leaves 700
    // at level 2, and although 700 is over 600 the level stays there until another check. At level
    // 21 the points are set to the requirement itself, and a higher stored level comes back to 21.
    const Case cases[] = {
        {"the requirement itself is not enough", {1, 500, 500}, {1, 500, 500}, false},
        {"one point more is", {1, 501, 500}, {2, 1, 600}, true},
        {"enough for two levels gives one", {1, 1200, 500}, {2, 700, 600}, true},
        {"a stale requirement is put right", {4, 100, 0}, {4, 100, 864}, false},
        {"to the top", {20, 16000, 15976}, {21, 24, 19171}, true},
        {"the top keeps its points at its requirement", {21, 24, 19171}, {21, 19171, 19171}, false},
        {"a level past the top is the top", {25, 5, 0}, {21, 19171, 19171}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::apply([&](int level, int points, int requirement) { Store(level, points, requirement); }, test.before);
        kChangedData(Stores()).Set(0);
        const LevelCheck check = Check();
        EXPECT_EQ(Stored(), test.after);
        EXPECT_EQ(std::tuple(check.state.level, check.state.points, check.state.requirement), test.after);
        EXPECT_EQ(check.levelledUp, test.levelledUp);
        // The change mark is 1 after a level-up and 0 otherwise, even where the check has
        // corrected a stale requirement or the points at the top.
        EXPECT_EQ(kChangedData(Stores()).Get(), test.levelledUp);
    }
    // Two checks in a row use up the points step by step: 1200 less 500 is 700, less 600 is 100,
    // at level 3 with 720 to go.
    Store(1, 1200, 500);
    Check();
    Check();
    EXPECT_EQ(Stored(), std::tuple(3, 100, 720)) << "the next start raises the next level";
}

TEST_F(Levels, ALevelPaysOnlyTheFirstAmountOfItsRewardAndTicketsGoToTheFightersFileToo) {
    game.Do("set obscured Gold 0\n set obscured Silver 0");
    Store(1, 501, 500);
    EXPECT_EQ(Check().paid, (CurrencyAmount{Currency::Gold, 100}));
    game.Do("expect obscured Gold 100\n expect obscured Silver 0");

    const FighterFile fighter(Stores(), kCareerFighter(Stores()).Get());
    // The reward adds to the count in the file: 3 and the 7 of level 3 make 10, which the key must
    // then hold too.
    fighter[fighter_tag::kTrainingTickets].Set(3);
    Store(2, 601, 600);
    Check();
    EXPECT_EQ(fighter[fighter_tag::kTrainingTickets].Get(), 10);
    game.Do("expect obscured TrainingTickets 10");

    Store(3, 721, 720);
    const LevelCheck unrewarded = Check();
    EXPECT_TRUE(unrewarded.levelledUp);
    EXPECT_FALSE(unrewarded.paid) << "level 4 has no reward here";
}

// The result tells whether a level was created. A new one starts with 1 point, but points already
// stored are kept, even 1200, which is over the 500 needed: creating a level does not raise it.
TEST_F(Levels, AFirstLevelKeepsPointsWonBeforeIt) {
    EXPECT_TRUE(CreateLevel(Stores()));
    EXPECT_EQ(Stored(), std::tuple(1, 1, 500));
    EXPECT_FALSE(CreateLevel(Stores()));

    kExperienceLevel(Stores()).Delete();
    kExperience(Stores()).Set(1200);
    EXPECT_TRUE(CreateLevel(Stores()));
    EXPECT_EQ(Stored(), std::tuple(1, 1200, 500));
}

/// The main menu of a player who has been through the first start.
class LevelDisplay : public Levels {
protected:
    // The base fixture has already made the player by now, so the menu loads with one in storage.
    LevelDisplay() {
        game.Load("MainMenu");
        game.Wait(0.3f);
    }
    std::string Shown(const std::string& path) { return game.Get<Text>(path).Shown(); }
    void Reload() {
        game.Load("MainMenu");
        game.Wait(0.3f);
    }
};

TEST_F(LevelDisplay, ANewPlayerGetsTheFirstLevelAndALevelUpShowsItsRewardOnce) {
    EXPECT_EQ(Stored(), std::tuple(1, 1, 500));
    EXPECT_EQ(Shown("Corner/Level/LevelNumber"), "1");
    EXPECT_FALSE(game.Find("LevelUp").Active());

    // Gold starts from 0 so that the balance afterwards is the reward alone. The 700 points less
    // 500 leave 200 of the 600 for level 3, a bar filled to a third.
    game.Do("set obscured Gold 0\n set obscured Experience 700");
    Reload();
    ASSERT_TRUE(game.Find("LevelUp").Active());
    EXPECT_EQ(Shown("LevelUp/Content/NewLevel"), "2");
    EXPECT_EQ(Shown("Corner/Level/LevelNumber"), "2");
    EXPECT_EQ(Shown("LevelUp/Content/Progress/Value"), "200/600");
    EXPECT_NEAR(game.Get<engine::Image>("Corner/Level/LevelBar/Fill").fill, 200.0f / 600.0f, 1e-4f);
    const std::string reward = Shown("LevelUp/Content/Reward/Amount");
    game.Do(fmt::format("expect obscured Gold {}", reward));
    EXPECT_EQ(Shown("LevelUp/Content/Next/Level"), "3");

    game.Do("tap LevelUpContinue\n wait 0.3");
    EXPECT_FALSE(game.Find("LevelUp").Active());
    // With 200 points of 600 the second load finds no level to raise, so the panel stays away and
    // the gold is not paid again.
    Reload();
    EXPECT_FALSE(game.Find("LevelUp").Active());
    game.Do(fmt::format("expect obscured Gold {}", reward));
}

TEST_F(LevelDisplay, EachLevelUpPaysTheRewardItsPanelShowsAndNothingElse) {
    const Currency currencies[] = {
        Currency::Silver,          Currency::Gold,       Currency::Boosts,      Currency::PermanentBoosts,
        Currency::TrainingTickets, Currency::Blueprints, Currency::MedicalPacks};
    const auto balances = [&] {
        std::map<Currency, int> held;
        for (const Currency currency : currencies) held[currency] = Wallet(Stores()).Balance(currency);
        return held;
    };
    for (int level = 2; level <= 21; ++level) {
        SCOPED_TRACE(level);
        const int requirement = LevelRequirements()[level - 1];
        // One point over the requirement is the least that raises a level. For level 2 this stores
        // level 1 with 501 points of 500.
        Store(level - 1, requirement + 1, requirement);
        // Taken before the reload, because the reload pays the reward.
        std::map<Currency, int> expected = balances();
        Reload();
        ASSERT_TRUE(game.Find("LevelUp").Active());
        std::string amount = Shown("LevelUp/Content/Reward/Amount");
        // Dashes stand for no reward, and the balances must then stay exactly as they were.
        if (amount != "---") {
            std::erase(amount, '.');
            const std::string picture = game.Get<engine::Image>("LevelUp/Content/Reward/Currency").picture->Name();
            // The panel names its currency by picture alone, so the picture is traced back to the
            // currency that uses it.
            const auto shown =
                std::ranges::find_if(currencies, [&](Currency c) { return PictureOf(c) == "Currencies/" + picture; });
            ASSERT_NE(shown, std::end(currencies)) << picture;
            // An amount that cannot be read lowers the expected balance by 1, so the comparison
            // fails instead of passing as no reward.
            expected[*shown] += engine::ParseInt(amount).value_or(-1);
        }
        EXPECT_EQ(balances(), expected) << Shown("LevelUp/Content/Reward/Amount");
        game.Do("tap LevelUpContinue\n wait 0.3");
    }
}

TEST_F(LevelDisplay, TheInfoPanelShowsThisLevelAndTheNextAndDashesAtTheTop) {
    game.Do("tap Level\n wait 0.3");
    ASSERT_TRUE(game.Find("LevelInfo").Active());
    EXPECT_EQ(Shown("LevelInfo/Content/This/Level"), "1");
    EXPECT_EQ(Shown("LevelInfo/Content/Next/Level"), "2");
    EXPECT_EQ(Shown("LevelInfo/Content/Progress/Value"), "1/500");
    const std::string nextReward = Shown("LevelInfo/Content/Next/Reward/Amount");
    EXPECT_NE(nextReward, "---");

    game.Do("key escape\n wait 0.3");
    // These are the values a check settles on at the top, so the reload has no level to raise and
    // the panel shows them unchanged.
    Store(21, 19171, 19171);
    Reload();
    game.Do("tap Level\n wait 0.3");
    EXPECT_EQ(Shown("LevelInfo/Content/This/Level"), "21");
    EXPECT_EQ(Shown("LevelInfo/Content/Next/Level"), "-");
    EXPECT_EQ(Shown("LevelInfo/Content/Next/Reward/Amount"), "---");
    EXPECT_FALSE(game.Find("LevelInfo/Content/Next/Reward/Currency").Active());
}

}  // namespace
}  // namespace game
