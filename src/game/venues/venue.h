#pragma once

#include <optional>
#include <string>

#include "engine/core/list.h"
#include "engine/core/math.h"

namespace engine {
class Resources;
}

namespace game {

/// Which name table a venue stands in. Events may use the ring and the street venues.
enum class VenueKind { Ring, Street, Unlisted };
enum class VenueSize { Small, Medium, Big };

/// One of the ways a venue may be dressed.
struct VenueLook {
    /// For the venue's screens.
    std::string texture;
    /// Tints the fog, and the floor lights if there are any.
    std::optional<engine::Color> color;
};

/// A row of content/venues/venues.yaml. Its picture for the pickers is the texture "Venues/" + name.
struct Venue {
    /// As stored under "Map".
    std::string name;
    /// As shown to the player, in English.
    std::string title;
    /// The template under "Arenas/".
    std::string set;
    int index = 0;
    VenueKind kind = VenueKind::Street;
    VenueSize size = VenueSize::Medium;

    /// What is left out stays as the scene has it.
    std::optional<bool> fog;
    std::optional<engine::Color> fogColor;
    std::optional<float> fogEnd;

    /// Textures to draw the ring's canvas from; none when it has its own.
    engine::List<std::string> canvases;
    /// The material that shows one of `looks`.
    std::string screens;
    engine::List<VenueLook> looks;
    /// Materials that each show an advertisement.
    engine::List<std::string> boards;
    /// The size of the crowd that is heard, if one is.
    std::optional<VenueSize> ambience;
};

const engine::List<Venue>& Venues(engine::Resources& resources);
/// Null when there is none of exactly that name.
const Venue* FindVenue(engine::Resources& resources, std::string_view name);
engine::List<std::string> VenueNames(engine::Resources& resources, VenueKind kind);

}  // namespace game
