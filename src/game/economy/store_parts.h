#pragma once

#include <optional>
#include <string>

#include "engine/core/actions.h"
#include "engine/ui/control.h"
#include "game/core/game_component.h"
#include "game/economy/wallet.h"
#include "game/util/pool_extensions.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace game {

/// What one card of a store shows.
struct CardFace {
    std::string caption;
    /// A texture, such as "Currencies/Gold".
    std::string picture;
    /// Tints the picture, as a swatch of a colour does.
    std::optional<Color> tint;
    /// None for an item that is not for sale.
    std::optional<CurrencyAmount> price;
    bool owned = false;
    bool equipped = false;
    bool locked = false;
    bool selected = false;
    /// A short word in the card's corner, such as a move's level; none when empty.
    std::string note;
};

/// One item of a store (`use: ui/item_card`): its picture and name, and its price until it is owned, in `shortColor`
/// while the player's balance is below it.
class ItemCard : public GameComponent {
public:
    Handle<Text> caption;
    Handle<Image> picture;
    /// The price, with the picture of its currency; none on a card of rewards.
    Handle<Object> price;
    Handle<Image> priceCurrency;
    Handle<Text> priceAmount;
    Handle<Object> ownedMark;
    Handle<Object> equippedMark;
    Handle<Object> lockedMark;
    Handle<Object> selectedMark;
    /// The face's note and the corner that holds it, on cards that have one.
    Handle<Object> noteMark;
    Handle<Text> note;
    Color shortColor;

    void Show(const CardFace& face);

private:
    void OnLateFrame() override;
    void ColourPrice();

    std::optional<CurrencyAmount> shownPrice;
    /// The amount's own colour, taken before it is first changed.
    std::optional<Color> amountColor;
    /// The picture's own colour, for faces without a tint.
    std::optional<Color> tintless;
    std::uint64_t seenRevision = 0;
};

/// Whether the player's balance is below `price`.
bool FallsShort(engine::Storage& stores, const CurrencyAmount& price);

/// The price on a priced button (`use: ui/price_button`), in `shortColor` while the player's balance is below it and
/// in its own colour again once the balance covers it. The screen gives the price with `Ask`, which also shows it and
/// its currency's picture; a button whose price content fixes asks `price` in `currencyName` from the start. Whatever
/// else the amount shows, such as a balance or what an ad pays, is never coloured.
class PriceButton : public GameComponent {
public:
    Handle<Image> currency;
    Handle<Text> amount;
    /// The currency that content gave, which tells online ability points from the fighter's, as their picture cannot.
    std::string currencyName;
    /// The price that content shows; 0 on a button whose screen sets its price or shows no price.
    int price = 0;
    Color shortColor;

    /// Shows `asked` with its currency's picture, written as `shown` on a screen that spells its prices its own way,
    /// and colours it from now on.
    void Ask(const CurrencyAmount& asked, const std::string& shown);
    void Ask(const CurrencyAmount& asked);
    /// The same, in the currency and with the picture that content gave.
    void Ask(int asked, const std::string& shown);

private:
    void OnStart() override;
    void OnLateFrame() override;
    void Show(const CurrencyAmount& price, const std::string& shown);
    void Colour();

    std::optional<CurrencyAmount> asked;
    /// The amount's own colour, taken before it is first changed.
    std::optional<Color> ownColor;
    std::uint64_t seenRevision = 0;
};

/// A store's cards (`use: ui/item_grid`), made from its hidden pattern card, one for each item of a catalogue, in the
/// catalogue's order. A tap on a card calls `picked` with the item's position in the catalogue.
class ItemGrid : public GameComponent {
public:
    /// A hidden card with an `ItemCard`, in the container that the cards fill.
    Handle<Object> pattern;
    ValueActions picked;
    /// The cards of a grid that never changes, made when it starts; a store fills its own.
    List<CardFace> items;

    /// Throws the cards away and makes one for each item.
    void Fill(const List<CardFace>& catalogue);
    /// Redraws the card of one item.
    void Redraw(int item, const CardFace& face);
    /// Takes the card of one item out of the grid, as a store that lists only what is still to be had does once it is
    /// bought.
    void Drop(int item);
    int Count() const { return cards.Count(); }
    /// Empty once the item's card has been dropped.
    Handle<ItemCard> CardOf(int item) const;

private:
    void OnStart() override;

    PoolExtensions::Pool cards;
};

/// Names for a moment what a store has just sold (`use: ui/bought_note`), for a store whose card moves on to the next
/// item as soon as one is bought.
class BoughtNote : public GameComponent {
public:
    Handle<Text> name;
    float seconds = 2.5f;

    void Show(const std::string& bought);

private:
    RoutineHandle hiding;
};

/// Steps a swipe store through its packs (`use: ui/pager`): the arrows, a swipe across it, and a dot for each pack.
class Pager : public engine::Control {
public:
    /// What the left arrow or a swipe to the right ask for, and the right arrow or a swipe to the left.
    Actions previous;
    Actions next;
    /// A row for the dots, made from its first child.
    Handle<Object> dots;
    /// The dots to show, the first lit, until a store marks its own.
    int pages = 0;

    void Previous() { previous(); }
    void Next() { next(); }
    /// Lights the dot of `index` among `count`.
    void Mark(int index, int count);

private:
    void OnStart() override;
    void OnPress(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnRelease(bool tapped) override;
    bool KeepsDrags() const override { return true; }

    float swept = 0.0f;
};

}  // namespace game
