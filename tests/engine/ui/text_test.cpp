/*
 * Tests text from markup and raw bytes up to laid-out and painted labels. The first tests call the
 * parsing functions directly, those on layout borrow the fonts of a game's Ui, and the last two
 * load Text components and look at what they show or at the vertices they paint.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/ui.h"
#include "support/test_game.h"

namespace {

using namespace engine;

TEST(Markup, NestsStylesAndLeavesOtherBracketsAlone) {
    const std::vector<Span> spans = ParseMarkup("<color=#ff0000>a<size=40>b</size></color>c", 20.0f);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(spans[1].scale, 2.0f);
    EXPECT_FALSE(spans[2].color);
    // A tag that parses is dropped, even a closing one without its opening. What does not parse,
    // such as the colour "nope" or "<3", stays as text.
    EXPECT_EQ(StripMarkup("1 < 2 <b>and</b> <color=nope> <3</size>"), "1 < 2 and <color=nope> <3");
}

TEST(Utf8, RoundTripsAndSurvivesBrokenBytes) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aЖ拳🥊")), "aЖ拳🥊");
    // There is one replacement mark per broken byte: the lone continuation byte gives one, the
    // three-byte sequence cut after two bytes gives two, and the z between them survives.
    EXPECT_EQ(DecodeUtf8("\x80z\xE6\x8B"), U"\uFFFDz\uFFFD\uFFFD");
}

TEST(TextLayout, EveryFontShowsEveryLanguage) {
    TestGame game;
    Fonts& fonts = game.Service<Ui>().GetFonts();
    for (Font font : {Font::Body, Font::Bold, Font::Heading})
        for (const char* text : {"Größe œ ç ã ñ ¿", "ğ ş İ ı", "đ č ć ђ џ", "ёж ї є ґ", "拳击 ボクシング", "권투"})
            EXPECT_FALSE(TextLayout(fonts, text, {font}).LacksGlyphs()) << text;
    // A LacksGlyphs that always said no would pass the loop above, so one text has to fail.
    EXPECT_TRUE(TextLayout(fonts, "ก", {}).LacksGlyphs());
}

TEST(TextLayout, StaysInsideItsBox) {
    TestGame game;
    const Vec2 box(160, 60);
    for (const char* text : {"OK", "Schwergewichtsmeisterschaftskampf", "Keep your guard up and your chin down, champ",
                             "相手のパンチをブロックして、すぐに反撃しましょう。"}) {
        const TextLayout layout(game.Service<Ui>().GetFonts(), text, {.size = 24});
        const float scale = layout.FittingScale(box, true);
        EXPECT_GT(scale, 0.4f) << text;
        for (const PlacedGlyph& glyph : layout.Place(box, Vec2(0.5f), scale))
            EXPECT_TRUE(Box::OfSize(box + 1.0f).Contains(glyph.pen)) << text;
    }
}

TEST(Text, FollowsTheLanguageAndKeepsItsValues) {
    TestGame game;
    game.LoadText(
        "- {name: Canvas, Canvas: ~, children: [{name: Label, Text: ~}, {name: Name, Text: {text: A, translate: "
        "false}}]}");
    game.Get<Text>("Label").SetFormat("ROUND {0}", 3);
    game.Get<Text>("Name").SetFormat("{0} - {1}", Words{"HIGH"}, 720);
    EXPECT_EQ(game.Do("texts"), "ROUND 3\nHIGH - 720");
    const float before = game.Get<Text>("Label").PreferredSize(999).x;
    // Name's own format is not translated, or this lookup would turn it into the RUNDE sentence
    // too. A value wrapped in Words is looked up all the same.
    game.Service<Translation>().SetLookup([](std::string_view english) -> std::string {
        return english == "HIGH" ? "HOCH" : "<b>{0}.</b> RUNDE DES KAMPFES";
    });
    EXPECT_EQ(game.Do("texts"), "3. RUNDE DES KAMPFES\nHOCH - 720");
    EXPECT_GT(game.Get<Text>("Label").PreferredSize(999).x, before);
}

TEST(Text, AFrameWithMoreGlyphsThanTheAtlasHoldsIsStillWhole) {
    TestGame game;
    game.LoadText(
        R"(- {name: Canvas, Canvas: ~, children: [{repeat: 30, name: T, Text: {text: WM@Q, size: "${200 + i}"}}]})");
    DrawList list;
    game.Service<Screen>().paintOverlay(list);
    // 30 labels of 4 glyphs with 4 corners each make 480 vertices, so no glyph was dropped, and
    // the single batch shows that they are drawn together.
    ASSERT_EQ(list.Vertices().size(), 30u * 4 * 4);
    EXPECT_NE(list.Vertices().back().uv, Vec2(0.0f));
    EXPECT_EQ(list.Batches().size(), 1u);
}

}  // namespace
