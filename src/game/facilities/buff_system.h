#pragma once

#include <string>
#include <vector>

#include "engine/core/actions.h"
#include "game/core/game_component.h"

namespace engine {
class Graphic;
class Icon;
class Text;
}  // namespace engine

namespace game {

struct Buff;

/// The buff screen: the stock of each kind, the buff armed on the fighter, the pair that a won bout left waiting, and
/// the runs of random buffs that the buff center pays.
class BuffSystem : public GameComponent {
public:
    /// The screen serves the event league's hired fighter rather than the career fighter.
    bool hiredFighter = false;
    /// Parallel to the six kinds, in their order: the stock's labels, the arming buttons (each named after its
    /// kind), their glow, and the run panel's "+N" labels.
    List<Handle<Text>> amountTexts;
    List<Handle<Graphic>> allBuffButtons;
    List<Handle<Object>> allBuffParticles;
    List<Handle<Text>> allEarnedText;
    Handle<Object> buffsContentPanel;
    /// Calls the player to a waiting pair from outside the screen.
    Handle<Object> pairMark;
    /// Says where buffs come from, while the stock is empty and no pair waits.
    Handle<Object> emptyHint;
    Handle<Object> buffsPrizePanel;
    Handle<Object> buffsPanel;
    Handle<Icon> offensiveCard;
    Handle<Icon> defensiveCard;
    Handle<Text> offensiveCardName;
    Handle<Text> defensiveCardName;
    Actions refused;
    Actions powered;

    void ClaimBuffs();
    void UseBuff(std::string buffName);
    void UseBuffHired(std::string buffName);
    void RefreshBuffButtons();
    void RefreshBuffButtonsHIRED();
    /// Draws the stage's buffs into the stock and shows them: stage 0 gives 2, 1 gives 5, 2 gives 7 and 3 gives 10.
    void ClaimRandomBuffs(int stage);
    /// Shows a run that has been drawn already.
    void ShowRun(const std::vector<const Buff*>& drawn);

private:
    void OnStart() override;
    void ShowStock();
    void Arm(const std::string& fighter, const std::string& buffName);
    void LightButtons(const std::string& fighter);
};

}  // namespace game
