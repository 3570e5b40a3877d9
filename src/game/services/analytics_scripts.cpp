// The components that report the start, the scenes entered and the grouping of a run.

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/core/game_component.h"
#include "game/services/analytics.h"

namespace game {

/// Reports that the game was opened, a moment after its scene starts.
class AnalyticsScript : public GameComponent {
public:
    Routine LoadAnalytics(float waitTime) {
        co_await Seconds(waitTime);
        Service<Analytics>().Log("app_open");
    }

private:
    static constexpr float kWaitSeconds = 3.0f;

    // Made now, so that it hears of every bout of the run.
    void OnWake() override { Service<Analytics>(); }
    void OnStart() override { Run(LoadAnalytics(kWaitSeconds), EndsWhen::Destroyed); }
};

RC_COMPONENT(AnalyticsScript) {}

/// Kept across scene loads: reports each scene as it is entered.
class EventSceneLogger : public GameComponent {
public:
    std::string sceneName;

    void SendEvent(std::string name) {
        sceneName = name;
        Service<Analytics>().Log("scene_loaded", {{"scene_entered", name}});
        LogDebug("{}", name);
    }

private:
    void OnWake() override { Owner().Keep(); }
    void OnSceneLoaded() override { SendEvent(GetWorld().SceneName()); }
};

RC_COMPONENT(EventSceneLogger) {
    RC_OPERATIONS(SendEvent);
}

/// Reports the group that this run of the game joins.
class NotificationScript : public GameComponent {
private:
    void OnStart() override { Service<Analytics>().Log("join_group", {{"group_id", "sceneLoad"}}); }
};

RC_COMPONENT(NotificationScript) {}

}  // namespace game
