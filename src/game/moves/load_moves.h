#pragma once

#include "game/combat/combat_scene.h"
#include "game/moves/move_kit.h"

namespace game {

class EarnedButtons;
struct FighterStats;

/// Turns player 1's progress into the bout's kit: the decks behind the move buttons, the damage table and the ground
/// game's damages. The fighter build-up calls it.
class Load_Moves : public CombatComponent {
public:
    /// The share of its damage that a move gains with each level.
    float moveUpgradeMultiplier = 0.1f;
    float DamageMultiplicator = 1.0f;
    float DamageMultiplicatorSpecials = 1.0f;
    /// Gets the picture of each move that the decks deal to the human's buttons.
    Handle<EarnedButtons> buttonPictures;

    /// Every stand-up move, in name order.
    std::vector<Moves> All_Moves;
    /// The bout's special and regular moves, with their final damage.
    std::vector<Moves> MY_Punches;
    std::vector<Moves> My_Kicks;

    void SetDamageMoves(float damage, float damageSpecial);
    /// For a fighter that the player created, who has the moves of a style.
    void Load_MY_Fighter(const FighterStats& fighter);
    /// For a template fighter, who has the moves that its record lists.
    void Load_CustomFighter(const FighterStats& fighter);

private:
    MoveLevels LevelsOf(const FighterStats& fighter) const;
    void Equip(MoveKit kit, const FighterStats& fighter, int specialDeckRuns);
    void LoadGroundMoves(const FighterStats& fighter, float unlevelled);
};

}  // namespace game
