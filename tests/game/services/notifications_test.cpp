/*
 * A reward bag's unlock is announced in two ways: by a notice scheduled with the desktop, and by a
 * banner when the game is running at that moment. The BagNotices tests replace the desktop with a
 * Recorder that writes into a Desk, then move the clock, restart the game or open the bag to see
 * which notices are sent, cancelled or shown. The DesktopTimers tests check the real channel, both
 * the command lines it builds and how it runs them.
 */
#include "game/services/local_notifications.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/resources.h"
#include "game/career/bag_slots.h"
#include "game/career/career_records.h"
#include "game/career/reward_bag.h"
#include "game/fighter/fighter_file.h"
#include "support/new_player.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kTwoHours = 2 * 3600;

/// Stands in for the desktop, and remembers what it was asked.
struct Desk {
    struct Sent {
        int id;
        std::string title;
        std::string text;
        Date fireAt;
    };
    std::vector<Sent> sent;
    std::vector<int> cancelled;
};

// The game owns the channel, but the test owns the Desk behind it, so the record is kept when
// Visit installs a new Recorder after a restart.
class Recorder : public NotificationChannel {
public:
    explicit Recorder(Desk& desk) : desk(desk) {}
    void Schedule(int id, const std::string& title, const std::string& text, Date fireAt) override {
        desk.sent.push_back({id, title, text, fireAt});
    }
    void Cancel(int id) override { desk.cancelled.push_back(id); }

private:
    Desk& desk;
};

/// A welcomed player on the career screen with a Silver bag, which takes two hours, in the first slot.
class BagNotices : public testing::Test {
protected:
    BagNotices() {
        CreatePlayerPastTheWelcome(game);
        DropBag(Stores(), *FindBag(game.Service<Resources>(), "Silver Bag 5"));
        Visit();
    }

    // Installs the channel before the career screen loads, so nothing that screen schedules can
    // reach the real desktop. It has to be called again after each restart.
    void Visit() {
        game.Service<LocalNotifications>().SetChannel(std::make_unique<Recorder>(desk));
        game.Load("Career");
        game.Wait(0.4f);
    }
    void StartUnlocking() { game.Do("tap BagSlot1\n wait 0.4\n tap \"START UNLOCKING!\"\n wait 1"); }
    Storage& Stores() { return game.Service<Storage>(); }
    bool BannerShows() { return game.Do("texts").find("pack is ready to be claimed") != std::string::npos; }

    TestGame game;
    Desk desk;
};

TEST_F(BagNotices, ABagAnnouncesItselfWhenItsUnlockEndsWithTheGameClosedOrRunning) {
    // Taken before the taps, whose waits add up to 1.4 seconds. That is why the fire time below
    // may be off by two.
    const Date started = game.World().Time().WallNow();
    StartUnlocking();
    ASSERT_EQ(desk.sent.size(), 1u);
    const Desk::Sent& sent = desk.sent.front();
    const std::string surname = FighterFile(Stores(), "My_LW_Fighter")[fighter_tag::kSurname].Get();
    EXPECT_EQ(sent.title, "Your Silver pack is ready!");
    EXPECT_EQ(sent.text, surname + "'s Silver pack is ready to be claimed!");
    EXPECT_NEAR(SecondsBetween(started, sent.fireAt), kTwoHours, 2.0);
    // The id is stored under the slot and the fighter, which lets a later run of the game find the
    // notice and cancel it.
    game.Do(fmt::format("expect obscured _Notification_REWARD_READY_SLOT1_My_LW_Fighter {}", sent.id));

    // Closed for an hour, then back while the rest runs out.
    game.Restart(3600);
    Visit();
    EXPECT_FALSE(BannerShows());
    // An hour closed and 3590 seconds make 7190 of the 7200, so the banner must still be absent.
    // The next 20 seconds cross the end, and the few seconds of waiting in between fit into the
    // ten left over.
    game.Do("clock 3590\n wait 0.5");
    EXPECT_FALSE(BannerShows());
    game.Do("clock 20\n wait 0.5");
    EXPECT_TRUE(BannerShows());
    EXPECT_THAT(game.Do("texts"), HasSubstr("Your Silver pack is ready!"));
    EXPECT_THAT(game.Service<LocalNotifications>().Waiting(), IsEmpty());
    game.Wait(9.0f);
    EXPECT_FALSE(BannerShows()) << "it goes by itself";
    // A notice that came due is finished, not withdrawn, so the desktop gets no cancel for it.
    EXPECT_THAT(desk.cancelled, IsEmpty());
}

TEST_F(BagNotices, NothingIsAnnouncedOfABagThatWasDueWhileTheGameWasClosed) {
    StartUnlocking();
    // The unlock ended a minute before the game came back. The banner is for bags that come due
    // while the game runs, so it stays away and nothing is left waiting.
    game.Restart(kTwoHours + 60);
    Visit();
    game.Wait(1.0f);
    EXPECT_FALSE(BannerShows());
    EXPECT_THAT(game.Service<LocalNotifications>().Waiting(), IsEmpty());
}

TEST_F(BagNotices, OpeningOrExchangingTheBagCancelsItsNotice) {
    for (const char* leave : {"call CareerRewardSystem.OpenPack 0", "call CareerRewardSystem.BagExchange x 1"}) {
        // Empties the record for the new round. The Recorder refers to this same object, so it
        // keeps working.
        desk = {};
        StartUnlocking();
        ASSERT_EQ(desk.sent.size(), 1u) << leave;
        // The exchange needs an extra bag to swap in; it is stored in both rounds to keep them
        // alike.
        game.Do("set obscured _RewardSlotExtraMy_LW_Fighter \"Bronze Bag 7\"");
        game.Do(std::string(leave) + "\n wait 1");
        EXPECT_THAT(desk.cancelled, ElementsAre(desk.sent.front().id)) << leave;
        // 7300 seconds pass the two hours, so a notice that had only been cancelled on the desktop
        // would show its banner here.
        game.Do("expect obscured _Notification_REWARD_READY_SLOT1_My_LW_Fighter absent\n clock 7300\n wait 0.5");
        EXPECT_FALSE(BannerShows()) << leave;
        // The next round starts from a Silver bag waiting in the slot again.
        game.Do("clock -7300");
        BagSlot(Stores(), 0).Clear();
        ExtraBag(Stores()).Delete();
        DropBag(Stores(), *FindBag(game.Service<Resources>(), "Silver Bag 5"));
        Visit();
    }
}

TEST_F(BagNotices, OtherTypesOrSlotsThatDoNotUnlockScheduleNothing) {
    // The first four name no slot that exists: no type, numbers on either side of the range, and
    // no number. The last names a real slot whose bag has not been started.
    for (const char* type : {"", "REWARD_READY_SLOT0", "REWARD_READY_SLOT5", "REWARD_READY_SLOT", "REWARD_READY_SLOT1"})
        game.Do(fmt::format("call LocalNotificationSystem.Notification_Send \"{}\"", type));
    EXPECT_THAT(desk.sent, IsEmpty()) << "the bag of slot 1 waits to be started";
}

TEST(DesktopTimers, PassTheTextsAsArgumentsThatNothingReadsAsCommands) {
    // Holds both kinds of quote, a command substitution, a semicolon, backticks and a backslash,
    // so a shell anywhere on the way would change or run it.
    const std::string hostile = "Bo'b $(reboot); `x` \\ \"y\"";
    const std::vector<std::string> schedule = DesktopTimers::ScheduleCommand("ringcraft-notice-a-7", hostile, "ok", 90);
    EXPECT_EQ(schedule.front(), "systemd-run");
    EXPECT_THAT(schedule, testing::Contains("--on-active=90s"));
    EXPECT_THAT(schedule, testing::Contains("--unit=ringcraft-notice-a-7"));
    // The text stays one argument in single quotes. The apostrophe and the backslash are escaped,
    // and the double quotes need nothing.
    EXPECT_THAT(schedule, testing::Contains(R"('Bo\'b $(reboot); `x` \\ "y"')"));
    EXPECT_THAT(schedule, Not(testing::Contains(testing::AnyOf("sh", "-c", "bash"))));
    // A moment already past is raised to one second, as a timer cannot have a negative delay.
    EXPECT_THAT(DesktopTimers::ScheduleCommand("u", "t", "x", -5), testing::Contains("--on-active=1s"));
    EXPECT_EQ(DesktopTimers::CancelCommand("ringcraft-notice-a-7"),
              (std::vector<std::string>{"systemctl", "--user", "stop", "ringcraft-notice-a-7.timer"}));
}

TEST(DesktopTimers, HandTheNoticeToTheServiceManagerAndTakeItBack) {
    // Stand-ins for the desktop's two programs, which write down the arguments that they were given.
    const TempDir bin;
    for (const char* program : {"systemd-run", "systemctl"}) {
        // Each argument goes on a line of its own. The file is overwritten by every call, so it
        // holds the last one.
        bin.Write(program,
                  fmt::format("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"{}/{}.args\"\n", bin.Path().string(), program));
        std::filesystem::permissions(bin.Path() / program, std::filesystem::perms::owner_all);
    }
    // Copied into a string first, because the pointer from getenv may not survive the setenv
    // below.
    const std::string path = std::getenv("PATH");
    // The test's folder comes first in the search path, so its programs are found before the real
    // ones.
    setenv("PATH", (bin.Path().string() + ":" + path).c_str(), 1);
    const auto argumentsOf = [&](const char* program) {
        std::ifstream in(bin.Path() / (std::string(program) + ".args"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    };

    // The clock stands at the zero date, which turns five minutes after it into exactly 300
    // seconds.
    const Clock clock(Date{});
    {
        // The p becomes part of the unit name, giving ringcraft-notice-p-3 for id 3. The inner
        // block ends the timers before their argument files are read.
        DesktopTimers desk(clock, "p");
        desk.Schedule(3, "Your Gold pack is ready!", "Stone's Gold pack is ready to be claimed!",
                      Date{} + std::chrono::minutes(5));
        desk.Cancel(3);
    }  // waits for both
    setenv("PATH", path.c_str(), 1);
    std::vector<std::string> scheduled = DesktopTimers::ScheduleCommand(
        "ringcraft-notice-p-3", "Your Gold pack is ready!", "Stone's Gold pack is ready to be claimed!", 300);
    // A program's arguments do not include its own name, so that is dropped before comparing.
    scheduled.erase(scheduled.begin());
    EXPECT_EQ(argumentsOf("systemd-run"), scheduled);
    EXPECT_EQ(argumentsOf("systemctl"), (std::vector<std::string>{"--user", "stop", "ringcraft-notice-p-3.timer"}));
}

}  // namespace
}  // namespace game
