#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Resources;
}

namespace game {

/// One move. The templates are the rows of content/moves/; a bout scales its own copies.
struct Moves {
    /// Also names its picture, under "MoveSprites/" or "GroundSprites/".
    std::string Name;
    /// In Gold. A move with a price is a custom move, which is bought rather than given by a style.
    int Price = 0;
    float BaseDamage = 0.0f;
    /// The stamina that it costs the attacker, and takes from the defender.
    float EnergyCost = 0.0f;
    float staminaDrain = 0.0f;
    /// Its weight on the critical meter.
    float KnockoutValue = 0.0f;
    int Attack_Int = 0;

    /// Thrown under street rules only.
    bool IllegalMove = false;
    /// Barred under street rules.
    bool notBrawling = false;

    bool PunchBool = false;
    bool KickBool = false;
    bool ClinchBool = false;
    bool SubmissionBool = false;
    bool GroundPunchesBool = false;
    bool TakeDownBool = false;
    bool ComboBool = false;

    /// The flash of a landed blow.
    engine::Color moveColor;
    bool specials = false;
    bool specialCombo = false;
    bool signature = false;
    bool critical = false;
    bool knockout = false;
    bool doubleBool = false;
    bool instantCritical = false;
    bool instantKO = false;
    bool instantKND = false;

    /// Stands behind the special button.
    bool IsSpecial() const { return Attack_Int >= 100 && Attack_Int <= 199; }
    /// Stands behind the combo button.
    bool IsRegular() const { return Attack_Int <= 99; }

    /// The template "MovesPrefab/NAME" or "GroundPrefabs/NAME"; null if there is none.
    static std::shared_ptr<Moves> Load(engine::Resources& resources, std::string_view name);
};

/// The templates of "MovesPrefab" and of "GroundPrefabs", in name order.
const std::vector<Moves>& StandUpMoveTemplates(engine::Resources& resources);
const std::vector<Moves>& GroundMoveTemplates(engine::Resources& resources);

/// The moves whose stamina cost and knock-out value all attacks draw on: an unused slot, the twelve basic punches, the
/// fifteen combos and the first seventeen specials.
std::vector<Moves> CostSlots(engine::Resources& resources);

const Moves* FindMove(const std::vector<Moves>& moves, int attackId);

}  // namespace game
