/*
 * Feeds the club and ladder readers replies as a backend might send them and checks what they make
 * of odd ones. The replies are not always one JSON document: some are fixed texts, and a board can
 * be two lists one after the other. Readers therefore have to tell data, an empty result, a
 * refusal and an unreadable body apart, and to bring numbers into range. The last test checks the
 * ladder countdowns against fixed moments.
 */
#include "game/multiplayer/club_replies.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

engine::HttpReply Ok(std::string body) {
    return {.status = 200, .body = std::move(body)};
}

TEST(ClubReplies, AClubListIsReadAsJsonBeforeItsFixedTextsAreLookedFor) {
    std::vector<ClubEntry> clubs;
    std::string refusal;
    // Names that hold the fixed texts, a null name and sums that arrive as floats.
    EXPECT_EQ(ReadClubs(Ok(R"([{"club_id":4,"club_name":"Terror ] No clubs null","country":"Chile","join_rule":"500",)"
                           R"("total_xp_sum":1234.9,"total_power_sum":-0.5},{"club_id":5,"club_name":null,)"
                           R"("logo":"../x","join_rule":null}])"),
                        clubs, refusal),
              ClubReply::Read);
    // Stops here on a wrong count, as the entries are indexed below.
    ASSERT_EQ(clubs.size(), 2u);
    EXPECT_EQ(clubs[0].club_name, "Terror ] No clubs null");
    // The rule arrived as the text "500" and is still read as a number.
    EXPECT_EQ(clubs[0].join_rule, 500);
    // Sums lose their fraction towards zero: 1234.9 gives 1234, and -0.5 gives 0.
    EXPECT_EQ(clubs[0].total_xp_sum, 1234);
    EXPECT_EQ(clubs[0].total_power_sum, 0);
    EXPECT_EQ(clubs[1].club_name, "");
    EXPECT_EQ(clubs[1].logo, "") << "a remote text that is no plain name names no picture";

    // This plain text is an answer of its own, an empty result and not an unreadable one.
    EXPECT_EQ(ReadClubs(Ok("No clubs found"), clubs, refusal), ClubReply::Nothing);
    EXPECT_EQ(ReadClubs({.status = 403, .body = "Error: Club error: the club is full"}, clubs, refusal),
              ClubReply::Refused);
    // The leading "Error: " is taken off, so the rest can be shown as it is.
    EXPECT_EQ(refusal, "Club error: the club is full");
    EXPECT_EQ(ReadClubs({.error = "no connection"}, clubs, refusal), ClubReply::Unreadable)
        << "a transport error is no creation and no join";
    EXPECT_EQ(ReadClubs(Ok("<html>"), clubs, refusal), ClubReply::Unreadable);
}

TEST(ClubReplies, ABoardSplitsByItsBracketsOutsideNamesAndTellsItsMessage) {
    const std::string rows = R"([{"username":"A]b[","sum_xp":30,"mp_user_id":1,"total_power":2.5},)"
                             R"({"username":"C\"]","sum_xp":20,"mp_user_id":2}])";
    // Two lists follow each other, the players and then the player's own row. The split has to
    // skip brackets inside names, and the escaped quote in C"] must not end its string early.
    const std::optional<Board> board = ReadBoard(rows + R"([{"username":"C","sum_xp":20,"rank_position":2}])", false);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->rows.size(), 2u);
    EXPECT_EQ(board->rows[0].username, "A]b[");
    EXPECT_EQ(board->rows[1].username, "C\"]");
    ASSERT_TRUE(board->own);
    EXPECT_EQ(board->own->rank_position, 2);

    // In place of the own row, the second list may carry an error. The players are kept, and the
    // error's text becomes the message.
    const std::optional<Board> outside =
        ReadBoard(rows + R"([{"type":"error","error":"You are not on this board yet"}])", false);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->rows.size(), 2u);
    EXPECT_FALSE(outside->own);
    EXPECT_EQ(outside->message, "You are not on this board yet");
    // A lone error object still gives a board, one with a message and no rows, whereas the empty
    // body below gives none.
    const std::optional<Board> empty = ReadBoard(R"({"type":"error","error":"No players"})", true);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->rows.empty());
    EXPECT_EQ(empty->message, "No players");
    EXPECT_FALSE(ReadBoard("", false));
}

TEST(ClubReplies, RewardsOfOneLadderShareASlotPerPlaceAndRefuseAPlaceThatIsNoNumber) {
    const std::string table = R"([{"ladder":"w","position":"1","gold":9},{"ladder":"d","position":"1","gold":1},)"
                              R"({"ladder":"d","position":"2","gold":2},{"ladder":"d","position":"2","gold":3},)"
                              R"({"ladder":"d","position":"3","gold":4},{"ladder":"x","position":"1"}])";
    // Other ladders are dropped, so the weekly 9 never appears. Place 2 comes twice, with 2 and
    // then 3 Gold, and the later entry takes the slot: 1, 3, 4.
    const auto daily = ReadLadderRewards(table, "d");
    ASSERT_TRUE(daily);
    std::vector<int> gold;
    for (const LadderReward& reward : *daily) gold.push_back(reward.gold);
    EXPECT_THAT(gold, ElementsAre(1, 3, 4));
    // One unreadable place refuses the whole table instead of skipping its row.
    EXPECT_FALSE(ReadLadderRewards(R"([{"ladder":"d","position":"first"}])", "d"));
    EXPECT_FALSE(ReadLadderRewards("", "d"));
}

TEST(ClubReplies, AWonRewardNeverPaysBelowZeroNorWrapsAHugeAmount) {
    // 4294967295 is 2^32 - 1, which would turn into -1 if cut to 32 bits; it has to end at the
    // largest int instead.
    const std::vector<WonReward> won = ReadWonRewards(
        R"([{"reward_won_id":1,"ladder":"d","position":1,"gold":-500,"cash":4294967295,"reputation":1e300},)"
        R"({"reward_won_id":2,"ladder":"w","position":2,"gold":"nan","cash":-1e300,"mp_ability_points":"-inf"}])");
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ(won[0].gold, 0);
    EXPECT_EQ(won[0].cash, INT32_MAX) << "an amount past an int is not wrapped into a debt";
    EXPECT_EQ(won[0].reputation, INT32_MAX);
    // Numbers may also come as text, and "nan" here and "-inf" below both pay 0.
    EXPECT_EQ(won[1].gold, 0);
    EXPECT_EQ(won[1].cash, 0);
    EXPECT_EQ(won[1].mp_ability_points, 0);
}

TEST(ClubReplies, CountdownsRunToMidnightTheWeeksEndAndTheFirst) {
    struct Case {
        std::int64_t now;
        std::string ladder;
        std::string text;
    };
    // Wednesday 2026-04-15 10:15:30 UTC, in a month of 30 days.
    constexpr std::int64_t wednesday = 1'776'248'130;
    // At 10:15:30 midnight is 13:44:30 away. From that Wednesday the week has 4 more days, up to
    // Monday 00:00, and the month 15 more, up to 1 May; on the 30th the days are 00. The last case
    // is one second before midnight. The daily text has no days field.
    for (const Case& c : std::vector<Case>{{wednesday, "d", "13:44:30"},
                                           {wednesday, "w", "04:13:44:30"},
                                           {wednesday, "m", "15:13:44:30"},
                                           {wednesday + 3 * 86'400, "w", "01:13:44:30"},   // Saturday
                                           {wednesday + 4 * 86'400, "w", "07:13:44:30"},   // Sunday
                                           {wednesday + 15 * 86'400, "m", "00:13:44:30"},  // the 30th
                                           {1'776'297'599, "d", "00:00:01"}})
        EXPECT_EQ(CountdownText(c.ladder, LadderCountdown(c.ladder, c.now)), c.text) << c.ladder << " " << c.now;
}

}  // namespace
}  // namespace game
