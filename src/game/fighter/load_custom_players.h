#pragma once

#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"

namespace game {

/// The fighters that a selection screen offers. The list is built in the wake step, so it is ready for every start
/// step.
class LoadCustomPlayers : public GameComponent {
public:
    /// Lists every regular template instead of the owned fighters, without reading save files.
    bool debugSelection = false;
    /// Copies that hold the saved values, in name order, without the online fighter. The screen's components share
    /// them; a change to one is not saved by itself.
    List<Asset<FighterStats>> All_MY_Avaible_CustomFighters;

    /// Builds the list anew.
    void Reload();
    /// The position in the list, or -1.
    int IndexOf(std::string_view name) const;

private:
    void OnWake() override { Reload(); }
};

/// The position `step` places on from `index` in a list of `count` that wraps round; 0 for an empty list.
constexpr int SteppedIndex(int index, int step, int count) {
    const int next = index + step;
    if (next >= count || count < 1) return 0;
    return next < 0 ? count - 1 : next;
}

}  // namespace game
