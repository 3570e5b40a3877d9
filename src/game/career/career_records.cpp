/*
 * Gives typed access to one fighter's career, keeping the opponents in the fighter's own save file
 * and the event marks and opened box under keys that carry the fighter's name.
 */
#include "game/career/career_records.h"

#include <algorithm>

#include "game/career/road_map_rules.h"

namespace game {
namespace {

constexpr engine::ObscuredKey<bool> kPendingEvent{"Pending_Event_{}"};
constexpr engine::ObscuredKey<EventProgress> kCompletedEvent{"Completed_Event_{}"};
constexpr engine::SaveKey<int> kBoxStage{"{}CareerRewards.txt?tag=CareerBoxStage"};

}  // namespace

// The file name is built from the member because the parameter has already been moved from; this
// needs `fighter` to stay declared before `file`.
CareerFile::CareerFile(engine::Storage& stores, std::string fighter)
    : stores(&stores), fighter(std::move(fighter)), file(stores.Saves(), this->fighter + "Career.txt") {}

int CareerFile::ReadStage() const {
    return std::clamp(Stage().Get(), 0, kCareerBouts);
}

std::optional<int> CareerFile::FindStage() const {
    return Stage().Exists() ? std::optional(ReadStage()) : std::nullopt;
}

engine::Slot<std::string> CareerFile::Opponent(int stage) const {
    return file.At<std::string>("Career_Opponent_Stage" + std::to_string(stage));
}

// Numbering starts at 0, so the first name becomes the opponent of stage 0. A list shorter than an
// earlier one leaves the higher entries as they were.
void CareerFile::WriteOpponents(const std::vector<std::string>& opponents, int maxStages) const {
    for (int stage = 0; const std::string& opponent : opponents) Opponent(stage++).Set(opponent);
    MaxStages().Set(maxStages);
}

engine::Slot<bool> CareerFile::PendingEvent() const {
    return kPendingEvent(*stores, fighter);
}

bool CareerFile::WaitsAtGate() const {
    return PendingEvent().Get() && IsGateStage(ReadStage());
}

engine::Slot<EventProgress> CareerFile::CompletedEvent() const {
    return kCompletedEvent(*stores, fighter);
}

engine::Slot<int> CareerFile::BoxStage() const {
    return kBoxStage(*stores, fighter);
}

void SpendCareerEnergy(engine::Storage& stores) {
    if (kCareerEnergy(stores).Get() > 0) kCareerEnergy(stores).Add(-1);
}

}  // namespace game
