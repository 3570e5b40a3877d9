#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace game {

/// What the desktop offers to tell the player something at a later time, whether the game runs then or not.
class NotificationChannel {
public:
    virtual ~NotificationChannel() = default;
    /// `id` is unique within the profile.
    virtual void Schedule(int id, const std::string& title, const std::string& text, engine::Date fireAt) = 0;
    virtual void Cancel(int id) = 0;
    /// Once a frame, on the main loop: where the channel hears how its requests went.
    virtual void Poll() {}
};

/// The local notifications of a world. Each is handed to the desktop's channel when it is sent, so that it shows with
/// the game closed, and remembered in the save, so that it also shows as a banner over the game if the game runs when
/// it comes due. A headless game has no desktop: its notices show in the game alone.
class LocalNotifications : public engine::System {
public:
    struct Notice {
        int id = 0;
        std::string title;
        std::string text;
        engine::Date fireAt;
    };

    explicit LocalNotifications(engine::World& world);
    ~LocalNotifications() override;

    void SetChannel(std::unique_ptr<NotificationChannel> replacement) { channel = std::move(replacement); }

    /// Gives the id, which is never 0.
    int Send(const std::string& title, const std::string& text, engine::Date fireAt);
    /// An id that is not waiting is let be.
    void Cancel(int id);
    /// Oldest first.
    const std::vector<Notice>& Waiting() const { return waiting; }

    void BeginFrame() override;

private:
    void Store();
    void ShowNext();

    engine::World& world;
    std::unique_ptr<NotificationChannel> channel;
    std::vector<Notice> waiting;
    std::vector<Notice> due;
    engine::Handle<engine::Object> banner;
    bool startChecked = false;
};

/// Schedules through the desktop's service manager: a user timer that calls the desktop's notification service.
class DesktopTimers : public NotificationChannel {
public:
    /// `profileTag` keeps the timers of two profiles apart.
    DesktopTimers(const engine::Clock& clock, std::string profileTag)
        : clock(clock), profileTag(std::move(profileTag)) {}
    ~DesktopTimers() override;

    void Schedule(int id, const std::string& title, const std::string& text, engine::Date fireAt) override;
    void Cancel(int id) override;
    void Poll() override;

    /// The arguments of each program run: for tests, which do not run them.
    static std::vector<std::string> ScheduleCommand(const std::string& unit, const std::string& title,
                                                    const std::string& text, int secondsFromNow);
    static std::vector<std::string> CancelCommand(const std::string& unit);

private:
    std::string Unit(int id) const;
    void Start(std::vector<std::string> command);

    const engine::Clock& clock;
    std::string profileTag;
    /// In the order started; each waits for the one before.
    std::vector<std::shared_future<int>> running;
};

}  // namespace game
