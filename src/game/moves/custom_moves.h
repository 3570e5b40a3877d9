#pragma once

#include <optional>
#include <vector>

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/economy/store_parts.h"
#include "game/moves/moves_screen.h"

namespace game {

/// Offers, one at a time, the custom moves that the shown fighter has not bought, and buys the one shown for Gold,
/// which equips it at once. Closed to a fighter that the player did not make, and while the moves screen shows another
/// style than the fighter's own; a street career is not offered the moves that street rules forbid.
class CustomMovesStore : public GameComponent {
public:
    bool MultiplayerBool = false;
    Handle<Moves_Custom> MC;
    Handle<Object> offer;
    Handle<Image> moveIcon;
    MovePanel figures;
    Handle<PriceButton> movePrice;
    Handle<Object> uiBlocker;
    Handle<Object> uiBlockerCM;
    Handle<Object> uiBlockerCF;
    /// Shown in place of the offer once there is nothing left to buy.
    Handle<Object> allMovesPurchased;
    /// Shown where the moves screen has a boxer to throw the move.
    Handle<Object> previewButton;
    Handle<BoughtNote> boughtNote;
    Actions bought;
    Actions refused;
    Actions goldShort;

    void RefreshCustomoves();
    /// "Right" or "Left".
    void SwitchMove(std::string side);
    void PurchaseMove();
    /// The boxer of the moves screen throws the move on offer.
    void PreviewAttack();

    /// The move on offer; none when every custom move is bought.
    const Moves* Offered() const;

private:
    void OnStart() override;
    std::string MovesOwner() const;
    void RefreshMove();

    bool brawlingCareer = false;
    bool yourFighter = false;
    std::vector<const Moves*> purchasableCustomMoves;
    std::optional<int> currentMoveCounter;
    double lastPurchaseAt = -1.0;
};

/// The custom moves that the fighter has bought, each a card with its level and whether it is equipped; the one
/// selected shows its figures and is equipped or taken off with one button.
class CustomMovesInventory : public GameComponent {
public:
    bool multiplayer = false;
    Handle<Moves_Custom> MC;
    Handle<ItemGrid> slots;
    Handle<Object> details;
    MovePanel figures;
    Handle<Text> equipText;
    /// Shown while the fighter owns no custom move.
    Handle<Object> nothingOwned;
    /// After each change of what is equipped.
    Actions changed;

    void UpdateMoves();
    void SelectCustomMove(int slot);
    void EquipUnequipMove();

private:
    void OnEnable() override;
    std::string MovesOwner() const;
    CardFace FaceOf(int slot, bool selected) const;

    std::vector<const Moves*> owned;
    int currentMoveID = 0;
};

}  // namespace game
