#pragma once

#include <optional>

#include "engine/core/random.h"
#include "game/fight/fighting_form.h"

/// How strong the opponent is made in each game mode.
namespace game {

/// The attribute totals that opponents are scaled to. Career opponents grow faster under street rules.
float CareerOpponentTotal(int stage, RuleSet rules);
float JourneyOpponentTotal(int stage);
float SurvivalOpponentTotal(int wave);

bool IsMutantWave(int wave);

struct OpponentTerms {
    GameMode mode = GameMode::None;
    RuleSet rules = RuleSet::Ring;
    /// The career stage, or the survival wave.
    int stage = 0;
    /// The attributes that a competition or the online search has stored for this opponent.
    std::optional<AttributeSet> stored;
    /// The mode's own stored multiplier: of a rivals bout, a ladder, a title bout or an online bout.
    std::optional<float> multiplier;
    bool titleBout = false;
    AttributeSet player1;
    float player1Total = 0.0f;
};

struct OpponentStrength {
    /// What the fighter's record shows. In some modes it fights with other attributes.
    AttributeSet record;
    AttributeSet fighting;
    /// Above 1 for a boss. It multiplies damage, block chance, defence and the total.
    float stageBonus = 1.0f;

    float Total() const;
};

/// `own` are the attributes of the opponent's template.
OpponentStrength StrengthenOpponent(const AttributeSet& own, const OpponentTerms& terms);

enum class OnlineStance { Attacking, Medium, Defensive };

/// How an online opponent struggles, as the struggle bar's counters.
struct OnlineTemper {
    int tackledContinue;
    int onGround;
    int tackleStrength;
    int tackleDown;
    /// A whole number is drawn below `stanceRange`; from `mediumFrom` on the opponent is more careful.
    int stanceRange;
    int mediumFrom;
    int defensiveFrom;

    OnlineStance StanceFor(int roll) const;
};

/// What an online opponent adds to its block chance, in percent.
float DrawOnlineBlockBonus(engine::Random& random, int stage);

/// A stage outside 1 to 10 counts as 10.
const OnlineTemper& TemperOfOnlineStage(int stage);

}  // namespace game
