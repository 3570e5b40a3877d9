/*
 * Moves a run, cup or play-off on after a bout, and closes it when its last bout is won.
 * `AdvanceRun` picks the branch by the mode's standing and returns what the board should show and
 * pay. It has to follow `RecordResult`, which needs the stage of a run or league play-off before
 * it moves and which advances the cup's play-offs itself. Completing a competition raises the belt
 * flag or opens the career gate, depending on its kind, and removes or closes its files.
 */
#include "game/results/run_completion.h"

#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/events/run_files.h"
#include "game/leagues/competition_files.h"
#include "game/results/reward_rules.h"

namespace game {
namespace {

using engine::Storage;

// Settles the event that `CloseCareerBout` marks as pending when a gate stage is won.
void OpenCareerGate(Storage& stores) {
    const CareerFile career(stores);
    career.CompletedEvent().Set(EventProgress::Won);
    career.PendingEvent().Set(false);
}

void CompletePlayOffs(Storage& stores, const LeagueFiles& league, bool isEvent, RunProgress& progress) {
    progress.completed = true;
    progress.showsBelt = true;
    progress.panel = isEvent ? BoardItem::leagueFemaleEventPanelWON : BoardItem::playOffsPanel;
    // Assigning replaces the prize that `AdvancePlayOffs` has already set for this stage, so the
    // title is not paid twice.
    progress.prizes = {isEvent ? kEventLeaguePrize : PlayOffGold(kLeaguePlayerStrength(stores).Get(), kPlayOffBouts)};
    if (!isEvent) OpenCareerGate(stores);
    kCareerIsBelt(stores).Set(1);
    league.Delete();
    league.ResetScreenState();
}

RunProgress AdvancePlayOffs(Storage& stores, GameMode mode, bool won) {
    const LeagueFiles league = *LeagueFiles::Of(stores, mode);
    const std::optional<int> before = league.PlayOffStage().Find();
    // A bout fought at another stage than the current one changes nothing. With no stage stored
    // yet, the bout goes through as the first.
    if (before && *before != kSelectedPlayOffStage(stores).Get()) return {};

    // A loss adds 0, so the number stays and is still returned for the prize below.
    const int stage = league.PlayOffStage().Add(won ? 1 : 0);
    RunProgress progress{.showsBuffBag = won};
    // A street league's play-offs pay for a win only.
    if (before && stage > 0 && (won || TraitsOf(mode).seasonRules != RulesFrom::Street))
        progress.prizes = {PlayOffGold(kLeaguePlayerStrength(stores).Get(), stage)};

    const bool isEvent = IsEventLeague(mode);
    if (stage >= kPlayOffBouts) {
        CompletePlayOffs(stores, league, isEvent, progress);
    } else if (!won && isEvent) {
        // The other leagues' play-offs can be fought again; the hired fighter's cannot.
        progress.prizes.push_back(ConsolationGold(stage));
        progress.panel = BoardItem::leagueFemaleEventPanelLOST;
        league.Delete();
    }
    return progress;
}

RunProgress AdvanceCup(Storage& stores, GameMode mode, bool won) {
    const CupFiles cup(stores);
    const bool groups = TraitsOf(mode).standing == Standing::CupGroups;
    // The next bout needs a new opponent only after a win; a loss keeps the present one.
    if (won && (groups || cup.PlayOffStage().Exists())) cup.ForgetOpponent();
    if (groups || cup.PlayOffStage().Get() < kPlayOffBouts) return {};

    cup.Delete();
    OpenCareerGate(stores);
    return {.completed = true, .showsBelt = true, .panel = BoardItem::playOffsPanel};
}

void CompleteRun(Storage& stores, GameMode mode, const RunFiles& run, float strength, RunProgress& progress) {
    progress.completed = true;
    progress.tablePrize = RunPrize(mode, strength);
    // The bank is read before it is deleted, and it already holds the Gold of this last bout.
    if (const auto bank = run.Bank()) {
        progress.bank = bank->Get();
        bank->Delete();
    }
    if (TraitsOf(mode).careerEvent) {
        progress.panel = BoardItem::playOffsPanel;
        OpenCareerGate(stores);
    }
    // Set after the career panel, so the event panel takes its place when a mode has both.
    if (TraitsOf(mode).eventPanel) progress.panel = BoardItem::customEventWinPanel;
    progress.showsBelt = progress.panel.has_value();
    kFinalStageMatch(stores).Set(1);
    kCareerIsBelt(stores).Set(1);
    run.Close(RunFiles::Outcome::Completed);
}

RunProgress AdvanceLadderOrBracket(Storage& stores, GameMode mode, const RunFiles& run, bool won, float strength) {
    const ModeTraits& row = TraitsOf(mode);
    const std::optional<int> before = run.Stage().Find();
    // This comes before the stage comparison, so a sudden-death loss closes a started run
    // whichever stage was fought. Stages count from 0: a loss at stage 2 is reported as bout 3.
    if (before && !won && row.suddenDeath) {
        run.Close(RunFiles::Outcome::Lost);
        return {.ended = RunEnd{.bout = *before + 1, .bouts = run.Bouts()}};
    }
    if (before && *before != run.FoughtStage()) return {};

    // Banks for a lost bout too, and must come before `CompleteRun`, which pays out the bank and
    // deletes it.
    if (const auto bank = run.Bank()) bank->Add(BankedGold(strength));
    // The career's own bracket pays a bag of buffs for its first bout too.
    const bool firstPays = row.careerEvent && IsTournament(mode);
    RunProgress progress{.showsBuffBag = won && row.buffBags && (before || firstPays)};
    // After a win the new stage equals the number of the bout just fought; after a loss that
    // number is one more than the stage. A first win gives stage 1 and bout 1, a first loss stage
    // 0 and bout 1.
    const int stage = run.Stage().Add(won ? 1 : 0);
    if (stage >= run.Bouts() && won) CompleteRun(stores, mode, run, strength, progress);
    // A first bout lost ends the run as well, though the board's way out is what closes it.
    if (row.suddenDeath && (progress.completed || !won))
        progress.ended = RunEnd{.won = won, .bout = won ? stage : stage + 1, .bouts = run.Bouts()};
    return progress;
}

}  // namespace

RunProgress AdvanceRun(Storage& stores, GameMode mode, bool won, float strength) {
    switch (TraitsOf(mode).standing) {
        case Standing::PlayOffs: return AdvancePlayOffs(stores, mode, won);
        case Standing::CupGroups:
        case Standing::CupPlayOffs: return AdvanceCup(stores, mode, won);
        // The run files are looked up only for this standing, because the result is dereferenced
        // unchecked. Strength matters to this branch alone.
        case Standing::Run: return AdvanceLadderOrBracket(stores, mode, *RunFiles::Of(stores, mode), won, strength);
        default: return {};
    }
}

}  // namespace game
