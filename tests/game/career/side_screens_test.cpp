/*
 * Checks the survival and journey screens, which both pick up where the save files left off. The
 * health rules are tested alone first; the fixture then writes saves, loads a scene and reads back
 * its texts, bars and slots. Each change to the saves is followed by a new Visit, since a screen
 * is checked as it stands after loading.
 */
#include <gmock/gmock.h>

#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/career/survival_rules.h"
#include "support/test_game.h"

namespace game {
namespace {

TEST(SurvivalHealth, ARunKeepsItsShareOfHealthWhenTheFighterGrowsStronger) {
    // Each attribute point gives 10 health, so 240 gives 2400. The two bonuses are percentages
    // that add up before they apply: 2000 and 30 percent more is 2600, where compounding would
    // give 2640.
    EXPECT_FLOAT_EQ(survival::FullHealth(240, {}, false), 2400);
    EXPECT_FLOAT_EQ(survival::FullHealth(200, {}, true), 3000);
    EXPECT_FLOAT_EQ(survival::FullHealth(200, {.permanent = 10, .nextBout = 20}, false), 2600);
    // The share left is kept, not the points lost: 1000 of 2000 is half, so 1200 of 2400.
    const auto grown = survival::Rescaled({.remaining = 1000, .full = 2000}, 2400);
    ASSERT_TRUE(grown);
    EXPECT_FLOAT_EQ(grown->remaining, 1200);
    EXPECT_FLOAT_EQ(grown->full, 2400);
    // Against a full health of 1800, saved maximums of 2000 and 1800 show no growth, so nothing is
    // returned. A saved maximum of 0 is below 1800 but gives no share to carry over, as it would
    // mean dividing by zero.
    for (const survival::Health saved : {survival::Health{1000, 2000}, {1000, 1800}, {0, 2000}, {1000, 0}})
        EXPECT_FALSE(survival::Rescaled(saved, 1800)) << saved.remaining << " / " << saved.full;
    EXPECT_EQ(survival::Shown(2.5f), 2);
    EXPECT_EQ(survival::Shown(3.5f), 4);
}

/// A player whose created fighter has 240 in every attribute.
class SideScreens : public testing::Test {
protected:
    SideScreens() { game.LoadText("- {name: Start, CreateNewPlayer: {}}"); }

    std::string Shown(const std::string& path) { return game.Get<engine::Text>(path).Shown(); }
    float HealthFill() { return game.Get<engine::Image>("Health/Bar/Fill").fill; }
    void Visit(const std::string& scene) {
        game.Load(scene);
        game.Wait(0.3f);
    }

    TestGame game;
};

TEST_F(SideScreens, SurvivalStartsARunAndRescalesTheHealthOfOneThatGoesOn) {
    // Another fighter is made current beforehand, so the check below proves that the screen itself
    // switches to My_LW_Fighter.
    game.Do("set obscured Current_Career_Fighter \"My_Multiplayer_Fighter\"");
    Visit("VuvorIdiroduv");
    game.Do(R"(expect saves Current_GameMode.txt?tag=Name "Survival"
               expect obscured Current_Career_Fighter "My_LW_Fighter"
               expect saves My_LW_Fighter-Zenom.txt?tag=CurrentWave 0
               expect saves My_LW_Fighter-Zenom.txt?tag=TimesDefeated 0)");
    EXPECT_EQ(Shown("Health/Amount"), "2400 / 2400");
    EXPECT_EQ(Shown("Record/CurrentWave/Figure"), "0");
    EXPECT_FLOAT_EQ(HealthFill(), 1.0f);

    // A run saved at half health, by a fighter who has grown since.
    game.Do(R"(set saves My_LW_Fighter-Zenom.txt?tag=MaxHealth 2000
               set saves My_LW_Fighter-Zenom.txt?tag=RemainingHealth 1000
               set saves My_LW_Fighter-Zenom.txt?tag=CurrentWave 4
               set saves My_LW_Fighter-Zenom.txt?tag=WaveHighscore 9)");
    Visit("VuvorIdiroduv");
    // The fighter's 240 still gives 2400, above the saved 2000, so the half-spent run is scaled up
    // and the bar stays at half.
    EXPECT_EQ(Shown("Health/Amount"), "1200 / 2400");
    EXPECT_EQ(Shown("Record/CurrentWave/Figure"), "4");
    EXPECT_EQ(Shown("Record/BestWave/Figure"), "9");
    EXPECT_FLOAT_EQ(HealthFill(), 0.5f);

    // One who has grown weaker keeps the run as it was.
    game.Do(R"(set saves My_LW_Fighter-Zenom.txt?tag=MaxHealth 2000
               set saves My_LW_Fighter-Zenom.txt?tag=RemainingHealth 1000
               set saves My_LW_Fighter.txt?tag=Health 180)");
    Visit("VuvorIdiroduv");
    // At 180 the full health would be 1800, below the run's 2000, so neither number changes.
    EXPECT_EQ(Shown("Health/Amount"), "1000 / 2000");

    game.Do("tap SURVIVE\nexpect obscured Player1 \"My_LW_Fighter\"\nuntil scene MMA_GameScene 5");
}

TEST_F(SideScreens, TheJourneyOpensItsStoryOnTheFirstVisitAndMarksTheNextBoutAfter) {
    Visit("Journey");
    game.Do(R"(until scene CinematicScene 5
               expect saves My_LW_Fighter-Journey.txt?tag=Chapter 0
               expect saves My_LW_Fighter-Journey.txt?tag=Stage 0
               expect saves My_LW_Fighter-Journey.txt?tag=Wins 0
               expect saves My_LW_Fighter-Journey.txt?tag=Defeats 0
               expect obscured CinematicID 0)");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Find("Story1").Active());
    EXPECT_TRUE(game.Find("Brooklyn").Active());
    EXPECT_FALSE(game.Find("Story2").Active());
    game.Do("tap SKIP\nuntil scene Journey 5");

    // Both numbers count from 0: Stage 6 means that the seventh bout is next, and Chapter 2 is the
    // third story.
    game.Do("set saves My_LW_Fighter-Journey.txt?tag=Stage 6\nset saves My_LW_Fighter-Journey.txt?tag=Chapter 2");
    Visit("Journey");
    // With a journey already saved, the screen stays open and does not jump to the story as on the
    // first visit.
    EXPECT_EQ(game.World().SceneName(), "Journey");
    for (int slot = 1; slot <= 10; ++slot) {
        const engine::Object& shown = game.Find("Slot" + std::to_string(slot));
        EXPECT_EQ(shown.Active(), slot <= 7) << slot;
        // Only the next bout pulses; the six before it are shown but still, and the later three
        // are hidden.
        EXPECT_EQ(shown.Get<engine::Pulse>()->Enabled(), slot == 7) << slot;
    }
    // Slot 10 is hidden yet still coloured, so it can be compared: slots 5 and 10 match, while
    // slot 4 differs.
    const engine::Color fifth = game.Get<engine::Panel>("Slot5").color;
    EXPECT_EQ(game.Get<engine::Panel>("Slot10").color, fifth);
    EXPECT_NE(game.Get<engine::Panel>("Slot4").color, fifth);
    // The cinematic's ID is the saved chapter, and the story shown is numbered one higher, so ID 2
    // opens Story3.
    game.Do("tap STORY\nuntil scene CinematicScene 5\nexpect obscured CinematicID 2");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Find("Story3").Active());
    EXPECT_TRUE(game.Find("Bronx").Active());
    // The story plays to its end and goes back by itself.
    game.Do("until scene Journey 20");
}

}  // namespace
}  // namespace game
