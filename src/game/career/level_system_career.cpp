#include "engine/core/declare.h"
#include "game/career/career_records.h"
#include "game/career/career_stage_swiping.h"

namespace game {

/// The road map's way back to the stage that the career has reached. Experience levels lock no stage.
class LevelSystemCareer : public GameComponent {
public:
    Handle<CareerStageSwiping> CSS;

    void ReturnToLastAvailableStage() { CSS->CurrentStageCounter = CareerFile(Stores()).ReadStage(); }
};

RC_COMPONENT(LevelSystemCareer) {
    RC_FIELDS(CSS);
    RC_OPERATIONS(ReturnToLastAvailableStage);
}

}  // namespace game
