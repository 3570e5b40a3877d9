/*
 * Reads the career and weekly events from one YAML file into two lists, looks them up by name or
 * index, and checks their content. Both lists live in `EventTables`, which is reached as a world
 * service. The lookups hand out pointers and references into them, so those stay valid only while
 * the vectors do; `Load` alone returns a copy. `FieldFault` holds the rule for the number of
 * fighters, and `EventsCanBeFought` applies it along with the other checks.
 */
#include "game/leagues/cup_groups.h"

#include "engine/core/content_check.h"
#include "engine/core/declare.h"
#include "engine/core/world.h"
#include "game/career/road_map_rules.h"
#include "game/core/mode_table.h"
#include "game/fighter/fighter_templates.h"

namespace game {

RC_RECORD(CupGroups) {
    RC_FIELDS(Name, EventName, brawling, contestantCount, background, logo, logoPlayOff, fighters, groupLocations,
              playOffsLocations);
}

namespace {

struct EventTables {
    explicit EventTables(engine::World& world) {
        const engine::Node file = world.Service<engine::Resources>().Yaml("events/events.yaml");
        career = engine::Decode<std::vector<CupGroups>>(file["career"], {world});
        custom = engine::Decode<std::vector<CupGroups>>(file["custom"], {world});
    }

    std::vector<CupGroups> career;
    std::vector<CupGroups> custom;
};

}  // namespace

std::shared_ptr<CupGroups> CupGroups::Load(engine::Resources& resources, std::string_view name) {
    constexpr std::string_view kFolder = "CupPrefabs/";
    // A name without the prefix finds nothing, even if such an event exists: `CupPrefabs/X` looks
    // up `X`, while plain `X` gives null.
    const CupGroups* event = name.starts_with(kFolder) ? FindEvent(resources, name.substr(kFolder.size())) : nullptr;
    return event ? std::make_shared<CupGroups>(*event) : nullptr;
}

const std::vector<CupGroups>& CareerEvents(engine::Resources& resources) {
    return resources.GetWorld().Service<EventTables>().career;
}

const std::vector<CupGroups>& CustomEvents(engine::Resources& resources) {
    return resources.GetWorld().Service<EventTables>().custom;
}

const CupGroups* FindEvent(engine::Resources& resources, std::string_view name) {
    // The career list is searched first, so a name that stands in both lists finds the career
    // event.
    for (const auto* events : {&CareerEvents(resources), &CustomEvents(resources)})
        for (const CupGroups& event : *events)
            if (event.Name == name) return &event;
    return nullptr;
}

const CupGroups* EventAt(const std::vector<CupGroups>& events, int index) {
    return index >= 0 && index < std::ssize(events) ? &events[index] : nullptr;
}

std::vector<EventInfo> CalculateEventMultipliers(std::span<const CupGroups> events,
                                                 std::span<const float> careerStageStrength) {
    std::vector<EventInfo> calculated;
    // An event takes the strength of the last stage on its page. With ten bouts to a page the
    // indices are 9, 19 and 29, so 25 strengths yield two entries and the third event ends the
    // loop.
    int stage = kBoutsPerPage - 1;
    for (const CupGroups& event : events) {
        if (stage >= std::ssize(careerStageStrength)) break;
        calculated.push_back({&event, careerStageStrength[stage], stage});
        stage += kBoutsPerPage;
    }
    return calculated;
}

// A cup of 16 must list exactly 15 fighters, because the cup screen draws one group for each
// contestant and adds the player at the end of the list. The other kinds may list more fighters
// than they seat.
std::optional<std::string> FieldFault(const CupGroups& event) {
    const auto count = std::ssize(event.fighters);
    // The player joins a cup's draw last, so its list leaves exactly one place free.
    if (ParseGameMode(event.EventName) == GameMode::Cup) {
        if (count == event.contestantCount - 1) return std::nullopt;
        return fmt::format("needs exactly {} fighters besides the player", event.contestantCount - 1);
    }
    if (count >= event.contestantCount) return std::nullopt;
    return "has too few fighters";
}

RC_CONTENT_RULE(EventsCanBeFought, End) {
    auto& resources = check.world.Service<engine::Resources>();
    // Collects each unmet demand and goes on, so one run reports the problems of all the events
    // together.
    const auto demand = [&](bool met, std::string_view who, std::string_view what) {
        if (!met) check.problems.push_back(fmt::format("events/events.yaml: {} {}", who, what));
    };
    demand(CareerEvents(resources).size() == kCareerPages, "the career", "needs one event for each page");
    for (const auto* events : {&CareerEvents(resources), &CustomEvents(resources)}) {
        for (const CupGroups& event : *events) {
            // The weekly events run the ladders and brackets that open from the events screen.
            const GameMode kind = ParseGameMode(event.EventName);
            // A kind that only the events screen runs is accepted in the custom list and reported
            // in the career list.
            const bool weekly = events == &CustomEvents(resources) && TraitsOf(kind).hub == Hub::Events;
            demand(IsCareerEvent(kind) || weekly, event.Name, "is of no known kind");
            demand(!event.groupLocations.empty() && !event.playOffsLocations.empty(), event.Name, "needs venues");
            const std::optional<std::string> field = FieldFault(event);
            demand(!field, event.Name, field.value_or(""));
            for (const std::string& fighter : event.fighters)
                demand(FindFighterTemplate(resources, fighter), event.Name, "lists the unknown fighter " + fighter);
        }
    }
}

}  // namespace game
