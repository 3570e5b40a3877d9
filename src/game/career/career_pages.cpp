/*
 * Decodes the road map's pages from one YAML file into a table that the world holds as a service,
 * so every caller of CareerPages reads the same list. The content rule checks that same decoded
 * list, and so judges what the game will use.
 */
#include "game/career/career_pages.h"

#include "engine/core/content_check.h"
#include "engine/core/declare.h"
#include "engine/render/texture.h"
#include "game/career/road_map_rules.h"

namespace game {

using namespace engine;

RC_RECORD(CareerStage) {
    RC_FIELDS(Name, flag, stageEvent, backgroundOverlay, music, fighters);
}

namespace {

constexpr std::string_view kPagesFile = "career/road_map.yaml";

// Decodes in its constructor, so the list is complete before anyone can get a reference to it.
struct PageTable {
    explicit PageTable(World& world)
        : pages(Decode<List<CareerStage>>(world.Service<Resources>().Yaml(kPagesFile), {world})) {}

    List<CareerStage> pages;
};

}  // namespace

// Returns a reference into the world's table, so callers must not keep it longer than that world.
const List<CareerStage>& CareerPages(Resources& resources) {
    return resources.GetWorld().Service<PageTable>().pages;
}

// Collects every fault instead of stopping at the first: a page with nine opponents and a missing
// flag gives two reports.
RC_CONTENT_RULE(EveryPageHasItsPicturesAndTenOpponents, End) {
    Resources& resources = check.world.Service<Resources>();
    const auto report = [&](const std::string& fault) {
        check.problems.push_back(fmt::format("{}: {}", kPagesFile, fault));
    };
    if (CareerPages(resources).Count() != kCareerPages) report(fmt::format("there must be {} pages", kCareerPages));
    for (const CareerStage& page : CareerPages(resources)) {
        // Stages are counted by laying the pages end to end, so a page with more or fewer
        // opponents would shift every page after it.
        if (page.fighters.Count() != kBoutsPerPage) report(page.Name + " needs ten opponents");
        for (const std::string& picture : {page.flag, page.stageEvent, page.backgroundOverlay})
            if (!resources.Load<Texture>(picture)) report(fmt::format("{} has no picture \"{}\"", page.Name, picture));
    }
}

}  // namespace game
