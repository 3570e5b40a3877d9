/*
 * Writes three counters of the career file on a debug panel once, as it starts, so a counter that
 * changes later is not followed.
 */
#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/core/game_component.h"

namespace game {

/// Shows the career file's counters on a debug panel.
class CheckDebugCareer : public GameComponent {
public:
    Handle<Text> careerStage;
    Handle<Text> roadmapStage;
    Handle<Text> matchslotStage;

private:
    void OnStart() override {
        const CareerFile career(Stores());
        // Without a career file the labels keep the text they already have, rather than showing
        // zeros.
        if (!career.Exists()) return;
        careerStage->SetText(std::to_string(career.Stage().Get()));
        roadmapStage->SetText(std::to_string(career.RoadMapStage().Get()));
        matchslotStage->SetText(std::to_string(career.MatchStage().Get()));
    }
};

RC_COMPONENT(CheckDebugCareer) {
    declare.IsADebugAid();
    RC_FIELDS(careerStage, roadmapStage, matchslotStage);
}

}  // namespace game
