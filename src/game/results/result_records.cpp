#include "game/results/result_records.h"

#include "game/career/career_records.h"
#include "game/career/road_map_rules.h"
#include "game/core/bout_keys.h"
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
    if (counter.Add(1) < kBoutsPerPage) return false;
    counter.Set(0);
    return true;
}

RecordedResult RecordCareerWin(Storage& stores) {
    const CareerFile career(stores);
    if (career.CompletedEvent().Get() == EventProgress::PackClaimed) career.CompletedEvent().Set(EventProgress::NotWon);
    if (!career.Stage().Exists()) return {};

    const FighterFile fighter(stores, career.Fighter());
    if (fighter.Exists()) {
        fighter[fighter_tag::kCareerWins].Add(1);
        if (StepWithinPage(career.MatchStage())) career.RoadMapStage().Add(1);
    }
    fighter[fighter_tag::kCareerTotalFights].Add(1);
    StepWithinPage(career.BeltFightCounter());
    const int stage = career.Stage().Add(1);
    if (IsGateStage(stage)) kFinalStageMatch(stores).Set(1);
    return {.stageReached = stage};
}

RecordedResult RecordCareerLoss(Storage& stores) {
    const CareerFile career(stores);
    const FighterFile fighter(stores, career.Fighter());
    fighter[fighter_tag::kCareerLoses].Add(1);
    fighter[fighter_tag::kCareerTotalFights].Add(1);
    return {.beltStage = career.Stage().Find()};
}

RecordedResult RecordSeasonBout(Storage& stores, GameMode mode, bool won) {
    const std::optional<RuleSet> rules = mode == GameMode::League_Event  ? ParseRuleSet(kLeagueMode(stores).Get())
                                         : mode == GameMode::CyberLeague ? RuleSet::Street
                                                                         : RuleSet::Ring;
    if (won && !rules) return {};

    const LeagueFiles league = *LeagueFiles::Of(stores, mode);
    const int opponent = kLeagueOpponentRow(stores).Get();
    league.EnterBout(won ? LeagueFiles::kPlayerRow : opponent, won ? opponent : LeagueFiles::kPlayerRow);
    league.AdvanceSeason(!won || rules == RuleSet::Ring);
    return {.showsBuffBag = won};
}

RecordedResult RecordPlayOffWin(Storage& stores, GameMode mode) {
    const std::optional<int> stage = LeagueFiles::Of(stores, mode)->PlayOffStage().Find();
    const bool wasFinal = stage == kSelectedPlayOffStage(stores).Get() && *stage + 1 >= kPlayOffBouts;
    return {.showsBuffBag = true, .celebration = wasFinal ? Celebration::PlayOffs : Celebration::None};
}

RecordedResult RecordCupPlayOffWin(Storage& stores) {
    const CupFiles cup(stores);
    if (!cup.PlayOffStage().Exists()) return {};
    RecordedResult result{.showsBuffBag = true};
    if (cup.AdvancePlayOffs() == kPlayOffBouts) result.beltStage = kCompetitionBeltStage;
    return result;
}

RecordedResult RecordCompetitionBout(Storage& stores, GameMode mode, bool won) {
    using enum GameMode;
    if (IsAnyOf(mode, {StandardLeague, CyberLeague, League_Event})) return RecordSeasonBout(stores, mode, won);
    if (mode == Cup) {
        CupFiles(stores).EnterGroupBout(won);
        return {.showsBuffBag = won};
    }
    if (won && mode == Cup_PlayOffs) return RecordCupPlayOffWin(stores);
    if (won && IsAnyOf(mode, {StandardLeague_PlayOffs, CyberLeague_PlayOffs})) return RecordPlayOffWin(stores, mode);
    return {};
}

RecordedResult RecordRunWin(Storage& stores, GameMode mode, const RunFiles& run) {
    using enum GameMode;
    const std::optional<int> stage = run.Stage().Find();
    const bool counts = stage == run.FoughtStage();
    if (IsAnyOf(mode, {LW_Tournament, MW_Tournament}) ? stage.has_value() : mode == LW_Challenge && counts)
        kBuffBagPending(stores).Set(1);

    RecordedResult result{.showsBuffBag = mode == LW_Tournament || (mode == LW_Challenge && stage)};
    if (counts && *stage + 1 >= run.Bouts()) {
        kCareerIsBelt(stores).Set(1);
        result.celebration = Celebration::Run;
        if (mode == LW_Tournament) result.beltStage = kCompetitionBeltStage;
    }
    return result;
}

}  // namespace

RecordedResult RecordResult(Storage& stores, GameMode mode, bool won) {
    if (mode == GameMode::Career) return won ? RecordCareerWin(stores) : RecordCareerLoss(stores);
    if (const auto run = RunFiles::Of(stores, mode)) return won ? RecordRunWin(stores, mode, *run) : RecordedResult{};

    const RecordedResult result = RecordCompetitionBout(stores, mode, won);
    if (result.showsBuffBag) kBuffBagPending(stores).Set(1);
    return result;
}

void CloseCareerBout(Storage& stores, bool won) {
    CountDownTitleTimers(stores);
    if (kFinalStageMatch(stores).Get() != 1) return;
    kFinalStageMatch(stores).Set(0);
    if (!won) return;

    const CareerFile career(stores);
    const int stage = career.Stage().Get();
    if (IsGateStage(stage)) career.PendingEvent().Set(true);
    kCareerIsBelt(stores).Set(stage == kCareerBouts ? 0 : 1);
}

}  // namespace game
