/*
 * Checks that the player's answer about privacy decides whether analytics records anything. The
 * answer lives in the obscured value _PrivacyConsent: 1 for allowed, 2 for declined, and absent
 * while the question is open. The consent tests reach it through the form and the options button,
 * while the analytics tests set it before loading the scripts and then read the events back from
 * the service.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/core/notices.h"
#include "game/results/settlement.h"
#include "game/services/analytics.h"
#include "game/services/consent.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const char* kStart = R"(
- {name: Consent, GDPR_Consent: {}}
- {name: Analytics, AnalyticsScript: {}, EventSceneLogger: {}})";

std::vector<std::string> Events(TestGame& game) {
    return game.Service<Analytics>().Recorded();
}

TEST(Consent, TheFirstStartAsksUntilTheQuestionIsAnswered) {
    TestGame game;
    game.LoadText(kStart);
    EXPECT_TRUE(game.Service<Consent>().FormShown());
    game.Load("MainMenu");
    // The question waits over the next scene.
    game.Do("until text PRIVACY 1\ntap ALLOW\nwait 0.1\nexpect obscured _PrivacyConsent 1");
    EXPECT_FALSE(game.Service<Consent>().FormShown());

    // The answer has to come from storage now: the scripts are loaded anew, and a form shown again
    // would mean that the 1 was lost.
    game.Restart();
    game.LoadText(kStart);
    EXPECT_FALSE(game.Service<Consent>().FormShown());
}

TEST(Consent, ThePrivacyButtonWorksFromTheStartAndChangesTheAnswer) {
    TestGame game;
    // Answered before the menu loads, so no form covers the button and the tap below changes an
    // answer instead of giving the first one.
    game.Do("set obscured _PrivacyConsent 1");
    game.Load("MainMenu");
    EXPECT_FALSE(game.Service<Consent>().FormShown());
    // Checked with no wait after the load, so the button has to be usable at once.
    EXPECT_TRUE(game.Find("PRIVACY").Get<engine::Button>()->interactable);
    game.Do(R"(tap OptionsButton
               wait 0.3
               until text ALLOWED 1
               tap PRIVACY
               wait 0.3
               tap DECLINE
               wait 0.1
               expect obscured _PrivacyConsent 2
               until text DECLINED 1)");
    EXPECT_FALSE(game.Service<Consent>().Allowed());
}

TEST(Analytics, NothingIsRecordedWithoutConsent) {
    for (const char* answer : {"absent", "2"}) {
        TestGame game;
        // For "absent" nothing is set, which stands for a question not yet answered; it must block
        // recording just as a 2 does.
        if (std::string(answer) != "absent") game.Do(std::string("set obscured _PrivacyConsent ") + answer);
        game.LoadText(kStart);
        // Longer than the opening event's delay, which the next test places between 2.9 and 3.1
        // seconds, so a missing app_open is due to the consent and not to the time.
        game.Wait(4.0f);
        game.Do("call EventSceneLogger.SendEvent MainMenu");
        EXPECT_THAT(Events(game), IsEmpty()) << answer;
        EXPECT_FALSE(std::filesystem::exists(game.World().Config().profileDir / Analytics::kFileName));
        EXPECT_THAT(game.Do("analytics"), HasSubstr("no events"));
    }
}

TEST(Analytics, RecordsTheOpeningTheScenesAndOnlineBouts) {
    TestGame game;
    game.Do("set obscured _PrivacyConsent 1");
    game.LoadText(kStart);
    // Together with the 0.2 seconds below this brackets the delay: no app_open at 2.9 seconds, but
    // one by 3.1.
    game.Wait(2.9f);
    EXPECT_THAT(game.Do("analytics"), Not(HasSubstr("app_open")));
    game.Wait(0.2f);
    game.Do("call EventSceneLogger.SendEvent Career\ncall EventSceneLogger.SendEvent Career");
    // Four bouts are published, but only the two multiplayer ones are recorded, the won one first.
    for (const bool won : {true, false}) {
        for (const GameMode mode : {GameMode::Multiplayer, GameMode::Career}) {
            BoutSettled bout;
            bout.facts.mode = mode;
            bout.receipt.won = won;
            Notices<BoutSettled>::Of(game.World()).Publish(bout);
        }
    }
    const std::vector<std::string> events = Events(game);
    // One line for the scene at the start, one app_open, two for Career and two for online bouts
    // make 6. The checks by index below need that count, so a wrong one ends the test here.
    ASSERT_THAT(events, SizeIs(6));
    EXPECT_THAT(events[0], HasSubstr(R"("scene_entered":"Test")"));
    EXPECT_THAT(events[1], HasSubstr(R"("event":"app_open","parameters":{})"));
    EXPECT_THAT(events[2], HasSubstr(R"("event":"scene_loaded","parameters":{"scene_entered":"Career"})"));
    // The same scene sent twice gives two equal lines; repeats are not merged.
    EXPECT_EQ(events[3], events[2]);
    EXPECT_THAT(events[4], HasSubstr(R"("event":"match_played","parameters":{"Multiplayer":"Won"})"));
    EXPECT_THAT(events[5], HasSubstr(R"("Multiplayer":"Lost")"));
    EXPECT_THAT(game.Do("analytics"), HasSubstr("match_played"));
}

TEST(Analytics, TheFileKeepsItsNewestLinesWithinItsSize) {
    TestGame game;
    game.Do("set obscured _PrivacyConsent 1");
    Analytics& analytics = game.Service<Analytics>();
    const std::string padding(200, 'x');
    // The padding alone comes to 3000 times 200, or 600,000 bytes. The test needs this to exceed
    // kFileBytes, or the first entry would rightly still be there.
    for (int i = 0; i < 3000; ++i) analytics.Log("scene_loaded", {{"scene_entered", padding + std::to_string(i)}});
    const auto file = game.World().Config().profileDir / Analytics::kFileName;
    EXPECT_LE(std::filesystem::file_size(file), Analytics::kFileBytes);
    const std::vector<std::string> events = Events(game);
    ASSERT_THAT(events, Not(IsEmpty()));
    EXPECT_THAT(events.back(), HasSubstr(padding + "2999\""));
    // The closing quote ties the match to entry 0: entry 10 ends in x10" and does not contain x0".
    EXPECT_THAT(events.front(), Not(HasSubstr(padding + "0\"")));
    // A cut in the middle of a line would leave a remainder that does not start with a brace.
    for (const std::string& line : events) EXPECT_EQ(line.front(), '{');
}

}  // namespace
}  // namespace game
