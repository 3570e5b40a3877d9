/*
 * Reads the venue table from the content and answers lookups in it. The rows live in a service of
 * the world, and the lookups hand out references and pointers into them rather than copies. A
 * content rule walks the same rows and checks that the assets they name can be found.
 */
#include "game/venues/venue.h"

#include "engine/core/content_check.h"
#include "engine/core/declare.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace game {

using namespace engine;

RC_ENUM(VenueKind, Ring, Street, Unlisted);
RC_ENUM(VenueSize, Small, Medium, Big);

RC_RECORD(VenueLook) {
    RC_FIELDS(texture, color);
}

RC_RECORD(Venue) {
    RC_FIELDS(name, title, set, index, kind, size, fog, fogColor, fogEnd, canvases, screens, looks, boards, ambience);
}

namespace {

struct VenueTable {
    explicit VenueTable(World& world)
        : rows(Decode<List<Venue>>(world.Service<Resources>().Yaml("venues/venues.yaml"), {world})) {}

    List<Venue> rows;
};

}  // namespace

const List<Venue>& Venues(Resources& resources) {
    return resources.GetWorld().Service<VenueTable>().rows;
}

const Venue* FindVenue(Resources& resources, std::string_view name) {
    // The first row wins if two share a name. The pointer returned belongs to the table, so
    // callers must not delete it or keep it longer than the world.
    const auto found = std::ranges::find(Venues(resources), name, &Venue::name);
    return found == Venues(resources).end() ? nullptr : &*found;
}

List<std::string> VenueNames(Resources& resources, VenueKind kind) {
    // In the order of the table, and empty when no venue is of that kind.
    List<std::string> names;
    for (const Venue& venue : Venues(resources))
        if (venue.kind == kind) names.push_back(venue.name);
    return names;
}

RC_CONTENT_RULE(EveryVenueIsComplete, End) {
    Resources& resources = check.world.Service<Resources>();
    for (const Venue& venue : Venues(resources)) {
        // Notes a problem and goes on, so one run lists all that is missing under these checks.
        // Empty lists of canvases, looks or boards pass, since their loops have nothing to ask
        // for.
        const auto require = [&](bool found, const std::string& what) {
            if (!found) check.problems.push_back(fmt::format("venues/venues.yaml: {} lacks \"{}\"", venue.name, what));
        };
        require(static_cast<bool>(check.world.Template("Arenas/" + venue.set)), venue.set);
        for (const std::string& canvas : venue.canvases) require(resources.Load<Texture>(canvas) != nullptr, canvas);
        for (const VenueLook& look : venue.looks)
            require(resources.Load<Texture>(look.texture) != nullptr, look.texture);
        for (const std::string& board : venue.boards) require(resources.Load<Material>(board) != nullptr, board);
    }
}

}  // namespace game
