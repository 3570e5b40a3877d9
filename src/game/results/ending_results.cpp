#include "game/combat/boxer.h"
#include "game/fight/start_script.h"
#include "game/results/ending.h"
#include "game/results/result_records.h"
#include "game/results/win_board.h"

namespace game {

void Ending::CheckGameMode() {
    using Celebration = RecordedResult::Celebration;
    isOnlyOnce = true;
    const RecordedResult result = RecordResult(Stores(), CurrentGameMode(Stores()), Player1WinsBool);

    if (result.showsBuffBag) WinboardGO->Get<WinBoard>()->ShowBuffBag();
    if (result.stageReached) CheckCelebration(*result.stageReached);
    if (result.celebration != Celebration::None) {
        StartBigCelebration();
        Winner().PlaceAt(*BigCelebrationPosition);
    }
    if (result.celebration == Celebration::Run) {
        TakeFinalShot("FinalEndCam");
        Loser().object.Show();
        Loser().PlaceAt(*WinnerPlaceEndGO);
    }
    if (result.beltStage) BeltFightResults(*result.beltStage);
}

}  // namespace game
