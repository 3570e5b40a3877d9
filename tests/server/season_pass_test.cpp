#include "server/season_pass.h"

#include <gmock/gmock.h>

#include "engine/json/json.h"
#include "server/protocol.h"
#include "support/live_backend.h"

namespace server {
namespace {

using namespace std::chrono;
using engine::Form;

sys_seconds At(int y, unsigned m, unsigned d, int hour = 0) {
    return sys_days{year{y} / month{m} / day{d}} + hours{hour};
}

TEST(SeasonCalendar, SeasonsFollowEachOtherEveryFourWeeksFromTheFirstDay) {
    struct Case {
        sys_seconds now;
        int number;
        std::string start;
        std::string end;
    };
    const Case cases[] = {
        {At(2025, 12, 1), 1, "2026-01-05T00:00:00+00:00", "2026-02-02T00:00:00+00:00"},
        {At(2026, 1, 5), 1, "2026-01-05T00:00:00+00:00", "2026-02-02T00:00:00+00:00"},
        {At(2026, 2, 1, 23), 1, "2026-01-05T00:00:00+00:00", "2026-02-02T00:00:00+00:00"},
        {At(2026, 2, 2), 2, "2026-02-02T00:00:00+00:00", "2026-03-02T00:00:00+00:00"},
        {At(2026, 12, 29, 5), 13, "2026-12-07T00:00:00+00:00", "2027-01-04T00:00:00+00:00"},
    };
    for (const Case& c : cases) {
        const Season season = SeasonAt(c.now);
        EXPECT_EQ(season.number, c.number) << DateText(c.now);
        EXPECT_EQ(DateText(season.start), c.start);
        EXPECT_EQ(DateText(season.end), c.end);
    }
}

TEST(SeasonCalendar, WinsFillOneStageAfterAnother) {
    int all = 0;
    for (const SeasonStage& stage : SeasonStages()) all += stage.requiredWins;
    const std::pair<int, StageProgress> cases[] = {
        {0, {0, 0}}, {1, {1, 0}},        {4, {4, 0}},    {5, {4, 1}},
        {6, {5, 0}}, {all - 1, {27, 6}}, {all, {28, 0}}, {all + 3, {28, 3}},
    };
    for (const auto& [wins, expected] : cases) {
        const StageProgress progress = ProgressAfter(wins);
        EXPECT_EQ(progress.stage, expected.stage) << wins;
        EXPECT_EQ(progress.winsInStage, expected.winsInStage) << wins;
    }
}

TEST(SeasonCalendar, FreeRewardsAreCurrenciesOrFighterPacksAndGearIsNamedForTheFileItFills) {
    const std::vector<std::string_view> free = {
        "Gold", "Cash", "Boost", "Blueprints", "Medical", "FighterPackBRONZE", "FighterPackSILVER", "FighterPackGOLD"};
    for (const SeasonStage& stage : SeasonStages()) {
        EXPECT_THAT(free, testing::Contains(stage.freeType));
        EXPECT_GT(stage.requiredWins, 0);
        // "EQ_Gloves" is kept with the shorts, and "EQ_Shorts" with the gloves.
        const std::string_view kind = stage.premiumType == "EQ_Gloves"   ? "Shorts "
                                      : stage.premiumType == "EQ_Shorts" ? "Gloves "
                                                                         : "";
        EXPECT_TRUE(stage.premiumValue.starts_with(kind)) << stage.premiumValue;
        EXPECT_NE(stage.premiumType, "Fighter");
    }
}

class SeasonPassBackend : public testing::Test, public LiveBackend {
protected:
    engine::Json Progress(const std::string& user) {
        const engine::HttpReply reply = Post(kSeasonPassProgressPath, Form{{kUserIdField, user}});
        EXPECT_EQ(reply.status, 200);
        return engine::ParseJson(reply.body).value_or(engine::Json());
    }
    void Upload(const std::string& user, Form extra) {
        Form form{{kUserIdField, user}, {"user_values", R"({"gold":1})"}};
        form.insert(form.end(), extra.begin(), extra.end());
        ASSERT_EQ(Post(kCurrencies.uploadPath, form).body, kSaved);
    }
    void Win(const std::string& user, int bouts) {
        for (int bout = 0; bout < bouts; ++bout) Upload(user, {{"fight_won", "1"}});
    }
    void Claim(const std::string& user, std::string row, int stage) {
        Upload(user, {{"reward_type", std::move(row)}, {"reward_stage", std::to_string(stage)}});
    }
    static std::string Member(const engine::Json& reply, const char* name) {
        return engine::JsonText(reply["user_progress"][name]);
    }
};

TEST_F(SeasonPassBackend, AnswersTheRunningSeasonWithItsStagesToAPlayerItHasNeverMet) {
    const engine::Json reply = Progress("newcomer");
    const Season season = SeasonAt(time_point_cast<seconds>(system_clock::now()));
    EXPECT_EQ(reply["battle_pass_info"][0]["bp_end_date"], DateText(season.end));
    EXPECT_EQ(reply["battle_pass_info"][0]["battle_pass_id"], season.number);
    ASSERT_EQ(reply["stage_info"].size(), std::size_t{kSeasonStageCount});
    EXPECT_EQ(reply["stage_info"][7]["premium_reward_value"], "Gloves Camo");
    EXPECT_EQ(Member(reply, "current_stage") + Member(reply, "total_wins") + Member(reply, "claimed_free") +
                  Member(reply, "premium_unlocked"),
              R"(00"[]"0)");
}

TEST_F(SeasonPassBackend, CountsWonBoutsIntoStagesAndRecordsEachClaimOnceForEveryDevice) {
    Win("boxer", 5);
    EXPECT_EQ(Member(Progress("boxer"), "current_stage") + Member(Progress("boxer"), "total_wins"), "41");
    Claim("boxer", "free", 0);
    Claim("boxer", "free", 0);
    Claim("boxer", "free", 3);
    // Not passed yet, the premium row shut, a row that does not exist, and a won bout reported in some other way.
    Claim("boxer", "free", 4);
    Claim("boxer", "premium", 1);
    Claim("boxer", "bonus", 2);
    Claim("boxer", "free", -1);
    Upload("boxer", {{"fight_won", "9"}});

    const engine::Json reply = Progress("boxer");
    EXPECT_EQ(Member(reply, "claimed_free"), R"("[0,3]")");
    EXPECT_EQ(Member(reply, "claimed_premium"), R"("[]")");
    EXPECT_EQ(Member(reply, "total_wins"), "1");
    EXPECT_EQ(Member(Progress("someone else"), "claimed_free"), R"("[]")");
}

TEST_F(SeasonPassBackend, CountsEachBoutOfAnInstallsRunningCountOnceHoweverItsReportsArrive) {
    const auto report = [this](const std::string& install, int won, Form extra = {}) {
        extra.insert(extra.end(),
                     {{std::string(kWonBoutsField), std::to_string(won)}, {std::string(kInstallField), install}});
        Upload("boxer", std::move(extra));
    };
    report("phone", 1, {{"fight_won", "1"}});
    // The reports of bouts 2 and 3 were lost; the 4th brings them, and then comes again.
    report("phone", 4, {{"fight_won", "1"}});
    report("phone", 4, {{"fight_won", "1"}});
    // A plain upload repeats the count, and a save restored from an older copy reports less.
    report("phone", 4);
    report("phone", 2);
    // Another install of the same account counts its own bouts, and a game that sends no count still counts one.
    report("tablet", 2);
    Win("boxer", 1);
    // Seven bouts: a win each for the first four stages, two for the fifth, one towards the sixth.
    EXPECT_EQ(Member(Progress("boxer"), "current_stage") + Member(Progress("boxer"), "total_wins"), "51");

    const Form noInstall{{kUserIdField, "boxer"}, {"user_values", R"({"gold":1})"}, {std::string(kWonBoutsField), "9"}};
    EXPECT_EQ(Post(kCurrencies.uploadPath, noInstall).status, 400);
    EXPECT_EQ(Member(Progress("boxer"), "total_wins"), "1");
}

TEST_F(SeasonPassBackend, AMalformedClaimRefusesTheWholeUpload) {
    const Form bad{
        {kUserIdField, "boxer"}, {"user_values", R"({"gold":7})"}, {"reward_type", "free"}, {"reward_stage", "one"}};
    EXPECT_EQ(Post(kCurrencies.uploadPath, bad).status, 400);
    EXPECT_EQ(Download(kCurrencies, "boxer"), kNoRecords);
}

}  // namespace
}  // namespace server
