#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "game/core/game_mode.h"
#include "game/moves/fighting_styles.h"

/// Which moves a fighter takes into a bout, and what its levels make of their damage.
namespace game {

/// The moves behind the two move buttons.
struct MoveKit {
    std::vector<Moves> specials;
    std::vector<Moves> regulars;
};

struct MoveLevels {
    /// The level that the fighter has stored for a move.
    std::function<std::optional<int>(const Moves&)> of;
    /// The share of its damage that a move gains with each level.
    float gain = 0.0f;

    /// The move's level factor, or `unlevelled` if it has no level.
    float Factor(const Moves& move, float unlevelled) const {
        const std::optional<int> level = of(move);
        return level ? 1.0f + gain * *level : unlevelled;
    }
};

/// A created fighter's kit: street moves, equipped custom moves and the style's moves, the last raised by their levels.
MoveKit CreatedFighterKit(std::span<const Moves> all, const Fighting_Styles& style, RuleSet rules,
                          const std::function<bool(const Moves&)>& isEquipped, const MoveLevels& levels);

/// The attack ids that a fighter's record lists.
struct ListedMoves {
    std::vector<int> specials;
    std::vector<int> regulars;
};

enum class Occasion { Ordinary, TitleBout, Tutorial };

MoveKit TemplateFighterKit(std::span<const Moves> all, const ListedMoves& listed, RuleSet rules, Occasion occasion);

/// Turns the kit's base damages into the bout's. A level that a style's move already carries counts once more.
void ScaleKit(MoveKit& kit, float specialFactor, float strengthBonus, const MoveLevels& levels);

struct OpponentMoveTerms {
    RuleSet rules = RuleSet::Ring;
    /// The record's own lists take the place of the style's.
    std::optional<ListedMoves> listed;
    bool online = false;
    bool streetMoves = false;
    /// An online opponent's equipped custom moves.
    std::set<int> custom;
};

/// The attack ids that the computer draws from.
ListedMoves OpponentMoves(std::span<const Moves> all, const Fighting_Styles& style, const OpponentMoveTerms& terms);

/// The ground moves that the ground phase knows, in the order of their ids, which start at 1.
inline constexpr std::array<std::string_view, 3> kTakedownNames{"Slam Takedown", "Throw Takedown", "Trip Takedown"};
inline constexpr std::array<std::string_view, 3> kSubmissionNames{"Armbar", "Kneebar", "Guitine"};
inline constexpr std::array<std::string_view, 4> kGroundPunchNames{"Ground Elbow Left", "Ground Elbow Right",
                                                                   "Left Hammer", "Right Hammer"};

/// The move's place among `names`, counted from 1; 0 if it has none.
int GroundMoveId(std::span<const std::string_view> names, const Moves& move);

}  // namespace game
