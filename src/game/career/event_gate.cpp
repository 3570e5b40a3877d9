/*
 * Maps a kind of career event to its scene and records the chosen event in the store. EventScene
 * only reads the store; HandOverEvent does the writing, so asking for a scene commits to nothing.
 */
#include "game/career/event_gate.h"

#include "game/leagues/league_records.h"
#include "game/training/training_records.h"

namespace game {
namespace {

constexpr engine::ObscuredKey<std::string> kCurrentEventKind{"Current_Event"};

}  // namespace

std::optional<EventSceneLoad> EventScene(engine::Storage& stores, GameMode kind) {
    switch (kind) {
        case GameMode::LW_Challenge: return EventSceneLoad{"Ch_Tree"};
        case GameMode::LW_Tournament:
            if (kEventsExplained(stores).Exists()) return EventSceneLoad{"Tournament_Tree"};
            // This answer repeats until the key exists, as nothing here writes it.
            return EventSceneLoad{"Coach Hints EVENTS", true};
        case GameMode::Cup: return EventSceneLoad{"Cup"};
        case GameMode::CyberLeague:
        case GameMode::StandardLeague: return EventSceneLoad{"League"};
        default: return std::nullopt;
    }
}

void HandOverEvent(engine::Storage& stores, const std::string& eventName, int eventID, GameMode kind) {
    if (kind == GameMode::Cup) kCurrentCup(stores).Set(eventName);
    kCurrentEventName(stores).Set(eventName);
    kCurrentEventKind(stores).Set(std::string(NameOf(kind)));
    kCurrentEventId(stores).Set(eventID);
    if (kind == GameMode::CyberLeague || kind == GameMode::StandardLeague) kLeagueFromCareer(stores).Set(1);
    // A Cup leaves the stored game mode as it was; its name goes under kCurrentCup as well.
    if (kind != GameMode::Cup) SetGameMode(stores, kind);
}

}  // namespace game
