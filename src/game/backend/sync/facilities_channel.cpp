/*
 * Carries the buildings of three centres and the training levels between the save files and the
 * Facilities channel. Both directions go through kCentres, which pairs each field of the row with
 * its file, and the levels take the fourth field. A restore only sets tags, so whatever the record
 * omits stays as it is on the device.
 */
#include "game/backend/sync/channel_records.h"
#include "game/economy/facility_records.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

struct Centre {
    std::string_view field;
    std::string_view file;
};

constexpr std::array kCentres{
    Centre{server::kFacilitiesFields[0], kBuffCenterFile},
    Centre{server::kFacilitiesFields[1], kTrainingCenterFile},
    Centre{server::kFacilitiesFields[2], kMedicalCenterFile},
};
constexpr std::string_view kLevelsField = server::kFacilitiesFields[3];

}  // namespace

Json FacilitiesRecord(World& world) {
    SaveFiles& saves = world.Service<Storage>().Saves();
    Json record;
    for (const auto& [field, file] : kCentres) {
        Json& slots = record[field] = Json::object();
        for (const std::string_view tag : kBuildingSlotTags)
            if (const auto building = saves.File(file).Find<std::string>(tag)) slots[tag] = *building;
    }

    Json& levels = record[kLevelsField] = Json::object();
    // Without the file the levels stay {}. Once it exists, each location is sent, with 0 for one
    // that it lacks.
    if (const SaveFile file = saves.File(kTrainingLevelsFile); file.Exists())
        for (const std::string_view location : kTrainingLocationTags) levels[location] = file.Get(location, 0);
    return record;
}

bool RestoreFacilities(World& world, const Json& record) {
    if (std::ranges::none_of(server::kFacilitiesFields, [&](auto field) { return record.contains(field); }))
        return false;

    SaveFiles& saves = world.Service<Storage>().Saves();
    ForEachNamed(Member(record, kLevelsField), [&](const std::string& location, const Json& value) {
        // An unusable value is skipped by itself, and the rest are still written.
        if (const auto level = AsCount(value)) saves.File(kTrainingLevelsFile).Set(location, *level);
    });
    for (const Centre& centre : kCentres) {
        ForEachNamed(Member(record, centre.field), [&](const std::string& tag, const Json& value) {
            if (const auto building = AsText(value)) saves.File(centre.file).Set(tag, *building);
        });
    }
    return true;
}

}  // namespace game
