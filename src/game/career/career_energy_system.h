#pragma once

#include "engine/core/actions.h"
#include "game/career/energy_rules.h"
#include "game/core/game_component.h"
#include "game/timing/slot_view.h"

namespace engine {
class Button;
class Graphic;
class Text;
}  // namespace engine

namespace game {

/// Career energy: regenerates it while the career screen is open, makes up for the time away, and refills it.
class CareerEnergySystem : public GameComponent {
public:
    /// The regeneration period. Keep it under an hour: the label drops hours.
    int minutesUntilRegen = 10;
    int energyCashCost = 500;

    List<Handle<Graphic>> energySlots;
    List<Handle<Graphic>> energySlots_PurchasePanel;
    Handle<Text> energyCounter;
    /// The countdown to the next energy, in minutes. With nothing to count down, the energy is full.
    Handle<TimedSlotView> energyTimer;
    Handle<PriceButton> priceText;
    /// Locked while the energy is full.
    Handle<engine::Button> buyButton;
    Handle<Object> noEnergyPanel;
    Handle<Object> emptyEnergyOneTimePanel;
    Handle<Object> energyPurchasePanel;
    /// The sounds and effects of each outcome.
    Actions refilled;
    Actions refused;

    void RefreshEnergy();
    /// Shows the panel that celebrates a refill.
    void RefreshEnergy_PurchasePanel();
    void BuyEnergyWithCash();
    /// Refills for free, once in the life of a profile.
    void OneTimeEnergy();
    /// Adds one energy, without charging for it.
    void RechargeCash();
    /// Fills the energy quietly.
    void FirstTimeEnergy();
    void RechargeDEBUG() { FirstTimeEnergy(); }

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override { SaveCountdown(); }

    int Period() const { return minutesUntilRegen * 60; }
    void CheckEnergy();
    void Tick();
    void Refill(int energy);
    void SaveCountdown() const;

    /// Seconds until the next energy; empty until the time away has been applied.
    std::optional<int> regenTimer;
};

}  // namespace game
