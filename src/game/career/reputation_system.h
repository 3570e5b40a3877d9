#pragma once

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/economy/reputation_rules.h"
#include "game/economy/store_parts.h"

namespace engine {
class Icon;
class Repeater;
class Text;
}  // namespace engine

namespace game {

class BeltFightSystem;
class Career;

/// A special item as its entry shows it.
struct SpecialRepLine {
    std::string name;
    std::string icon;
    int reputation = 0;
};

/// One entry of the fighter's special items.
class SpecialRepEntry : public GameComponent {
public:
    Handle<Text> ItemName;
    Handle<Icon> ItemIcon;
    Handle<Text> RepAmount;

    void Fill(const SpecialRepLine& line);
};

/// The career hub's reputation store: the next item of each of the four ladders, the fighter's special items, and his
/// total reputation, which the title bouts ask for.
class ReputationSystem : public GameComponent {
public:
    Handle<Career> hub;
    /// Opens the title bouts that the reputation reaches.
    Handle<BeltFightSystem> belts;

    /// By ladder: Agent, Social, House, Vehicle.
    List<Handle<Object>> buyButtons;
    /// Shown in place of the buy button once the ladder's last item is bought.
    List<Handle<Object>> topMarks;
    List<Handle<Icon>> itemIcons;
    List<Handle<Text>> itemNames;
    List<Handle<PriceButton>> listPrices;
    List<Handle<Text>> listReputations;

    /// The special items of the fighter, granted to him or bought.
    Handle<Repeater> specialRepGrid;
    Handle<Object> specialRepOffer_NoItemPanel;

    Handle<Object> congratsPanel;
    Handle<Icon> purchasedItem;
    Handle<Text> purchasedName;
    Handle<Text> purchasedReputation;
    List<Handle<Text>> reputationValues;

    /// The sounds and panels of each outcome.
    Actions bought;
    Actions refused;
    Actions shortOfGold;

    /// Worked out at each start and after each purchase; the title bouts read it.
    int currentReputation = 0;

    /// Buys the next item of the ladder 0 to 4: Agent, Social, House, Vehicle or the special one.
    void BuyRepItem(int type);
    void RefreshReputationItemStore();
    void RefreshReputation();

private:
    void OnStart() override;
    std::string Fighter() const;
    int LevelOn(Ladder ladder) const;
    std::vector<SpecialRepLine> SpecialItems() const;

    Ladders ladders;
};

}  // namespace game
