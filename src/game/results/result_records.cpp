/*
 * Writes the result of a bout into the save and tells the closing scene what to show for it.
 * `RecordResult` picks the branch by the standing of the mode: career, season and cup results are
 * stored here, while for runs and league play-offs the stage is read but not moved.
 * `CloseCareerBout` belongs after it, since it uses up the final-stage flag that a career win may
 * raise and reads the stage that the win has reached.
 */
#include "game/results/result_records.h"

#include "game/career/career_records.h"
#include "game/career/road_map_rules.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/events/run_files.h"
#include "game/events/title_records.h"
#include "game/fighter/fighter_file.h"
#include "game/leagues/competition_files.h"
#include "game/leagues/league_records.h"

namespace game {
namespace {

using engine::Storage;
using Celebration = RecordedResult::Celebration;

/// A competition's belt is shown like that of the career's first page.
constexpr int kCompetitionBeltStage = kBoutsPerPage;

/// Counts within a page; tells whether the count has wrapped to 0.
bool StepWithinPage(const engine::Slot<int>& counter) {
    // The stored count stays below `kBoutsPerPage`: the step that reaches it stores 0 instead and
    // returns true.
    if (counter.Add(1) < kBoutsPerPage) return false;
    counter.Set(0);
    return true;
}

RecordedResult RecordCareerWin(Storage& stores) {
    const CareerFile career(stores);
    // This comes before the stage check, so a claimed pack is reset even when no career stage is
    // stored.
    if (career.CompletedEvent().Get() == EventProgress::PackClaimed) career.CompletedEvent().Set(EventProgress::NotWon);
    if (!career.Stage().Exists()) return {};

    const FighterFile fighter(stores, career.Fighter());
    if (fighter.Exists()) {
        fighter[fighter_tag::kCareerWins].Add(1);
        // The road map moves on by one for each full page of wins.
        if (StepWithinPage(career.MatchStage())) career.RoadMapStage().Add(1);
    }
    fighter[fighter_tag::kCareerTotalFights].Add(1);
    StepWithinPage(career.BeltFightCounter());
    const int stage = career.ReadStage() + 1;
    career.Stage().Set(stage);
    // `CloseCareerBout` reads this flag and clears it.
    if (IsGateStage(stage)) kFinalStageMatch(stores).Set(1);
    return {.stageReached = stage};
}

RecordedResult RecordCareerLoss(Storage& stores) {
    const CareerFile career(stores);
    const FighterFile fighter(stores, career.Fighter());
    fighter[fighter_tag::kCareerLoses].Add(1);
    fighter[fighter_tag::kCareerTotalFights].Add(1);
    // The opponent has won, so the belt is that of the stage where the career stands, which a loss
    // does not move.
    return {.beltStage = career.FindStage()};
}

/// The rules of the season, for its table; empty when the event league keeps none.
std::optional<RuleSet> SeasonRules(Storage& stores, const ModeTraits& row) {
    switch (row.seasonRules) {
        case RulesFrom::Street: return RuleSet::Street;
        case RulesFrom::Kept: return ParseRuleSet(kLeagueMode(stores).Get());
        default: return RuleSet::Ring;
    }
}

RecordedResult RecordSeasonBout(Storage& stores, GameMode mode, bool won) {
    const std::optional<RuleSet> rules = SeasonRules(stores, TraitsOf(mode));
    // Only kept rules can be missing. A win is then not entered, but a loss still is.
    if (won && !rules) return {};

    const LeagueFiles league = *LeagueFiles::Of(stores, mode);
    const int opponent = kLeagueOpponentRow(stores).Get();
    // The winner's row goes first, the loser's second.
    league.EnterBout(won ? LeagueFiles::kPlayerRow : opponent, won ? opponent : LeagueFiles::kPlayerRow);
    // The flag is true for every loss, and for a win only under ring rules.
    league.AdvanceSeason(!won || rules == RuleSet::Ring);
    return {.showsBuffBag = won};
}

RecordedResult RecordPlayOffWin(Storage& stores, GameMode mode) {
    const std::optional<int> stage = LeagueFiles::Of(stores, mode)->PlayOffStage().Find();
    // The stage is still the one before this win, so the last bout is the one where adding 1
    // reaches `kPlayOffBouts`. An empty stage fails the first comparison, so it is never
    // dereferenced.
    const bool wasFinal = stage == kSelectedPlayOffStage(stores).Get() && *stage + 1 >= kPlayOffBouts;
    return {.showsBuffBag = true, .celebration = wasFinal ? Celebration::PlayOffs : Celebration::None};
}

RecordedResult RecordCupPlayOffWin(Storage& stores) {
    const CupFiles cup(stores);
    if (!cup.PlayOffStage().Exists()) return {};
    RecordedResult result{.showsBuffBag = true};
    // Unlike a league's, the cup's play-offs are advanced here, and `AdvanceCup` later finds the
    // stage already moved.
    if (cup.AdvancePlayOffs() == kPlayOffBouts) result.beltStage = kCompetitionBeltStage;
    return result;
}

RecordedResult RecordCompetitionBout(Storage& stores, GameMode mode, bool won) {
    switch (TraitsOf(mode).standing) {
        case Standing::Season: return RecordSeasonBout(stores, mode, won);
        case Standing::CupGroups: CupFiles(stores).EnterGroupBout(won); return {.showsBuffBag = won};
        case Standing::CupPlayOffs: return won ? RecordCupPlayOffWin(stores) : RecordedResult{};
        // The hired fighter's play-offs are only looked at, like a run's.
        case Standing::PlayOffs: return won && !IsEventLeague(mode) ? RecordPlayOffWin(stores, mode) : RecordedResult{};
        default: return {};
    }
}

/// The career's own ladder and bracket show a bag of buffs for a win and hold a belt like the career's first page.
RecordedResult RecordRunWin(Storage& stores, GameMode mode, const RunFiles& run) {
    const ModeTraits& row = TraitsOf(mode);
    const bool bracket = IsTournament(mode);
    const std::optional<int> stage = run.Stage().Find();
    // A bout counts only when it was fought at the stage where the run now stands.
    const bool counts = stage == run.FoughtStage();
    if (row.buffBags && (bracket ? stage.has_value() : row.careerEvent && counts)) kBuffBagPending(stores).Add(1);

    // Showing a bag and owing one are separate decisions: the first bout of a career bracket shows
    // a bag before any stage is stored, yet adds none to the pending count.
    RecordedResult result{.showsBuffBag = row.buffBags && row.careerEvent && (bracket || stage)};
    // Stages count from 0, so in a run of 4 bouts the win at stage 3 is the last.
    if (counts && *stage + 1 >= run.Bouts()) {
        kCareerIsBelt(stores).Set(1);
        result.celebration = Celebration::Run;
        if (row.careerEvent && bracket) result.beltStage = kCompetitionBeltStage;
    }
    return result;
}

}  // namespace

RecordedResult RecordResult(Storage& stores, GameMode mode, bool won) {
    // Both cases return early, so the pending count below is for competitions; `RecordRunWin`
    // keeps its own.
    switch (TraitsOf(mode).standing) {
        case Standing::Career: return won ? RecordCareerWin(stores) : RecordCareerLoss(stores);
        case Standing::Run: return won ? RecordRunWin(stores, mode, *RunFiles::Of(stores, mode)) : RecordedResult{};
        default: break;
    }

    const RecordedResult result = RecordCompetitionBout(stores, mode, won);
    // Each won bout's bag waits its turn: bouts fought one after the other, as a cup's are, lose none.
    if (result.showsBuffBag) kBuffBagPending(stores).Add(1);
    return result;
}

void CloseCareerBout(Storage& stores, bool won) {
    CountDownTitleTimers(stores);
    if (kFinalStageMatch(stores).Get() != 1) return;
    // Cleared after a loss too, so that the flag cannot carry over to the next bout.
    kFinalStageMatch(stores).Set(0);
    if (!won) return;

    const CareerFile career(stores);
    const int stage = career.ReadStage();
    // The flag alone does not prove a gate stage, because `CompleteRun` raises it as well.
    if (IsGateStage(stage)) career.PendingEvent().Set(true);
    kCareerIsBelt(stores).Set(stage == kCareerBouts ? 0 : 1);
}

}  // namespace game
