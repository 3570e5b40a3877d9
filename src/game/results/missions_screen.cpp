#include "game/results/missions_screen.h"

#include "engine/core/declare.h"
#include "engine/ui/image.h"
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
    RC_FIELDS(MissionRow, ScrollbarGO, gauge);
    RC_OPERATIONS(ScrollBarRefresh);
}

void achievment_select::Fill(const MissionPrefab& mission, int count, bool unlock) {
    ui_archievment_icon->SetIcon(mission.icon);
    if (mission.colour >= 1 && mission.colour <= std::ssize(kIconColors))
        ui_archievment_icon->color = kIconColors[mission.colour - 1];
    ui_archievment_name->SetText(mission.MissionName);
    ui_archievment_desc->SetText(mission.MissionText);
    ui_archievment_counts->SetText(fmt::format("{} / {}", count, MissionLog::Goal(mission)));
    ui_archievment_unlock->SetActive(!unlock);
    doneMark->SetActive(unlock);
    ShowReward(*GoldText, mission.RewardGold);
    ShowReward(*BoostText, mission.RewardBoost);
    ShowReward(*AbilityText, mission.RewardAbiilityPoints);
}

void calcprozent::_refresh(float procent) {
    y->SetText(fmt::format("{} %", RoundToInt(procent)));
    x->fill = procent / 100.0f;
}

void achievmentsystem_base::OnStart() {
    const MissionLog log(Stores());
    log.StoreDoneCounts(AllMissions(GetWorld()));

    int listed = 0;
    int done = 0;
    for (const MissionPrefab& mission : AllMissions(GetWorld())) {
        if (mission.category == Catetegory::Special) continue;
        Object& row = GetWorld().Instantiate(MissionRow, MissionRow->Parent());
        row.name = mission.name;
        row.Get<achievment_select>()->Fill(mission, log.Count(mission), log.IsDone(mission));
        row.Show();
        ++listed;
        done += log.IsDone(mission);
    }
    gauge->_refresh(100.0f * done / std::max(listed, 1));
}

void achievmentsystem_base::ScrollBarRefresh() {
    ScrollbarGO->ScrollToStart();
}

}  // namespace game
