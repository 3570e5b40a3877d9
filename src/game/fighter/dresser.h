#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

struct FighterStats;

/// The names by which the parts of a fighter model are found.
namespace model_part {
inline constexpr std::string_view kBody = "Mesh";
inline constexpr std::string_view kHead = "mixamorig:Head";
inline constexpr std::string_view kHips = "mixamorig:Hips";
inline constexpr std::string_view kShorts = "Shorts";
inline constexpr std::string_view kBelt = "Belt";
inline constexpr std::string_view kChampionBelt = "Belt CHAMPION";
inline constexpr std::string_view kOnlineBelt = "Belt MP";
/// The torn top of a street fighter; the tutorial has none.
inline constexpr std::string_view kRippedShirt = "RippedShirt";
/// The body's shape key for a face swollen by cuts.
inline constexpr std::string_view kSwelling = "Swelling";
}  // namespace model_part

struct DressOptions {
    /// False leaves gloves, shorts and top alone, for a model in a suit.
    bool clothes = true;
    /// In the prison and rumble challenges, player 1 gets that challenge's gloves.
    bool gameModeGear = true;
    /// Draws the record's tattoo on the skin.
    bool tattoo = true;
    /// Hides the hair, beards and shorts that are not worn instead of destroying them, so that the model can be dressed
    /// again.
    bool redressable = false;
    /// In place of the record's hair colour.
    std::optional<engine::Color> hairTint;
};

/// For menus: the fighter's own gear whatever the last game mode was, on a model that can be dressed again.
inline constexpr DressOptions kMenuLook{.gameModeGear = false, .redressable = true};

/// Gives `model` the fighter's skin, eyes, body shape, gear, hair and beard. Only this instance changes. A texture that
/// cannot be found clears its slot, and a step that the model has no part for is skipped.
void ChangeTextures(engine::Object& model, const FighterStats& fighter, const DressOptions& options = {});

/// Whether the game has the body model that a fighter's record names; the empty name is the base body.
bool HasBodyModel(engine::World& world, std::string_view mesh);

/// Makes the fighter's body model a child of `stand`, at its origin, and dresses it. With a `controller` the model's
/// animator runs that state machine.
engine::Object& SpawnFighterModel(engine::Object& stand, const FighterStats& fighter, std::string_view controller = {},
                                  const DressOptions& options = {});

/// Makes the model's animator run the state machine of that name, from its first state.
void SetModelController(engine::Object& model, std::string_view controller);

/// Sets every blend shape of `beard` that follows the body shape `morphName` ("Fat", "Afro", "Butter", "Dunmore" or
/// "Vantry"). Any other name, and a beard without such shapes, changes nothing.
void CheckActiveBeard(engine::Object& beard, std::string_view morphName, float blendValue);

}  // namespace game
