#pragma once

#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"

namespace game {

class FighterCard;
class FighterStand;

/// One half of the versus screen: a fighter's model, card and special moves, and the grid to pick another from.
class VersusSide : public GameComponent {
public:
    using Fighters = List<Asset<FighterStats>>;

    Handle<FighterStand> stand;
    Handle<FighterCard> card;
    /// Hidden objects that are copied beside themselves: one for each move, and one for each fighter to pick.
    Handle<Object> iconSprite;
    Handle<Object> fighterSlot;

    /// Builds the model of `fighter`, whose moves are named in `moves`.
    void Show(const FighterStats& fighter, const List<std::string>& moves, bool gameModeGear);
    void FillSlots(const Fighters& fighters);
    void ClearSlots();
    void MarkSelected(const std::string& name);
    /// Locks or frees the slots of the women, or those of the men.
    void LockSlots(bool women, bool locked);

private:
    List<Handle<Object>> icons;
    List<Handle<Object>> slots;
};

}  // namespace game
