/*
 * Keeps the score card and settles a bout on points. CalcRoundText3() adds a round to the totals
 * held by WinningByPoints and writes it on the card. WinPoints() scores the final round that way,
 * freezes both fighters, and leaves DelayLogo() to pause, compare the totals and hand over to the
 * ending.
 */
#include "game/fight/round_points.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/combat/ai_combat.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/input_script.h"
#include "game/combat/tackle.h"
#include "game/fight/round_rules.h"
#include "game/fight/start_script.h"
#include "game/presentation/logo_wipe.h"
#include "game/results/ending.h"
#include "game/sound/sounds.h"

namespace game {
namespace {

constexpr float kSecondsToTheLogo = 2.5f;
constexpr float kSecondsToTheDecision = 0.5f;

}  // namespace

RC_COMPONENT(WinningByPoints) {
    RC_FIELDS(bout, Player1Points2, Player2Points2);
    RC_OPERATIONS(WinPoints);
}

void WinningByPoints::WinPoints() {
    StartScript& driver = *bout->StartScriptS;
    // Must come before the decision, which compares totals that include this round. Equal hits
    // give the round to player 1.
    bout->roundpointScript->CalcRoundText3(bout->Human().attacks.RoundHits >= bout->Computer().attacks.RoundHits);
    bout->cornerMinigameS->ResetMiniBarAll();
    if (bout->AI_CombatScript->GroundBool2) bout->Human().ground.DeactivateGround();

    driver.BetweenTheRoundBool = true;
    driver.SetControlsLive(false);
    driver.DisableInputScript();
    bout->CancelAttacks();
    for (Boxer& boxer : bout->Both()) boxer.anim.SetBool(rig::kStopFight, true);
    driver.sounds->BoxingBell2();
    Run(DelayLogo());
}

// The logo sound comes 2.5 seconds after the bell, and the wipe and the ending half a second
// later.
Routine WinningByPoints::DelayLogo() {
    StartScript& driver = *bout->StartScriptS;
    co_await Seconds(kSecondsToTheLogo);
    driver.sounds->BoxLogoSoundPlay();
    co_await Seconds(kSecondsToTheDecision);
    driver.logoWipe->Play();
    driver.DisableAnimations();
    driver.sounds->WinSoundFunc();

    Ending& ending = *bout->EndingS;
    ending.Player1WinsBool = Player1Points2 >= Player2Points2;
    ending.WinnerByDecissionBool = true;
    // A decision has no finishing blow, so no attack is passed on.
    ending.StartEndScene(kNoAttack);
}

RC_COMPONENT(RoundPoints) {
    RC_FIELDS(RoundsTextPlayer1, RoundsTextPlayer2, ScoreBoardGO, totals, RoundCounter);
    RC_FIELDS(ExtraMinuesPlayer1, ExtraMinuesPlayer2);
    RC_OPERATIONS(CalcRoundText3);
}

void RoundPoints::CalcRoundText3(bool Player1WinTheRoundBool) {
    // The exchanges reset both counts, so each knock-down costs points once. If player 1 wins the
    // round after going down once and player 2 went down twice, it is scored 9 to 7.
    const RoundScore score =
        ScoreRound(Player1WinTheRoundBool, std::exchange(ExtraMinuesPlayer1, 0), std::exchange(ExtraMinuesPlayer2, 0));
    totals->Player1Points2 += score.player1;
    totals->Player2Points2 += score.player2;

    // Stops at 5, which keeps the index below within five slots. A further call would rewrite the
    // last slot, while the totals would still grow.
    RoundCounter = std::min(RoundCounter + 1, kRoundsPerBout);
    RoundsTextPlayer1[RoundCounter - 1]->SetText(std::to_string(score.player1));
    RoundsTextPlayer2[RoundCounter - 1]->SetText(std::to_string(score.player2));
    ScoreBoardGO->Show();
}

}  // namespace game
