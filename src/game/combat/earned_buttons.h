#pragma once

#include <array>

#include "game/combat/combat_scene.h"

namespace engine {
class Texture;
}  // namespace engine

namespace game {

struct MoveButtonEarned;
struct MoveButtonProgress;

using Pictures = List<Asset<Texture>>;

/// Shows on the human's move buttons what blows have earned: the picture of the move that a button offers, the sound
/// that says so, and the hits toward the next. It sits beside `FightControls` and draws only what the notices of
/// combat_records.h tell it.
class EarnedButtons : public CombatComponent {
public:
    /// In the order of the human's decks of specials and combos, as the moves are dealt.
    Pictures specials;
    Pictures combos;
    /// The pictures that each ground button goes through in turn.
    Pictures elbows;
    Pictures hammers;
    Pictures submissions;

private:
    void OnWake() override;
    void Earn(const MoveButtonEarned& earned);
    void EarnOnTheGround(int button, bool escape);
    void ShowProgress(const MoveButtonProgress& progress) const;
    void Withdraw() const;

    std::array<int, 3> groundPictureCounters{};
};

}  // namespace game
