#include "game/fight/rule_set.h"

#include "game/career/road_map_rules.h"

namespace game {
namespace {

using enum GameMode;

constexpr float kEarlyCareerFloor = 0.05f;
constexpr float kQuickBoutFloor = 0.1f;
constexpr float kLateCareerFloor = 0.15f;

/// The rules that the career stage, the online hub or the event league dictate in their own modes.
std::optional<RuleSet> StoredRules(const BoutContext& bout) {
    if (bout.mode == Career && bout.careerStage) return StreetIf(*bout.careerStage < kFirstRingStage);
    if (bout.mode == Multiplayer) return bout.onlineRules;
    if (IsEventLeague(bout.mode)) return bout.eventLeagueRules;
    return std::nullopt;
}

bool AlwaysHasStreetMoves(GameMode mode) {
    return IsAnyOf(mode, {QuickBrawl, MW_Challenge, MW_Tournament, Prison_Challenge});
}

}  // namespace

RuleSet RulesAtBuildUp(const BoutContext& bout) {
    if (IsAnyOf(bout.mode, {QuickBrawl, MW_Challenge, MW_Tournament})) return RuleSet::Street;
    return (IsCareerEvent(bout.mode) ? bout.namedEventRules : StoredRules(bout)).value_or(RuleSet::Ring);
}

RuleSet RulesForCreatedMoves(const BoutContext& bout, RuleSet sofar) {
    if (AlwaysHasStreetMoves(bout.mode)) return RuleSet::Street;
    if (IsAnyOf(bout.mode, {LW_Tournament, LW_Challenge, Cup, Cup_PlayOffs, CyberLeague, CyberLeague_PlayOffs}))
        return bout.indexedEventRules.value_or(sofar);
    return bout.mode == Multiplayer ? bout.onlineRules.value_or(sofar) : sofar;
}

RuleSet RulesForTemplateMoves(const BoutContext& bout, RuleSet sofar) {
    if (AlwaysHasStreetMoves(bout.mode)) return RuleSet::Street;
    if (bout.mode == Career && bout.careerStage) return StreetIf(*bout.careerStage <= kFirstRingStage);
    return IsEventLeague(bout.mode) ? bout.eventLeagueRules.value_or(sofar) : sofar;
}

RuleSet RulesForOpponentMoves(const BoutContext& bout, RuleSet sofar) {
    if (bout.mode == None) return sofar;
    if (AlwaysHasStreetMoves(bout.mode) || IsAnyOf(bout.mode, {CyberLeague, CyberLeague_PlayOffs, Survival}))
        return RuleSet::Street;
    const bool followsEvent = IsAnyOf(bout.mode, {LW_Tournament, LW_Challenge, Cup, Cup_PlayOffs});
    return (followsEvent ? bout.namedEventRules : StoredRules(bout)).value_or(RuleSet::Ring);
}

bool IsRivalsBout(const BoutContext& bout) {
    return IsQuickBout(bout.mode) && bout.customEvent;
}

BoutRules DecideRules(const BoutContext& bout) {
    const GameMode mode = bout.mode;
    BoutRules decided{
        .rules = StreetIf(IsAnyOf(mode, {Journey, QuickBrawl, Survival, Rumble_Challenge})),
        .survival = mode == Survival,
        .warZone = mode == Rumble_Challenge || (mode == QuickBrawl && bout.map == "WarZone"),
        .festiveReferee = bout.map == "XMAS",
    };
    if (IsCareerEvent(mode)) decided.rules = bout.indexedEventRules.value_or(RuleSet::Ring);

    if (IsQuickBout(mode)) {
        decided.staminaFloor = kQuickBoutFloor;
    } else if (!IsEventLeague(mode) && bout.careerStage) {
        const bool early = *bout.careerStage <= kFirstRingStage;
        decided.rules = StreetIf(early);
        decided.staminaFloor = early ? kEarlyCareerFloor : kLateCareerFloor;
    }
    decided.rules = mode == Prison_Challenge ? RuleSet::Street : StoredRules(bout).value_or(decided.rules);
    return decided;
}

}  // namespace game
