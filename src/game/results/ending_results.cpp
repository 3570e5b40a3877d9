/*
 * Settles a decided bout and stages what the settlement has earned. Settle gathers the facts,
 * passes them to SettleBout with the stores, keeps the receipt and publishes it; ShowResult later
 * reads that receipt for the celebration and the belts. Facts reads fields that EndBout fills, so
 * the verdict has to come first.
 */
#include "engine/core/resources.h"
#include "game/combat/boxer.h"
#include "game/combat/input_script.h"
#include "game/core/notices.h"
#include "game/fight/round_points.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/results/ending.h"
#include "game/results/missions.h"
#include "game/results/win_board.h"

namespace game {
namespace {

BoutFacts::Side SideOf(const FighterStats& fighter, float strength, const Boxer& boxer) {
    return {fighter.Name, strength, boxer.attacks.TotalPunches, boxer.attacks.TotalPunchesStarted};
}

}  // namespace

const Receipt& Ending::Settle() {
    if (receipt) return *receipt;
    // The online division moves first, so that the result's post carries the step that it reached.
    if (Driver().gameMode == GameMode::Multiplayer) StepOnlineDivision();
    const BoutFacts facts = Facts();
    receipt = SettleBout(Stores(), {Service<Resources>(), AllMissions(GetWorld())}, facts);
    Driver().resultSettled = true;
    // The receipt is kept before the notice goes out, so a listener that asks for it gets this
    // same one.
    Notices<BoutSettled>::Of(GetWorld()).Publish({facts, *receipt});
    return *receipt;
}

// A TKO counts as a knock-out here, and decision stays empty unless the bout went to points.
// Markers won and lost are counted from player 1's side, whoever won.
BoutFacts Ending::Facts() const {
    const SpawnScript& spawn = *bout->spawnScript;
    BoutFacts facts{
        .mode = CurrentGameMode(Stores()),
        .player1Won = Player1WinsBool,
        .knockOut = KO_Bool || TKO_Bool,
        .submission = WinnerBySubmission,
        .markersWon = roundCounterP1,
        .markersLost = roundCounterP2,
        .remainingLife = p1RemainingHP,
        .startingLife = p1OriginalHP,
        .rivalsBout = Driver().isRivals,
        .player1 = SideOf(spawn.Script_Prefab_Player1, spawn.TotalStrengthP1, bout->Human()),
        .player2 = SideOf(spawn.Script_Prefab_Player2, spawn.TotalStrengthP2, bout->Computer()),
        .titles = BeltTable(Service<Resources>()),
    };
    if (WinnerByDecissionBool) {
        const WinningByPoints& points = *bout->roundpointScript->totals;
        facts.decision = BoutFacts::Decision{points.Player1Points2, points.Player2Points2};
    }
    return facts;
}

void Ending::TellResultShown() {
    if (!std::exchange(resultTold, true)) Notices<ResultShown>::Of(GetWorld()).Publish({});
}

// Runs after the fighters have taken their closing places, since a celebration moves them again.
// The recorded celebration comes after the career one, so its placing of the winner is the one
// that stands.
void Ending::ShowResult() {
    using Celebration = RecordedResult::Celebration;
    const Receipt& settled = Settle();
    TellResultShown();
    if (settled.careerMilestone) {
        StartBigCelebration_Career();
        BigCelebration_130->Show();
    }
    if (settled.recorded.celebration != Celebration::None) {
        StartBigCelebration();
        Winner().PlaceAt(*BigCelebrationPosition);
    }
    if (settled.recorded.celebration == Celebration::Run) {
        TakeFinalShot("FinalEndCam");
        Loser().object.Show();
        Loser().PlaceAt(*WinnerPlaceEndGO);
    }
    ShowBelts(settled);
}

}  // namespace game
