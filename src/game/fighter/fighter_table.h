#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/fighter/fighter_stats.h"

namespace engine {
class World;
}

namespace game {

/// The world's stock fighters as read from content. Other features go through fighter_templates.h.
struct FighterTable {
    struct Row {
        std::shared_ptr<FighterStats> fighter;
        /// "file:line".
        std::string place;
    };

    explicit FighterTable(engine::World& world);
    std::shared_ptr<FighterStats> Find(std::string_view name) const;

    std::map<std::string, Row, std::less<>> rows;
    std::vector<const FighterStats*> inNameOrder;
};

}  // namespace game
