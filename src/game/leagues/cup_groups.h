#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game_mode.h"

namespace engine {
class Resources;
}

namespace game {

/// One competition: a cup, a league, a ladder or a bracket. The templates are the rows of content/events/events.yaml.
struct CupGroups {
    std::string Name;
    /// Its kind, which is also the game mode of its bouts.
    std::string EventName;
    bool brawling = false;
    /// Of a cup: 12 or 16.
    int contestantCount = 16;
    /// Texture names.
    std::string background;
    std::string logo;
    std::string logoPlayOff;
    /// Fighter template names.
    std::vector<std::string> fighters;
    /// Venue names.
    std::vector<std::string> groupLocations;
    std::vector<std::string> playOffsLocations;

    RuleSet Rules() const { return brawling ? RuleSet::Street : RuleSet::Ring; }

    /// The template "CupPrefabs/NAME"; null if there is none.
    static std::shared_ptr<CupGroups> Load(engine::Resources& resources, std::string_view name);
};

/// Entry k is the event that stands before career stage 10 × (k + 1).
const std::vector<CupGroups>& CareerEvents(engine::Resources& resources);
/// The weekly events, which "Current_CustomEventID" counts.
const std::vector<CupGroups>& CustomEvents(engine::Resources& resources);

/// Null when there is no such event.
const CupGroups* FindEvent(engine::Resources& resources, std::string_view name);
const CupGroups* EventAt(const std::vector<CupGroups>& events, int index);

/// What is wrong with the size of an event's field, if anything.
std::optional<std::string> FieldFault(const CupGroups& event);

/// What a career event takes from the career: the strength of the last stage before it.
struct EventInfo {
    const CupGroups* _event = nullptr;
    float _multiplier = 1.0f;
    int careerStage = 0;
};

/// One entry for each event whose stage `careerStageStrength` reaches.
std::vector<EventInfo> CalculateEventMultipliers(std::span<const CupGroups> events,
                                                 std::span<const float> careerStageStrength);

}  // namespace game
