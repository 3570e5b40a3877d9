#pragma once

#include <optional>
#include <string>

#include "engine/storage/storage.h"
#include "game/core/game_mode.h"

/// The career's gates: after every tenth win an event of the career's list stands before the next bout.
namespace game {

/// The event of the gate at `stage` (10, 20, ... 200) is entry `stage` / 10 - 1 of the career's list.
constexpr int GateIndex(int stage) {
    return stage / 10 - 1;
}

struct EventSceneLoad {
    std::string name;
    /// Without the loading screen.
    bool instant = false;
};

/// The scene that runs a career event of that kind: a ladder's tree, a bracket's through the coach's explainer the
/// first time. None while the kind has no scene yet, so that nothing offers it.
std::optional<EventSceneLoad> EventScene(engine::Storage& stores, GameMode kind);

/// Writes the keys that tell the event's scenes which event runs, and the mode of its bouts where the kind has one.
void HandOverEvent(engine::Storage& stores, const std::string& eventName, int eventID, GameMode kind);

}  // namespace game
