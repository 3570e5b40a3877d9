/*
 * Loads the week's rivals events from YAML and hands one of their bouts to the fight scene through
 * storage. `RivalsTable` decodes the rows in its constructor, and `RivalsEvents` gives out a
 * reference to them. `CurrentRivals` picks one event by the stored index, and `HandOverRivalsBout`
 * writes the chosen bout's fighters, multipliers, venue and mode under their keys. The content
 * rule at the end checks the counts and names that the other functions rely on.
 */
#include "game/events/rivals_events.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/content_check.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/bout_keys.h"
#include "game/events/event_records.h"
#include "game/events/rivals_records.h"
#include "game/fighter/fighter_templates.h"

namespace game {

RC_RECORD(RivalsBout) {
    RC_FIELDS(gameMode, player1, player2, difficulty, player1Mult, player2Mult, locationParagon, locationBrawling);
}

RC_RECORD(RivalsScript) {
    RC_FIELDS(name, eventName, eventLogo, eventFrontBG, bouts);
}

namespace {

constexpr const char* kFile = "events/rivals.yaml";

// A pointer into `events`, such as the one `RivalsSystem` keeps, stays good only while this vector
// is left as it was built.
struct RivalsTable {
    explicit RivalsTable(engine::World& world)
        : events(engine::Decode<std::vector<RivalsScript>>(world.Service<engine::Resources>().Yaml(kFile)["events"],
                                                           {world})) {}

    std::vector<RivalsScript> events;
};

}  // namespace

const std::vector<RivalsScript>& RivalsEvents(engine::Resources& resources) {
    return resources.GetWorld().Service<RivalsTable>().events;
}

// With seven events, a stored index of 6 picks the last, while 7 or -1 falls back to the first.
// The fallback needs at least one row.
const RivalsScript& CurrentRivals(engine::Resources& resources, engine::Storage& stores) {
    const std::vector<RivalsScript>& events = RivalsEvents(resources);
    const int index = kCurrentCustomEventId(stores).Get();
    return index >= 0 && index < std::ssize(events) ? events[index] : events.front();
}

// `bout` indexes the event's list directly, so callers pass 0 to 2; `RivalsSystem::StartRivals`
// tests the range first.
void HandOverRivalsBout(engine::Storage& stores, const RivalsScript& event, int bout) {
    const RivalsBout& designed = event.bouts[bout];
    kPlayer1(stores).Set(designed.player1);
    kPlayer2(stores).Set(designed.player2);
    kRivalsDifficulty(stores).Set(designed.difficulty);
    kRivalsPlayer1Multiplier(stores).Set(designed.player1Mult);
    kRivalsPlayer2Multiplier(stores).Set(designed.player2Mult);
    kRivalsBout(stores).Set(bout);
    kMap(stores).Set(designed.Venue());
    engine::LogDebug("Location is {}", designed.Venue());
    SetGameMode(stores, designed.Mode());
    kCustomEvent(stores).Set(1);
}

RC_CONTENT_RULE(RivalsEventsCanBeFought, End) {
    auto& resources = check.world.Service<engine::Resources>();
    // An unmet demand adds a line and the checks go on, so one run can report several problems.
    const auto demand = [&](bool met, std::string_view who, std::string_view what) {
        if (!met) check.problems.push_back(fmt::format("{}: {} {}", kFile, who, what));
    };
    const std::vector<RivalsScript>& events = RivalsEvents(resources);
    demand(events.size() >= 7, "the week", "needs an event for each of its seven days");
    std::set<std::string> names;
    for (const RivalsScript& event : events) {
        // `insert` gives false for a name already in the set, so of two events sharing a name the
        // later one is reported.
        demand(names.insert(event.name).second, event.name, "shares its name with another event");
        demand(std::ssize(event.bouts) == kRivalsBouts, event.name, "needs three bouts");
        for (const RivalsBout& bout : event.bouts) {
            demand(bout.Mode() == GameMode::QuickFight || bout.Mode() == GameMode::QuickBrawl, event.name,
                   "has a bout of no quick kind: " + bout.gameMode);
            for (const std::string& fighter : {bout.player1, bout.player2})
                demand(FindFighterTemplate(resources, fighter), event.name, "lists the unknown fighter " + fighter);
            demand(bout.player1Mult > 0 && bout.player2Mult > 0, event.name, "has a multiplier that is not positive");
        }
    }
}

}  // namespace game
