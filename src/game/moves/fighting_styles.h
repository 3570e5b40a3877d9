#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/moves/moves.h"

namespace game {

/// A fighting style: a stance and the moves that come with it. The templates are the rows of content/moves/styles.yaml.
struct Fighting_Styles {
    /// The stance, as the animator's "IdleFloat".
    int idleStyle = 0;
    std::string FightingStyle;
    std::string StyleDescription;
    int SilverPrice = 0;
    bool AvaibleOnStart = false;
    std::vector<Moves> Standup_List;
    std::vector<Moves> Ground_List;
    /// Animator states.
    std::vector<std::string> Taunts;

    /// The template "Styles/NAME"; null if there is none.
    static std::shared_ptr<Fighting_Styles> Load(engine::Resources& resources, std::string_view name);
};

/// The style of that name, or "STANDARD" if there is none.
const Fighting_Styles& StyleNamed(engine::Resources& resources, std::string_view name);
/// The eight styles, in the order of their numbers.
const std::vector<Fighting_Styles>& AllStyles(engine::Resources& resources);
/// The moves that every fighter may throw under street rules.
const Fighting_Styles& StreetMoveSet(engine::Resources& resources);

}  // namespace game
