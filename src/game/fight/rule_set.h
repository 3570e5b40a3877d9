#pragma once

#include <optional>
#include <string>

#include "game/core/game_mode.h"

/// Which rules a bout is fought under.
///
/// The question is asked several times while the fight scene is built, because damage and move sets are tuned before
/// the driver has the last word. The answers differ in places, and the game's balance rests on each of them: the first
/// ring stage of the career, for one, is still a street stage to some.
namespace game {

/// What the screens before a bout have stored about it.
struct BoutContext {
    GameMode mode = GameMode::None;
    /// The career fighter's stage, if that fighter has one.
    std::optional<int> careerStage;
    std::optional<RuleSet> eventLeagueRules;
    std::optional<RuleSet> onlineRules;
    /// The rules of the career event found by its stored name, and of the one found by its stored index.
    std::optional<RuleSet> namedEventRules;
    std::optional<RuleSet> indexedEventRules;
    std::string map;
    /// A rivals or weekly bout.
    bool customEvent = false;
};

/// The rules by which player 1's damage is tuned.
RuleSet RulesAtBuildUp(const BoutContext& bout);
/// The rules by which a created fighter's moves are chosen.
RuleSet RulesForCreatedMoves(const BoutContext& bout, RuleSet sofar);
/// The rules by which a template fighter's moves are chosen.
RuleSet RulesForTemplateMoves(const BoutContext& bout, RuleSet sofar);
/// The rules by which the opponent's moves are chosen.
RuleSet RulesForOpponentMoves(const BoutContext& bout, RuleSet sofar);

bool IsRivalsBout(const BoutContext& bout);

struct BoutRules {
    RuleSet rules = RuleSet::Ring;
    bool survival = false;
    bool warZone = false;
    /// A street bout here has a referee in costume.
    bool festiveReferee = false;
    /// The share of its stamina pool below which the opponent starts no attack; empty leaves the scene's value.
    std::optional<float> staminaFloor;
};

/// The final decision, which governs the bout. The career stage overrides the rules of most other modes.
BoutRules DecideRules(const BoutContext& bout);

constexpr RuleSet StreetIf(bool street) {
    return street ? RuleSet::Street : RuleSet::Ring;
}

}  // namespace game
