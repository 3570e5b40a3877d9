/*
 * Keeps a list of notices that wait for their time and tells the player of them in up to two ways:
 * a desktop timer started when the notice is sent, and a banner inside the game. Send and Cancel
 * change the waiting list, save it and then pass the request to the channel, if there is one.
 * BeginFrame moves what has come due from the waiting list to a queue, from which ShowNext takes
 * one notice at a time. DesktopTimers runs its commands in the background, in the order asked, and
 * Poll collects their results on the main loop.
 */
#include "game/services/local_notifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/platform/program.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "game/core/game_component.h"

namespace game {

using namespace engine;

namespace {

/// Each notice that has been sent and has not yet come due, as JSON.
constexpr ObscuredKey<std::string> kWaitingNotices{"_WaitingNotifications"};
// Kept in the save so that ids go on counting across runs; a restart from zero would reuse the ids
// of notices still waiting and the names of their timers.
constexpr ObscuredKey<int> kLastNotificationId{"_NotificationCounter"};

constexpr int kShownSeconds = 8;

/// A text as the desktop's command line tool reads a text value: quoted, so that it is never read as anything else.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        // The text It's becomes 'It\'s'. A backslash needs the same treatment, or a text ending in
        // one would swallow the closing quote.
        if (c == '\\' || c == '\'') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

}  // namespace

/// A notice over any scene, along the top edge, that goes by itself after a while.
class NotificationBanner : public GameComponent {
public:
    Handle<Object> banner;
    Handle<Text> message;

    void Tell(const std::string& title, const std::string& text) {
        message->translate = false;
        message->SetText(title + "\n" + text);
        banner->Show();
        shownAt = Time().RealNow();
    }

    /// Shown until it goes or is closed.
    bool Showing() const { return banner->Active(); }

private:
    void OnFrame() override {
        if (Time().RealNow() - shownAt >= kShownSeconds) banner->Hide();
    }

    double shownAt = 0.0;
};

RC_COMPONENT(NotificationBanner) {
    RC_FIELDS(banner, message);
}

LocalNotifications::LocalNotifications(World& world) : world(world) {
    if (!world.Config().headless) {
        // Timers of different profiles share one service manager, so a hash of the profile's
        // directory, cut to 32 bits and padded to eight hex digits, goes into their names.
        const std::size_t profile = std::hash<std::string>{}(world.Config().profileDir.string());
        channel = std::make_unique<DesktopTimers>(world.Time(), fmt::format("{:08x}", profile & 0xffffffffu));
    }
    // Stored notices are only listed again, not scheduled, since Send has already given them to
    // the channel. An entry without a readable id or time is skipped; a missing title or text
    // becomes empty.
    const std::optional<Json> stored = ParseJson(kWaitingNotices(world.Service<Storage>()).Get());
    if (!stored || !stored->is_array()) return;
    for (const Json& entry : *stored) {
        const std::optional<int> id = AsInt(Member(entry, "id"));
        const std::optional<Date> at = DecodeDate(AsText(Member(entry, "at")).value_or(""));
        if (!id || !at) continue;
        waiting.push_back(
            {*id, AsText(Member(entry, "title")).value_or(""), AsText(Member(entry, "text")).value_or(""), *at});
    }
}

LocalNotifications::~LocalNotifications() = default;

int LocalNotifications::Send(const std::string& title, const std::string& text, Date fireAt) {
    const Slot<int> last = kLastNotificationId(world.Service<Storage>());
    const int id = last.Add(1);
    waiting.push_back({id, title, text, fireAt});
    Store();
    if (channel) channel->Schedule(id, title, text, fireAt);
    return id;
}

void LocalNotifications::Cancel(int id) {
    // A notice that has moved on to the banner queue is no longer found here, so it still shows.
    const auto found = std::ranges::find(waiting, id, &Notice::id);
    if (found == waiting.end()) return;
    waiting.erase(found);
    Store();
    if (channel) channel->Cancel(id);
}

// Writes the whole list anew, so it must run after each change to `waiting`. The constructor reads
// the same four member names back.
void LocalNotifications::Store() {
    Json list = Json::array();
    for (const Notice& notice : waiting)
        list.push_back(
            {{"id", notice.id}, {"title", notice.title}, {"text", notice.text}, {"at", EncodeDate(notice.fireAt)}});
    kWaitingNotices(world.Service<Storage>()).Set(JsonText(list));
}

void LocalNotifications::BeginFrame() {
    if (channel) channel->Poll();
    const Date now = world.Time().WallNow();
    const auto cameDue = [&](const Notice& notice) { return notice.fireAt <= now; };
    // Leaving here when nothing is due keeps the save from being rewritten every frame.
    if (!std::ranges::any_of(waiting, cameDue)) return ShowNext();
    // What came due while the game was closed, the desktop has told already.
    if (std::exchange(startChecked, true)) std::ranges::copy_if(waiting, std::back_inserter(due), cameDue);
    // Must follow the copy above, and runs on the first frame too: with the clock at 10:00, a
    // notice due at 9:00 is then dropped without a banner, while one due at 11:00 stays and gets
    // its banner later.
    std::erase_if(waiting, cameDue);
    Store();
    ShowNext();
}

void LocalNotifications::ShowNext() {
    // Set even when nothing came due, so that only the first BeginFrame can count as the start.
    startChecked = true;
    if (due.empty()) return;
    // One banner at a time: the others wait in `due` until this one has hidden itself or been
    // closed.
    if (banner && banner->Get<NotificationBanner>()->Showing()) return;
    if (banner) banner->Destroy();
    Object& made = world.Instantiate(world.Template("Services/Notification"));
    made.Keep();
    made.Get<NotificationBanner>()->Tell(due.front().title, due.front().text);
    banner = &made;
    due.erase(due.begin());
}

// Destroying `running` blocks until the commands have finished, because the last future of a
// std::async task waits for that task.
DesktopTimers::~DesktopTimers() = default;

// Schedule and Cancel must arrive at the same name, since it is the only link to the timer. Tag
// 00001a2b and id 7 give ringcraft-notice-00001a2b-7.
std::string DesktopTimers::Unit(int id) const {
    return fmt::format("ringcraft-notice-{}-{}", profileTag, id);
}

std::vector<std::string> DesktopTimers::ScheduleCommand(const std::string& unit, const std::string& title,
                                                        const std::string& text, int secondsFromNow) {
    // From gdbus on, the list is the command that the timer runs when it fires. A time already
    // past would give a zero or negative delay, so the delay is raised to at least one second.
    return {"systemd-run",
            "--user",
            "--quiet",
            "--collect",
            "--unit=" + unit,
            fmt::format("--on-active={}s", std::max(1, secondsFromNow)),
            "--timer-property=AccuracySec=1s",
            "gdbus",
            "call",
            "--session",
            "--dest=org.freedesktop.Notifications",
            "--object-path=/org/freedesktop/Notifications",
            "--method=org.freedesktop.Notifications.Notify",
            "'Ringcraft'",
            "0",
            "''",
            Quoted(title),
            Quoted(text),
            "[]",
            "{}",
            "-1"};
}

std::vector<std::string> DesktopTimers::CancelCommand(const std::string& unit) {
    return {"systemctl", "--user", "stop", unit + ".timer"};
}

void DesktopTimers::Schedule(int id, const std::string& title, const std::string& text, Date fireAt) {
    // Rounded up so that the timer is not set short of the due time: 2.3 seconds become 3.
    const double seconds = SecondsBetween(clock.WallNow(), fireAt);
    Start(ScheduleCommand(Unit(id), title, text, static_cast<int>(std::ceil(seconds))));
}

void DesktopTimers::Cancel(int id) {
    Start(CancelCommand(Unit(id)));
}

void DesktopTimers::Start(std::vector<std::string> command) {
    // One after another, so that a notice taken back at once is not stopped before its timer exists.
    const std::shared_future<int> before = running.empty() ? std::shared_future<int>() : running.back();
    running.push_back(std::async(std::launch::async, [before, command = std::move(command)]() mutable {
                          // Waits without looking at the result, so a command that failed does not
                          // hold back the next.
                          if (before.valid()) before.wait();
                          return RunProgram(std::move(command)).get();
                      }).share());
}

// Asks each run whether it has finished without blocking the frame. A failure is only logged: the
// notice stays in `waiting`, so its banner can still show.
void DesktopTimers::Poll() {
    std::erase_if(running, [](const std::shared_future<int>& run) {
        if (run.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        if (const int status = run.get(); status != 0)
            LogWarning("The desktop did not take a notification (exit status {})", status);
        return true;
    });
}

}  // namespace game
