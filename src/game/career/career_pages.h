#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/list.h"
#include "game/fighter/fighter_stats.h"

namespace game {

/// One page of the road map: a place and its ten opponents. The pages are the rows of content/career/road_map.yaml.
struct CareerStage {
    std::string Name;
    /// Names of pictures: the place's flag, the event at the end of the page, and the venue.
    std::string flag;
    std::string stageEvent = "Career/Trophy";
    std::string backgroundOverlay;
    /// The name of a sound.
    std::string music;
    /// In slot order.
    engine::List<engine::Asset<FighterStats>> fighters;
};

const engine::List<CareerStage>& CareerPages(engine::Resources& resources);

}  // namespace game
