/*
 * Tests the text table and the timed subtitles by the strings they give back. The table runs first
 * in a bare World over hand-written files, where a line of Meta.txt pairs with the line of the
 * same number in a language's file, and then in a whole game, where a choice must outlast a
 * restart. The subtitle test moves the clock and reads the Text that shows the line.
 */
#include "game/shell/localization.h"

#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

// The limit of 50 counts UTF-16 units, not bytes or characters: Ж takes one and leaves room for 49
// letters, the glove takes two and leaves 48. As the cut comes before the trim, two leading spaces
// use up two of the 50 and the key ends 48 long.
TEST(Localization, KeysAreCutFirstAndTrimmedAfter) {
    const std::string fifty(50, 'a');
    EXPECT_EQ(Localization::GetKey(fifty + "more"), fifty);
    EXPECT_EQ(Localization::GetKey("  " + fifty), fifty.substr(2));
    EXPECT_EQ(Localization::GetKey("Ж" + fifty), "Ж" + fifty.substr(1));
    EXPECT_EQ(Localization::GetKey("🥊" + fifty), "🥊" + fifty.substr(2));
}

TEST(Localization, ReadsLinesThatAreBlankRepeatedOrMissing) {
    TempDir data;
    data.Write("baked/LocalizationFiles/Meta.txt", "Jab\r\n\nHook\nJab\nLeft<br>Right\nCross");
    data.Write("baked/LocalizationFiles/German.txt", "alt\n\nHaken\nFühr<br>hand\nLinks<br>Rechts");
    World world({.dataDir = data.Path()});
    Localization& table = world.Service<Localization>();
    table.ReadLocalizationFiles();
    table.SelectLanguage(4);
    // Jab stands on the first and fourth lines, and the later one wins. Cross is on the sixth
    // line, which the German file lacks, so it comes back in English. A text that is not in the
    // table comes back untouched, with even its break mark left as it was.
    for (auto [english, german] : {std::pair{"  Hook ", "Haken"},
                                   {"Jab", "Führ\nhand"},
                                   {"Left\nRight", "Links\nRechts"},
                                   {"Cross", "Cross"},
                                   {"a<br>b", "a<br>b"}})
        EXPECT_EQ(table.GetString(english), german);
    // Each language's file is read when first asked for, also by a text that names its language.
    data.Write("baked/LocalizationFiles/Dutch.txt", "Stoot\n\nHoek");
    EXPECT_EQ(table.GetString("Hook", 2), "Hoek");
    EXPECT_EQ(table.GetString("Hook"), "Haken");
    table.SelectLanguage(14);
    EXPECT_EQ(table.SelectedLanguage(), 0);
}

TEST(Localization, TheChosenLanguageShowsAtOnceAndAfterARestart) {
    TestGame game;
    game.LoadText("- {use: shell/language_dialog, active: true}");
    game.Do("wait 0.5\ntap 한국어\nexpect text 언어");
    game.Restart();
    game.Load("StartScene");
    EXPECT_EQ(game.Service<Localization>().GetString("LANGUAGE"), "언어");
}

TEST(Subtitles, FollowTheirTimesAndCanStartOver) {
    TestGame game;
    game.LoadText(R"(
- {name: Coach, SubtitleManager: {subtitleType: CAREER, subtitleText: Line, subtitleGO: Line}}
- {name: Line, active: false, Text: ~}
)");
    const Text& line = game.Get<Text>();
    game.Wait(4.9f);
    EXPECT_FALSE(line.Owner().Active());
    game.Wait(5.3f);
    EXPECT_TRUE(line.Shown().starts_with("These are things"));
    // Starting over resets the times: the first line, already replaced at 10.2 seconds in the
    // first run, still shows 9.8 seconds into the second.
    game.Do("call SubtitleManager.StartSubtitles\nwait 9.8");
    EXPECT_TRUE(line.Shown().starts_with("Welcome"));
    game.Wait(118.0f);
    EXPECT_EQ(line.Shown(), "");
}

}  // namespace
}  // namespace game
