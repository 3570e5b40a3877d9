#include "game/career/event_gate.h"

#include "game/leagues/league_records.h"
#include "game/training/training_records.h"

namespace game {
namespace {

constexpr engine::ObscuredKey<std::string> kCurrentEventKind{"Current_Event"};
constexpr engine::ObscuredKey<int> kEventLeague{"Event_League"};

}  // namespace

std::optional<EventSceneLoad> EventScene(engine::Storage& stores, GameMode kind) {
    switch (kind) {
        case GameMode::LW_Challenge: return EventSceneLoad{"Ch_Tree"};
        case GameMode::LW_Tournament:
            if (kEventsExplained(stores).Exists()) return EventSceneLoad{"Tournament_Tree"};
            return EventSceneLoad{"Coach Hints EVENTS", true};
        // TODO: EventScene, the scenes "Cup" and "League" for the cups and the leagues of the career
        default: return std::nullopt;
    }
}

void HandOverEvent(engine::Storage& stores, const std::string& eventName, int eventID, GameMode kind) {
    if (kind == GameMode::Cup) kCurrentCup(stores).Set(eventName);
    kCurrentEventName(stores).Set(eventName);
    kCurrentEventKind(stores).Set(std::string(NameOf(kind)));
    kCurrentEventId(stores).Set(eventID);
    if (kind == GameMode::CyberLeague || kind == GameMode::StandardLeague) kEventLeague(stores).Set(1);
    if (kind != GameMode::Cup) SetGameMode(stores, kind);
}

}  // namespace game
