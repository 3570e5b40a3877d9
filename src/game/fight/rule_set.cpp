/*
 * Answers which rules a bout follows, by looking up the mode's traits and then the stored value
 * they point to. Each question picks a RulesFrom source, and RulesOf turns it into ring or street
 * rules, or into nothing when the source has no answer. The caller then falls back on Ring or on
 * the rules so far. No state is kept here, so the answers depend on the arguments and the mode
 * table.
 */
#include "game/fight/rule_set.h"

#include "game/career/road_map_rules.h"
#include "game/core/mode_table.h"

namespace game {
namespace {

constexpr float kEarlyCareerFloor = 0.05f;
constexpr float kQuickBoutFloor = 0.1f;
constexpr float kLateCareerFloor = 0.15f;

/// The rules that the career stage, the online hub or the event league dictate in their own modes.
std::optional<RuleSet> KeptRules(const BoutContext& bout) {
    switch (TraitsOf(bout.mode).keeper) {
        case Keeper::CareerStage:
            return bout.careerStage ? std::optional(StreetIf(*bout.careerStage < kFirstRingStage)) : std::nullopt;
        case Keeper::OnlineHub: return bout.onlineRules;
        case Keeper::EventLeague: return bout.eventLeagueRules;
        case Keeper::None: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<RuleSet> RulesOf(RulesFrom source, const BoutContext& bout) {
    switch (source) {
        case RulesFrom::SoFar: return std::nullopt;
        case RulesFrom::Ring: return RuleSet::Ring;
        case RulesFrom::Street: return RuleSet::Street;
        case RulesFrom::Kept: return KeptRules(bout);
        case RulesFrom::NamedEvent: return bout.namedEventRules;
        case RulesFrom::IndexedEvent: return bout.indexedEventRules;
        case RulesFrom::CareerStageThrough:
            // The boundary differs from KeptRules on purpose of the source: a stage equal to
            // kFirstRingStage is Street here but Ring there.
            return bout.careerStage ? std::optional(StreetIf(*bout.careerStage <= kFirstRingStage)) : std::nullopt;
    }
    return std::nullopt;
}

// Modes with streetMoves win over any source; sofar counts only when the source has no answer.
RuleSet MoveRules(RulesFrom source, const BoutContext& bout, RuleSet sofar) {
    if (TraitsOf(bout.mode).streetMoves) return RuleSet::Street;
    return RulesOf(source, bout).value_or(sofar);
}

}  // namespace

RuleSet RulesAtBuildUp(const BoutContext& bout) {
    return RulesOf(TraitsOf(bout.mode).buildUpRules, bout).value_or(RuleSet::Ring);
}

RuleSet RulesForCreatedMoves(const BoutContext& bout, RuleSet sofar) {
    return MoveRules(TraitsOf(bout.mode).createdMoveRules, bout, sofar);
}

RuleSet RulesForTemplateMoves(const BoutContext& bout, RuleSet sofar) {
    return MoveRules(TraitsOf(bout.mode).templateMoveRules, bout, sofar);
}

RuleSet RulesForOpponentMoves(const BoutContext& bout, RuleSet sofar) {
    const RulesFrom source = TraitsOf(bout.mode).opponentMoveRules;
    // Where the opponent's moves have no source of their own, they keep what the fighter's were chosen by.
    if (source == RulesFrom::SoFar) return sofar;
    // A source that is named but has no stored value gives Ring here, not sofar.
    return MoveRules(source, bout, RuleSet::Ring);
}

bool IsRivalsBout(const BoutContext& bout) {
    return IsQuickBout(bout.mode) && bout.customEvent;
}

BoutRules DecideRules(const BoutContext& bout) {
    const ModeTraits& mode = TraitsOf(bout.mode);
    BoutRules decided{
        .rules = RulesOf(mode.boutRules, bout).value_or(RuleSet::Ring),
        .survival = mode.kind == ModeKind::Survival,
        .warZone = mode.warZone == WarZone::Always || (mode.warZone == WarZone::OnWarZoneMap && bout.map == "WarZone"),
        .festiveReferee = bout.map == "XMAS",
    };
    if (mode.staminaFloor == StaminaFloor::Quick) {
        decided.staminaFloor = kQuickBoutFloor;
    } else if (mode.staminaFloor == StaminaFloor::CareerStage && bout.careerStage) {
        // Stage kFirstRingStage still counts as early, with street rules and a floor of 0.05; the
        // next stage gets ring rules and 0.15. A bout without a career stage skips this branch and
        // leaves the floor empty.
        const bool early = *bout.careerStage <= kFirstRingStage;
        decided.rules = StreetIf(early);
        decided.staminaFloor = early ? kEarlyCareerFloor : kLateCareerFloor;
    }
    // Comes last so that it can override the career stage too; a source without an answer keeps
    // what was decided above.
    decided.rules = RulesOf(mode.lastWord, bout).value_or(decided.rules);
    return decided;
}

}  // namespace game
