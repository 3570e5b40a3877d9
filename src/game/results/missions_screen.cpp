/*
 * Shows the missions as a list of rows with a gauge of how many are done. When the screen starts,
 * it turns the mission table and the saved progress into `MissionLine` values, from which the
 * repeater fills its rows and the gauge gets its percentage.
 */
#include "game/results/missions_screen.h"

#include "engine/core/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/repeater.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/results/missions.h"

namespace game {
namespace {

/// By a mission's `colour`, from 1.
constexpr std::array kIconColors{Color::Bytes(255, 255, 255), Color::Bytes(255, 243, 83), Color::Bytes(83, 205, 255),
                                 Color::Bytes(186, 110, 234), Color::Bytes(234, 195, 110)};

/// The text's parent is the chip that holds it, which a reward of nothing does without.
void ShowReward(Text& text, int amount) {
    text.SetText(std::to_string(amount));
    text.Owner().Parent()->SetActive(amount > 0);
}

}  // namespace

RC_COMPONENT(achievment_select) {
    RC_FIELDS(ui_archievment_icon, ui_archievment_name, ui_archievment_desc, ui_archievment_counts,
              ui_archievment_unlock, doneMark, GoldText, BoostText, AbilityText);
}

RC_COMPONENT(calcprozent) {
    RC_FIELDS(x, y);
    RC_OPERATIONS(_refresh);
}

RC_COMPONENT(achievmentsystem_base) {
    RC_FIELDS(missionList, ScrollbarGO, gauge);
    RC_OPERATIONS(ScrollBarRefresh);
}

void achievment_select::Fill(const MissionLine& line) {
    const MissionPrefab& mission = *line.mission;
    ui_archievment_icon->SetIcon(mission.icon);
    // Colours count from 1 and the array from 0, so colour 3 takes entry 2. A number outside the
    // array leaves the icon's colour as it is.
    if (mission.colour >= 1 && mission.colour <= std::ssize(kIconColors))
        ui_archievment_icon->color = kIconColors[mission.colour - 1];
    ui_archievment_name->SetText(mission.MissionName);
    ui_archievment_desc->SetText(mission.MissionText);
    // A finished streak of 3 reads "3 / 3", because `Count` gives the goal in place of the stored
    // mark.
    ui_archievment_counts->SetText(fmt::format("{} / {}", line.count, MissionLog::Goal(mission)));
    ui_archievment_unlock->SetActive(!line.done);
    doneMark->SetActive(line.done);
    ShowReward(*GoldText, mission.RewardGold);
    ShowReward(*BoostText, mission.RewardBoost);
    ShowReward(*AbilityText, mission.RewardAbiilityPoints);
}

// Takes 0 to 100, while the fill is a fraction: 66.7 shows as "67 %" and fills 0.667 of the image.
void calcprozent::_refresh(float procent) {
    y->SetText(fmt::format("{} %", RoundToInt(procent)));
    x->fill = procent / 100.0f;
}

void achievmentsystem_base::OnStart() {
    const MissionLog log(Stores());
    // Starting the screen also brings the saved done counts up to date, which `Credit` compares
    // with the number of missions.
    log.StoreDoneCounts(AllMissions(GetWorld()));

    List<MissionLine> lines;
    for (const MissionPrefab& mission : AllMissions(GetWorld()))
        if (mission.category != Catetegory::Special)
            lines.push_back({.mission = &mission, .count = log.Count(mission), .done = log.IsDone(mission)});
    missionList->Fill<achievment_select>(lines);
    const auto done = std::ranges::count_if(lines, &MissionLine::done);
    // The `max` avoids dividing by zero when no mission is listed. With 3 of 12 done the gauge
    // gets 25.
    gauge->_refresh(100.0f * static_cast<float>(done) / static_cast<float>(std::max(lines.Count(), 1)));
}

void achievmentsystem_base::ScrollBarRefresh() {
    ScrollbarGO->ScrollToStart();
}

}  // namespace game
