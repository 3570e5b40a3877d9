/*
 * Checks the gallery's table and bracket, and the plain KnockoutDraw that a bracket shows. The
 * fixture opens the gallery's LISTS page; the tests then fill the table with made-up standings or
 * show another draw, and read the views back. Taps are checked through OnPicked, which reports
 * positions counted from zero while the objects' names count from one.
 */
#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/ui/bracket.h"
#include "engine/ui/rect.h"
#include "engine/ui/repeater.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/table.h"
#include "engine/ui/text.h"
#include "support/test_game.h"

namespace {

using namespace engine;

class ListParts : public testing::Test {
protected:
    // `own` is a position from zero while the shown place counts from one, so own = 14 marks
    // "Fighter 15". A value outside the range marks no row.
    static List<TableRow> Standings(int count, int own) {
        List<TableRow> rows;
        for (int place = 1; place <= count; ++place)
            rows.push_back({.cells = {std::to_string(place), "", fmt::format("Fighter {}", place), "0", "0", "0"},
                            .own = place - 1 == own});
        return rows;
    }

    TestGame game;
    // Loaded() runs here, so the page is open before `bracket` is looked up. Members are
    // initialised in the order of their declaration, so game, table and bracket must stay in this
    // order.
    Table& table = Loaded().Get<Table>("Lists");
    Bracket& bracket = game.Get<Bracket>("Lists");

private:
    TestGame& Loaded() {
        game.Load("Gallery");
        game.Do("tap LISTS");
        game.Wait(0.5f);
        return game;
    }
};

TEST_F(ListParts, ATableOpensAtItsFirstRowAndPinsThePlayersRowBeyondTheView) {
    table.Fill(Standings(16, 14));
    game.Step();
    for (int row = 0; row < 16; ++row) {
        EXPECT_EQ(table.RowAt(row).ownMark->ActiveSelf(), row == 14) << row;
        EXPECT_EQ(table.RowAt(row).cells->ViewOf<TableCell>(2).text->color == table.RowAt(row).ownColor, row == 14);
    }
    const Box view = ScreenBoxOf(table.view->Owner()), first = ScreenBoxOf(table.RowAt(0).Owner());
    EXPECT_TRUE(view.Contains(first.min) && view.Contains(first.max));
    EXPECT_TRUE(table.pinned->Owner().Active());
    EXPECT_TRUE(table.pinned->ownMark->ActiveSelf());
    EXPECT_EQ(table.pinned->cells->ViewOf<TableCell>(2).text->Shown(), "Fighter 15");

    // An own row that the view shows needs no pin.
    table.Fill(Standings(16, 1));
    game.Step();
    EXPECT_FALSE(table.pinned->Owner().Active());
}

TEST_F(ListParts, ARefillReusesTheRowsItMade) {
    table.Fill(Standings(16, 0));
    const Object& rows = table.body->Owner();
    const int made = rows.Children().Count();
    const Object* first = &table.RowAt(0).Owner();
    const Object* third = &table.RowAt(2).Owner();

    // The addresses stay the same, so a refill writes into the old rows. The 13 left over are
    // switched off but kept, and the third fill needs no new ones.
    table.Fill(Standings(3, 2));
    EXPECT_EQ(&table.RowAt(0).Owner(), first);
    EXPECT_EQ(&table.RowAt(2).Owner(), third);
    EXPECT_FALSE(table.RowAt(0).ownMark->ActiveSelf());
    EXPECT_TRUE(table.RowAt(2).ownMark->ActiveSelf());
    int shown = 0;
    for (const Object* child : rows.Children()) shown += child->ActiveSelf();
    EXPECT_EQ(shown, 3);

    table.Fill(Standings(16, 0));
    EXPECT_EQ(rows.Children().Count(), made);
    EXPECT_EQ(&table.RowAt(0).Owner(), first);
}

TEST_F(ListParts, ATappedRowTellsItsPosition) {
    List<int> picked;
    table.body->OnPicked([&](int row) { picked.push_back(row); });
    game.Do("tap Rows/Row3");
    EXPECT_EQ(picked, List<int>{2});
}

TEST(KnockoutDraw, WinnersGoOnToTheNextRound) {
    List<BracketEntrant> entrants;
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"}) entrants.push_back({.name = name});
    KnockoutDraw draw(entrants);
    EXPECT_EQ(std::pair(draw.Rounds(), draw.Matches()), std::pair(3, 7));

    // Matches are numbered round by round: 0 to 3 are the quarter-finals, 4 and 5 the semi-finals,
    // 6 the final. Match 4 takes the winners of 0 and 1, match 5 those of 2 and 3.
    EXPECT_FALSE(draw.Decide(4, 0)) << "a semi-final waits for its quarter-finals";
    for (auto [match, side] : {std::pair{0, 1}, {1, 0}, {2, 0}, {3, 1}}) EXPECT_TRUE(draw.Decide(match, side));
    EXPECT_FALSE(draw.Decide(0, 0)) << "a decided match stays decided";
    // The sides are 0 and 1. Another one is refused and leaves the match open, as the next call
    // shows.
    EXPECT_FALSE(draw.Decide(4, 2));
    EXPECT_TRUE(draw.Decide(4, 0));
    EXPECT_FALSE(draw.Decide(6, 0)) << "the final waits for both semi-finals";
    EXPECT_TRUE(draw.Decide(5, 1));
    EXPECT_FALSE(draw.Champion());
    EXPECT_TRUE(draw.Decide(6, 1));

    const auto names = [&](int round) {
        std::string joined;
        // Each round has half the slots of the one before: 8 >> 1 = 4, 8 >> 2 = 2. The round asked
        // for must be filled, since its slots are dereferenced.
        for (int slot = 0; slot < draw.Entrants() >> round; ++slot) joined += draw.Slot(round, slot)->name;
        return joined;
    };
    EXPECT_EQ(names(1), "BCEH");
    EXPECT_EQ(names(2), "BH");
    EXPECT_EQ(draw.Champion()->name, "H");
    EXPECT_EQ(draw.Winner(5), 1);
    EXPECT_EQ(draw.RoundOf(5), 1);

    // Two entrants make a single round, but six cannot be halved down to one, so the constructor
    // throws.
    EXPECT_EQ(KnockoutDraw(List<BracketEntrant>(2)).Rounds(), 1);
    EXPECT_THROW(KnockoutDraw(List<BracketEntrant>(6)), StepError);
}

TEST_F(ListParts, ABracketMarksWinnersAndThePlayersComingMatch) {
    // The views are looked up anew at each call, because Show below changes the number of rounds
    // and matches.
    const auto match = [&](int round, int index) -> BracketMatchView& {
        return bracket.rounds->ViewOf<BracketRound>(round).matches->ViewOf<BracketMatchView>(index);
    };
    ASSERT_EQ(bracket.rounds->Count(), 3);
    EXPECT_EQ(bracket.rounds->ViewOf<BracketRound>(0).title->Shown(), "QUARTER-FINALS");
    EXPECT_TRUE(match(0, 1).lower->wonMark->ActiveSelf());
    EXPECT_FALSE(match(0, 1).upper->wonMark->ActiveSelf());
    EXPECT_EQ(match(1, 0).lower->name->Shown(), "Mbalo");
    EXPECT_TRUE(match(2, 0).nextMark->ActiveSelf());
    EXPECT_FALSE(match(1, 0).nextMark->ActiveSelf()) << "the player has won that one";

    // Us against B stays open while C beats D. The final therefore shows "-" above and C below,
    // and the next mark is on the player's undecided first match.
    KnockoutDraw draw({{.name = "Us", .own = true}, {.name = "B"}, {.name = "C"}, {.name = "D"}});
    draw.Decide(1, 0);
    bracket.Show(draw);
    ASSERT_EQ(bracket.rounds->Count(), 2);
    EXPECT_EQ(bracket.rounds->ViewOf<BracketRound>(1).title->Shown(), "FINAL");
    EXPECT_EQ(match(1, 0).upper->name->Shown(), "-");
    EXPECT_EQ(match(1, 0).lower->name->Shown(), "C");
    EXPECT_TRUE(match(0, 0).nextMark->ActiveSelf());
    EXPECT_FALSE(match(1, 0).nextMark->ActiveSelf());

    List<int> picked;
    bracket.OnPicked([&](int number) { picked.push_back(number); });
    game.Step();
    game.Do("tap Round2/Matches/Match1\ntap Round1/Matches/Match2");
    // With four entrants the first round holds matches 0 and 1, so the final is number 2 and the
    // second match of round one is number 1.
    EXPECT_EQ(picked, (List<int>{2, 1}));
}

}  // namespace
