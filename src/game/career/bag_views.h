#pragma once

#include "game/career/reward_bag.h"
#include "game/core/game_component.h"
#include "game/timing/slot_view.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The widgets that show reward bags. They know no store; `CareerRewardSystem` tells them what to show.
namespace game {

class CareerRewardSystem;

/// What a tap on a slot's bag would do.
enum class BagOffer { Nothing, StartUnlock, BuyWaiting, BuyUnlocking, Claim };

struct BagFace {
    /// Empty for a free slot.
    std::optional<Rarity> rarity;
    BagOffer offer = BagOffer::Nothing;
    /// The full unlock time, or what is left of it.
    int seconds = 0;
    /// In Gold.
    int price = 0;

    SlotFace Slot() const;
};

/// A bag with its offer: a slot of the hub, or the window that a tap on one opens. The slot's time, price and states
/// are the `TimedSlotView`'s.
class BagView : public GameComponent {
public:
    Handle<Image> picture;
    Handle<Text> title;
    Handle<TimedSlotView> slot;
    /// What shows for a free slot.
    List<Handle<Object>> whenEmpty;

    void Show(const BagFace& face);
};

/// The open button of the bag window.
class BagName : public GameComponent {
public:
    int bagSlot = 0;
    Handle<CareerRewardSystem> CRS;

    void OpenSlot();
};

/// Reveals what a bag held, one card after another.
class PrizePanel : public GameComponent {
public:
    Handle<Image> picture;
    Handle<Text> title;
    /// A hidden card to copy, with the children Picture, Amount and Caption.
    Handle<Object> prizeCard;
    Handle<Object> prizes;

    /// The three highest rarities show the compensation in place of what was owned already.
    void Show(const RewardBag& bag, Compensated owned);

private:
    void AddCard(const std::string& picture, int amount, const std::string& caption);
    void AddCard(CurrencyAmount prize);

    int cardsShown = 0;
};

}  // namespace game
