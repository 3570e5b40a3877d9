/*
 * Tests small parts of the menus one at a time, most of them on a scene written in the test with
 * just the objects they need. Time is moved by waits, and the results are read from the texts,
 * pictures, volumes and active flags that a player would notice.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/natural_sort.h"
#include "support/live_backend.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

TEST(NaturalSort, ComparesDigitsAsNumbers) {
    // Spaces, letter case and leading zeros do not count, so "A 1" equals "A1" and 07 equals 7.
    // Against the usual order, a text that ends first sorts last: Reward comes after Reward2. The
    // eleven nines do not fit in 32 bits and must still beat 8. The clamp is there because just
    // the sign of the result matters.
    for (auto [x, y, sign] : {std::tuple{"Reward2", "Reward10", -1},
                              {"A 1", "A1", 0},
                              {"Reward", "Reward2", 1},
                              {"a07b", "a7c", 0},
                              {"99999999999", "8", 1},
                              {"apple", "Banana", -1}})
        EXPECT_EQ(std::clamp(NaturalSortComparer::Compare(x, y), -1, 1), sign) << x << " " << y;
}

TEST(ButtonHoldManager, RepeatsOnlyAPressThatBeganOnIt) {
    TestGame game;
    game.LoadText("- {name: C, Canvas: ~, children: [{name: Plus, size: 100, Button: ~, ButtonHoldManager: ~}]}");
    int taps = 0;
    game.Get<Button>().tap.Add([&] { ++taps; });
    // Touch 1 starts in a corner and touch 2 on the button, which fills the centre. Neither the
    // long press beside it nor the first 0.2 seconds on it may count as a tap.
    game.Do("touch down 1 0.1 0.1\nwait 1\ntouch down 2 0.5 0.5\nwait 0.2");
    EXPECT_EQ(taps, 0);
    game.Do("wait 1\ntouch up 2 0.5 0.5");
    // The count is taken after the release, so a tap caused by lifting the finger is already in it
    // and the next second must add none.
    const int held = taps;
    game.Wait(1.0f);
    EXPECT_GE(held, 7);
    EXPECT_EQ(taps, held);
}

TEST(UI_Timer, CountsDownFiveOrTenSecondsAndOnlyWhenStarted) {
    // StartSeq alone leaves the 12 standing. After Timer, 5.5 seconds bring it to 7 in both rows;
    // without the menu flag it stops there, and with it the count goes on to ten seconds and then
    // clears the text.
    for (const auto& [menu, after5, after10] : {std::tuple{false, "7", "7"}, {true, "7", ""}}) {
        TestGame game;
        game.LoadText(
            fmt::format("- {{name: C, Canvas: ~, children: [{{name: Count, Text: {{text: \"12\", translate: false}}, "
                        "UI_Timer: {{Counter: 12, Main_MenuBool: {}}}}}]}}",
                        menu));
        game.Do("call UI_Timer.StartSeq\nwait 2");
        EXPECT_EQ(game.Get<Text>().text, "12");
        game.Do("call UI_Timer.Timer\nwait 5.5");
        EXPECT_EQ(game.Get<Text>().text, after5) << menu;
        game.Do("wait 5");
        EXPECT_EQ(game.Get<Text>().text, after10) << menu;
    }
}

TEST(Sequences, PlayOnceAndHide) {
    TestGame game;
    game.LoadText(R"(
- {name: Flash, Image: ~, UI_Sequence: {SequenceOnStart: true, DontLoadResources: true, Sprite_List: [UI/Glow, UI/Rays]}}
- {name: Count, Text: "3", CountdownTextAnimation: ~}
)");
    game.Wait(0.15f);
    // The picture is noted while the sequence still runs, to be compared with the one it ends on.
    const Asset<Texture> first = game.Get<Image>().picture;
    game.Wait(3.0f);
    EXPECT_NE(game.Get<Image>().picture, first);
    EXPECT_FALSE(game.Find("Flash").Active());
    EXPECT_EQ(game.Get<Text>().text, "0");
    game.Wait(1.0f);
    EXPECT_FALSE(game.Find("Count").Active());
}

TEST(PlaySoundWithDelay, HushesTheCrowdForTheBellOfTheCelebrationAndLetsItRoarAgain) {
    TestGame game;
    game.Load("CelebrationScene");
    game.Wait(2.0f);
    EXPECT_TRUE(game.Get<AudioSource>("Bell").IsPlaying());
    // The crowd's source is turned down to 0.1 while the bell sounds and is back at 0.4 once the
    // cheer plays, 13 seconds in.
    EXPECT_FLOAT_EQ(game.Get<AudioSource>("Podium").volume, 0.1f);
    game.Wait(11.0f);
    EXPECT_TRUE(game.Get<AudioSource>("Cheer").IsPlaying());
    EXPECT_FLOAT_EQ(game.Get<AudioSource>("Podium").volume, 0.4f);
}

TEST(AutoPanelOpenerSystem, OpensOnEveryThirdVisitAfterTheFirstForAPlayerWhoIsSignedIn) {
    LiveBackend backend;
    TempDir profile;
    profile.Write("account.yaml", "playerId: \"00112233445566778899aabbccddeeff\"\ndisplayName: Boxer");
    for (const bool signedIn : {true, false}) {
        TestGame game([&](WorldConfig& config) {
            if (!signedIn) return;
            config.profileDir = profile.Path();
            config.backend = backend.Address();
        });
        // Each load is one visit, counted within the same game. The panel opens on visits 4 and 7;
        // a player who is signed out makes the same visits and does not see it.
        for (bool opens : {false, false, false, true, false, false, true}) {
            game.LoadText(
                "[{name: SignIn, PlayLogin: {}}, {name: Menu, AutoPanelOpenerSystem: {battlePassSystem: Pass, "
                "battlePassCounter: 2}}, {name: Pass, active: false}]");
            EXPECT_EQ(game.Find("Pass").Active(), opens && signedIn) << signedIn;
        }
    }
}

}  // namespace
}  // namespace game
