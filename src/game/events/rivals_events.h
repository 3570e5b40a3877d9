#pragma once

#include <string>
#include <vector>

#include "game/core/game_mode.h"

namespace engine {
class Resources;
class Storage;
}  // namespace engine

namespace game {

/// One designed bout of a rivals event.
struct RivalsBout {
    /// "QuickFight" under ring rules, "QuickBrawl" under street rules.
    std::string gameMode = "QuickFight";
    /// Fighter template names: the player fights as the first.
    std::string player1;
    std::string player2;
    /// "Easy", "Normal", "Hard" or "Insane": how hard the opponent hits.
    std::string difficulty = "Normal";
    /// On the five attributes of each side.
    float player1Mult = 1.0f;
    float player2Mult = 1.0f;
    /// Venue names, for ring rules and for street rules.
    std::string locationParagon = "SmallArena";
    std::string locationBrawling = "Brooklyn";

    GameMode Mode() const { return ParseGameMode(gameMode); }
    const std::string& Venue() const { return Mode() == GameMode::QuickBrawl ? locationBrawling : locationParagon; }
};

/// A day of the week of events: three bouts between given fighters. The rows of content/events/rivals.yaml, in the
/// order of the days.
struct RivalsScript {
    /// The event's own name, which tells apart events that look alike.
    std::string name;
    std::string eventName;
    /// Texture names.
    std::string eventLogo;
    std::string eventFrontBG;
    std::vector<RivalsBout> bouts;
};

const std::vector<RivalsScript>& RivalsEvents(engine::Resources& resources);

/// The event that "Current_CustomEventID" names; the first when it names none.
const RivalsScript& CurrentRivals(engine::Resources& resources, engine::Storage& stores);

/// Writes what the fight scene needs for `bout` of `event`, and marks the bout as a rivals bout.
void HandOverRivalsBout(engine::Storage& stores, const RivalsScript& event, int bout);

}  // namespace game
