#pragma once

#include <string>

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/economy/store_parts.h"
#include "game/events/rivals_rules.h"

namespace engine {
class Icon;
class Image;
class Text;
}  // namespace engine

namespace game {

class LoadLevel;
struct RivalsScript;

/// One bout's card on the rivals screen.
class RivalsBoutCard : public GameComponent {
public:
    Handle<Image> card;
    Handle<Image> player1Image;
    Handle<Image> player2Image;
    /// Arrows that point up for the side whom the bout favours.
    Handle<Icon> player1Form;
    Handle<Icon> player2Form;
    Handle<Object> fightBtn;
    Handle<Object> rebuyBtn;
    Handle<Image> statusSprite;
    Handle<Text> statusText;
    Handle<Text> player1Surname;
    Handle<Text> player2Surname;
    /// Lit from the first.
    List<Handle<Object>> stars;
};

/// The rivals screen: the three bouts of the day's event with their results and stars, their retries, by a rewarded
/// ad first and then by Gold, and the day's end once all three are won.
class RivalsSystem : public GameComponent {
public:
    /// Texture names.
    std::string wonSprite;
    std::string lostSprite;
    std::string paragonCardSprite;
    std::string brawlingCardSprite;
    List<Handle<RivalsBoutCard>> bouts;
    Handle<LoadLevel> LL;
    /// Where a bout goes first.
    std::string boutScene = "MMA_GameScene";
    Handle<Object> rebuyPanel;
    Handle<Object> adPanel;
    Handle<Object> goldBuyPanel;
    Handle<PriceButton> rebuyPrice;
    /// The Gold price of a retry before this visit raises it.
    int rebuyPriceInt = 0;
    Handle<Text> currentStars;
    Handle<Text> eventTitle;
    Handle<Object> finishTodaysRewardBtn;
    Actions paid;
    Actions refused;
    int matchToRebuy = 0;

    void RefreshRivalStatus(int matchID);
    void FinishAvailable();
    void StartRivals(int matchID);
    void RebuyFunction(int matchID);
    void RebuyDoublePrice(int amount);
    void WatchAdFoRebuy();
    void PayRebuy();
    void FinishTodaysReward();
    void AdvanceRivals();
    void ResetRivals();
    void StopCustomEventMode();
    int Price() const { return price.price; }

private:
    void OnStart() override;
    void OnQuit() override;
    void ShowBout(int n);
    bool AllWon();

    const RivalsScript* currentRivals = nullptr;
    RetryPrice price;
};

}  // namespace game
