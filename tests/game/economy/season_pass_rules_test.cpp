/*
 * Checks how a season pass reply from the backend becomes typed data, and what the panel derives
 * from that data. A reply ends as one of four variants: no season, an upcoming one, a readable
 * season with its progress and stages, or an unreadable one. From the readable form the slot rules
 * work out each slot's look and the number of prizes waiting, taking account of claims that this
 * device has recorded but the backend has not yet listed. Every input is passed in, including the
 * current time, so no game or server runs.
 */
#include "game/economy/season_pass_rules.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

// Builds the moment from calendar fields with no offset applied, so expected values are in UTC.
engine::Date At(int y, unsigned m, unsigned d, int hour = 0, int minute = 0) {
    return time_point_cast<engine::Ticks>(sys_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute});
}

// `stages` is one or more JSON objects joined by commas, without the brackets. The claim lists are
// strings that hold a list, not JSON arrays, and the end date carries an offset so that reading it
// has to convert.
std::string Reply(const std::string& stages, const std::string& progress = R"("current_stage":1,"total_wins":0)") {
    return R"({"user_progress":{)" + progress +
           R"(,"claimed_free":"[0]","claimed_premium":"[]","premium_unlocked":1,"battle_pass_id":4},)"
           R"("battle_pass_info":[{"bp_start_date":"2026-04-27T00:00:00+00:00","bp_end_date":"2026-05-25T02:00:00+02:00"}],)"
           R"("stage_info":[)" +
           stages + "]}";
}

TEST(SeasonReply, TellsTheThreeFormsApart) {
    EXPECT_TRUE(std::holds_alternative<NoSeason>(ReadSeasonReply("There is no active battle pass")));
    // A bare date announces the next season's start; it has a space in place of the "T" and no
    // offset, and is read as UTC.
    const SeasonReply upcoming = ReadSeasonReply("2026-06-01 09:30:00");
    ASSERT_TRUE(std::holds_alternative<UpcomingSeason>(upcoming));
    EXPECT_EQ(std::get<UpcomingSeason>(upcoming).start, At(2026, 6, 1, 9, 30));
    // The last text is well-formed JSON whose progress is a number instead of an object, so being
    // parseable is not enough.
    for (const char* unreadable : {"No records", "", "Error: busy", "{\"user_progress\":1}"})
        EXPECT_TRUE(std::holds_alternative<UnreadableSeason>(ReadSeasonReply(unreadable))) << unreadable;
}

TEST(SeasonReply, ReadsProgressAndEachKindOfReward) {
    // The second stage covers both ways of naming a fighter pack: the rank within the type, where
    // the value is ignored, and a plain "FighterPack" whose value names the rank.
    const SeasonReply reply = ReadSeasonReply(Reply(
        R"({"required_wins":2,"free_reward_type":"Gold","free_reward_value":"10","premium_reward_type":"EQ_Gloves","premium_reward_value":"Shorts Tiger"},)"
        R"({"required_wins":3,"free_reward_type":"FighterPackBRONZE","free_reward_value":"0","premium_reward_type":"FighterPack","premium_reward_value":"FighterPackGOLD"})"));
    ASSERT_TRUE(std::holds_alternative<SeasonProgress>(reply));
    const SeasonProgress& season = std::get<SeasonProgress>(reply);
    EXPECT_EQ(season.seasonId, 4);
    EXPECT_EQ(season.currentStage, 1);
    EXPECT_THAT(season.claimedFree, ElementsAre(0));
    EXPECT_TRUE(season.premium);
    // The offset is taken off: two in the morning at +02:00 is midnight UTC.
    EXPECT_EQ(season.end, At(2026, 5, 25));
    ASSERT_EQ(season.stages.size(), 2u);
    EXPECT_EQ(season.stages[0].free.kind, SeasonReward::Gold);
    EXPECT_EQ(season.stages[0].free.amount, 10);
    EXPECT_EQ(season.stages[0].premium.kind, SeasonReward::EQ_Gloves);
    EXPECT_EQ(season.stages[0].premium.name, "Shorts Tiger");
    EXPECT_EQ(season.stages[1].free.kind, SeasonReward::FighterPackBRONZE);
    EXPECT_EQ(season.stages[1].premium.kind, SeasonReward::FighterPackGOLD);
}

TEST(SeasonReply, AStageThatOffersWhatNoSlotCanPaySpoilsTheReply) {
    // Each entry breaks one thing: an unknown reward kind, an amount that is no number, a pack
    // without a valid rank, and a stage that needs no wins.
    const std::string bad[] = {
        R"({"required_wins":1,"free_reward_type":"Diamonds","free_reward_value":"5","premium_reward_type":"Gold","premium_reward_value":"1"})",
        R"({"required_wins":1,"free_reward_type":"Gold","free_reward_value":"lots","premium_reward_type":"Gold","premium_reward_value":"1"})",
        R"({"required_wins":1,"free_reward_type":"Gold","free_reward_value":"5","premium_reward_type":"FighterPack","premium_reward_value":"Gold"})",
        R"({"required_wins":0,"free_reward_type":"Gold","free_reward_value":"5","premium_reward_type":"Gold","premium_reward_value":"1"})",
    };
    // The rest of the reply is good, so the stage alone is to blame, and it costs the whole reply
    // instead of being skipped.
    for (const std::string& stage : bad)
        EXPECT_TRUE(std::holds_alternative<UnreadableSeason>(ReadSeasonReply(Reply(stage)))) << stage;
}

TEST(SeasonReply, ReadsDatesWithTheirOffsetAndClaimLists) {
    // Subtracting an offset of -03:30 moves 01:30 on to 05:00 UTC. A day or hour that does not
    // exist, a missing time and an offset without its colon all give no date.
    const std::pair<const char*, std::optional<engine::Date>> dates[] = {
        {"2026-01-05T00:00:00+00:00", At(2026, 1, 5)},    {"2026-01-05T00:00:00Z", At(2026, 1, 5)},
        {"2026-01-05T01:30:00-03:30", At(2026, 1, 5, 5)}, {"2026-02-30T00:00:00Z", std::nullopt},
        {"2026-01-05T24:00:00Z", std::nullopt},           {"2026-01-05", std::nullopt},
        {"2026-01-05T00:00:00+0000", std::nullopt},
    };
    for (const auto& [text, date] : dates) EXPECT_EQ(ReadDateTime(text), date) << text;

    // An empty list is a valid answer and differs from no value, which means that the text could
    // not be read; one bad entry or missing brackets refuse the whole list.
    EXPECT_THAT(*ReadClaimedStages("[]"), testing::IsEmpty());
    EXPECT_THAT(*ReadClaimedStages("[0,3, 12]"), ElementsAre(0, 3, 12));
    EXPECT_FALSE(ReadClaimedStages("[1,x]"));
    EXPECT_FALSE(ReadClaimedStages("1,2"));
}

TEST(SeasonSlots, ALookForEachStageAndRecord) {
    // `record` is what the device has stored for the slot: 0 for passed but unclaimed, 1 for
    // claimed, and nothing when no record was made.
    struct Case {
        int stage;
        bool completed;
        bool open;
        std::optional<int> record;
        SlotLook look;
    };
    // The stage under way is 2. A record of 0 makes an earlier stage claimable but not stage 2
    // itself; a completed pass offers stage 27 even without a record; and a row that is not open
    // is locked whatever the record says.
    const Case cases[] = {
        {0, false, true, 0, SlotLook::Claimable},   {0, false, true, 1, SlotLook::Claimed},
        {0, false, true, {}, SlotLook::InProgress}, {2, false, true, 0, SlotLook::InProgress},
        {3, false, true, {}, SlotLook::Locked},     {0, false, false, 0, SlotLook::Locked},
        {27, true, true, {}, SlotLook::Claimable},  {27, true, true, 1, SlotLook::Claimed},
        {27, true, false, 0, SlotLook::Locked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LookOf(c.stage, 2, c.completed, c.open, c.record), c.look)
            << c.stage << " " << c.completed << c.open << c.record.value_or(-1);
}

TEST(SeasonSlots, TheClaimablePrizesAreThePassedStagesThatNeitherTheBackendNorThisDeviceHasClaimed) {
    SeasonProgress season{.seasonId = 4, .currentStage = 3, .claimedFree = {0}, .end = At(2026, 2, 1)};
    season.stages.resize(5);
    // The fields are season, premium row and stage, so the first entry claims stage 1 of the free
    // row in season 4.
    const std::vector<PendingClaim> unsent{{4, false, 1}, {3, false, 2}};
    const engine::Date now = At(2026, 1, 10);
    // Stages 0 to 2 are passed: 0 listed, 1 claimed here, 2 waits (the claim of season 3 is another's).
    EXPECT_EQ(ClaimablePrizes(season, unsent, now), 1);
    season.premium = true;
    // Claims count per row: the free claims of stages 0 and 1 take nothing from the premium row,
    // giving 1 + 3 = 4.
    EXPECT_EQ(ClaimablePrizes(season, unsent, now), 4) << "the open premium row adds its three";
    season.currentStage = 5;
    // A current stage equal to the number of stages means completed: three of five are left in the
    // free row and all five in the premium row. Stage 2 counts, as before, despite season 3's
    // claim.
    EXPECT_EQ(ClaimablePrizes(season, unsent, now), 8) << "a completed pass offers every stage";
    // The end itself is already outside the season.
    EXPECT_EQ(ClaimablePrizes(season, unsent, At(2026, 2, 1)), 0) << "nothing once the season is over";
}

TEST(SeasonSlots, GearNamesThatCouldLeaveTheirFolderAreRefused) {
    // A single dot within a name is allowed; two in a row are refused wherever they stand, as are
    // separators, a question mark and an empty name.
    for (const char* name : {"Shorts Tiger", "Gloves 2.0"}) EXPECT_TRUE(IsSafeItemName(name)) << name;
    for (const char* name : {"", "../Gold", "Shorts/Tiger", "a\\b", "x?tag=Gold", "..", "a..b"})
        EXPECT_FALSE(IsSafeItemName(name)) << name;
}

TEST(SeasonSlots, ClaimsNotYetListedSurviveTheirOwnText) {
    const std::vector<PendingClaim> claims = {{3, false, 0}, {3, true, 12}};
    EXPECT_EQ(ReadPendingClaims(WritePendingClaims(claims)), claims);
    // Entries are judged one by one: junk, an unknown row and a season that is no number are
    // dropped, and the good one is kept.
    EXPECT_THAT(ReadPendingClaims("3:free:1;junk;2:bonus:1;x:free:2"), ElementsAre(PendingClaim{3, false, 1}));
    EXPECT_EQ(TimeLeftText(At(2026, 1, 1), At(2026, 1, 6, 3, 7)), "5d 3h 7m");
    // A moment past the end shows zeros, never a negative time.
    EXPECT_EQ(TimeLeftText(At(2026, 1, 6), At(2026, 1, 1)), "0d 0h 0m");
}

}  // namespace
}  // namespace game
