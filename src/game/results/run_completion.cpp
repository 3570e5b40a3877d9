#include "game/results/run_completion.h"

#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/events/run_files.h"
#include "game/leagues/competition_files.h"
#include "game/results/reward_rules.h"

namespace game {
namespace {

using engine::Storage;
using enum GameMode;

void OpenCareerGate(Storage& stores) {
    const CareerFile career(stores);
    career.CompletedEvent().Set(EventProgress::Won);
    career.PendingEvent().Set(false);
}

void CompletePlayOffs(Storage& stores, const LeagueFiles& league, bool isEvent, RunProgress& progress) {
    progress.completed = true;
    progress.showsBelt = true;
    progress.panel = isEvent ? BoardItem::leagueFemaleEventPanelWON : BoardItem::playOffsPanel;
    progress.prizes = {isEvent ? kEventLeaguePrize : PlayOffGold(kLeaguePlayerStrength(stores).Get(), kPlayOffBouts)};
    if (!isEvent) OpenCareerGate(stores);
    kCareerIsBelt(stores).Set(1);
    league.Delete();
    league.ResetScreenState();
}

RunProgress AdvancePlayOffs(Storage& stores, GameMode mode, bool won) {
    const LeagueFiles league = *LeagueFiles::Of(stores, mode);
    const std::optional<int> before = league.PlayOffStage().Find();
    if (before && *before != kSelectedPlayOffStage(stores).Get()) return {};

    const int stage = league.PlayOffStage().Add(won ? 1 : 0);
    RunProgress progress{.showsBuffBag = won};
    if (before && stage > 0 && (won || mode != CyberLeague_PlayOffs))
        progress.prizes = {PlayOffGold(kLeaguePlayerStrength(stores).Get(), stage)};

    const bool isEvent = mode == League_Event_PlayOffs;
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
    if (won && (mode == Cup || cup.PlayOffStage().Exists())) cup.ForgetOpponent();
    if (mode == Cup || cup.PlayOffStage().Get() < kPlayOffBouts) return {};

    cup.Delete();
    OpenCareerGate(stores);
    return {.completed = true, .showsBelt = true, .panel = BoardItem::playOffsPanel};
}

void CompleteRun(Storage& stores, GameMode mode, const RunFiles& run, float strength, RunProgress& progress) {
    progress.completed = true;
    progress.tablePrize = RunPrize(mode, strength);
    if (const auto bank = run.Bank()) {
        progress.bank = bank->Get();
        bank->Delete();
    }
    if (IsAnyOf(mode, {LW_Tournament, LW_Challenge})) {
        progress.panel = BoardItem::playOffsPanel;
        OpenCareerGate(stores);
    }
    if (mode == MW_Tournament) progress.panel = BoardItem::customEventWinPanel;
    progress.showsBelt = progress.panel.has_value();
    kFinalStageMatch(stores).Set(1);
    kCareerIsBelt(stores).Set(1);
    run.Close(RunFiles::Outcome::Completed);
}

RunProgress AdvanceLadderOrBracket(Storage& stores, GameMode mode, const RunFiles& run, bool won, float strength) {
    const std::optional<int> before = run.Stage().Find();
    const bool isMiddleweight = IsAnyOf(mode, {MW_Tournament, MW_Challenge});
    if (before && !won && isMiddleweight) {
        run.Close(RunFiles::Outcome::Lost);
        return {};
    }
    if (before && *before != run.FoughtStage()) return {};

    if (const auto bank = run.Bank()) bank->Add(BankedGold(strength));
    const bool awardsBuffs = isMiddleweight || IsAnyOf(mode, {LW_Tournament, LW_Challenge});
    RunProgress progress{.showsBuffBag = won && awardsBuffs && (before || mode == LW_Tournament)};
    if (run.Stage().Add(won ? 1 : 0) >= run.Bouts() && won) CompleteRun(stores, mode, run, strength, progress);
    return progress;
}

}  // namespace

RunProgress AdvanceRun(Storage& stores, GameMode mode, bool won, float strength) {
    if (IsAnyOf(mode, {StandardLeague_PlayOffs, CyberLeague_PlayOffs, League_Event_PlayOffs}))
        return AdvancePlayOffs(stores, mode, won);
    if (IsAnyOf(mode, {Cup, Cup_PlayOffs})) return AdvanceCup(stores, mode, won);
    if (const auto run = RunFiles::Of(stores, mode)) return AdvanceLadderOrBracket(stores, mode, *run, won, strength);
    return {};
}

}  // namespace game
