#pragma once

#include "engine/core/actions.h"
#include "game/career/road_map_rules.h"
#include "game/core/game_component.h"

namespace engine {
class Text;
}

namespace game {

/// Reveals training tickets, Gold and boosts one after another, and grants them when they are collected.
class Unboxing : public GameComponent {
public:
    /// Set, the amounts are drawn at random, for the daily reward; clear, they are those of the career's reward box.
    bool UnboxingRewardSystemBool = false;
    /// What follows the reveal: it starts over, the panel stays up, or with neither the panel closes uncollected.
    bool LoopBool = false;
    bool Do_Not_Disable_It = true;
    /// Tickets, Gold and boosts, in that order.
    std::array<Handle<Object>, 3> rewardObjects;
    std::array<Handle<Text>, 3> amounts;
    /// When the panel opens, and after it has been collected.
    Actions revealed;
    Actions collected;

    /// Opens the panel and starts the reveal over.
    void BlizzardFunc();
    /// Grants what is shown, once for each opening.
    void CollectItems();

private:
    void OnEnable() override;
    BoxReward Contents() const;
    Routine Reveal();

    std::optional<BoxReward> waiting;
};

}  // namespace game
