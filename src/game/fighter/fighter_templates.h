#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stats.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

/// The stock fighters: the rows of the tables in content/fighters/. They are read once and live as long as the world.
namespace game {

/// Null when there is no template of that name.
const FighterStats* FindFighterTemplate(engine::Resources& resources, std::string_view name);
/// The same, but a missing template is a step error.
const FighterStats& FighterTemplate(engine::Resources& resources, std::string_view name);
/// In the byte order of their names.
const std::vector<const FighterStats*>& AllFighterTemplates(engine::Resources& resources);

/// Reads `file` over `fighter`, a copy of its template. A body model that the game does not have, as a damaged save
/// may name, gives way to the template's, as a missing field does.
void ReadFighterFile(engine::World& world, const FighterFile& file, FighterStats& fighter,
                     const FighterReadOptions& options = {});
/// A copy of the template with the fighter's save file read into it and the derived fields brought up to date.
/// A missing template is a step error; with a missing file the copy keeps the template's values.
FighterStats LoadOwnFighter(engine::World& world, std::string_view name, const FighterReadOptions& options = {});
/// The player's own fighter of that name if the roster has one, else a copy of the template.
FighterStats LoadFighter(engine::World& world, std::string_view name);

}  // namespace game
