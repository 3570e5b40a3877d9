// How the career screen writes a career's list of opponents.

#include "engine/core/resources.h"
#include "game/career/career_pages.h"
#include "game/career/career_records.h"
#include "game/career/career_stage_swiping.h"
#include "game/fighter/fighter_templates.h"

namespace game {

// Lays the pages end to end, so an opponent's place in the list is his stage. With ten to a page,
// slot 3 of page 2, both counted from 0, becomes stage 23.
void CareerStageSwiping::First_Time_Career() {
    if (kCareerFighter(Stores()).Get().empty()) kCareerFighter(Stores()).Set(std::string(kMyLightweight));
    std::vector<std::string> opponents;
    for (const CareerStage& page : Stages())
        for (const Asset<FighterStats>& fighter : page.fighters) opponents.push_back(fighter->Name);

    const CareerFile career(Stores());
    // Both counters are set only where they are absent, so RefreshCareer can write the list again
    // without losing progress.
    career.Stage().SetIfAbsent(0);
    career.RoadMapStage().SetIfAbsent(0);
    career.WriteOpponents(opponents, MaxStages());
}

void CareerStageSwiping::RefreshCareer() {
    First_Time_Career();
    ShowCareer();
}

// Lengthens a saved career and keeps its first oldLength opponents. If one of them no longer has a
// template, it returns before writing, and the saved list stays as it was.
void CareerStageSwiping::ExpandCareer(int oldLength) {
    const CareerFile career(Stores());
    Resources& resources = Service<Resources>();
    std::vector<std::string> opponents;
    for (int stage = 0; stage < oldLength; ++stage) {
        opponents.push_back(career.Opponent(stage).Get());
        if (!FindFighterTemplate(resources, opponents.back())) return;
    }
    // A list of 30 with 50 stages to fill asks for 20 more opponents.
    opponents = ExpandedOpponents(std::move(opponents), MaxStages() - oldLength, AllFighterTemplates(resources),
                                  career.Fighter(), *DummyFighter_LW, *END_Career_Fight_LW);
    // An empty result means there is nothing to write, so the saved list is kept.
    if (!opponents.empty()) career.WriteOpponents(opponents, MaxStages());
}

}  // namespace game
