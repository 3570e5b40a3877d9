#pragma once

#include "game/core/game_component.h"
#include "game/economy/wallet.h"

namespace game {

/// Shows one balance on the text of its own object: when the scene starts, and whenever it is asked. It never polls.
/// The `Calc...` operations subtract their cost without a floor, store and redraw; a cost of 0 is a plain redraw.
class CurrencyDisplay : public GameComponent {
public:
    Currency Shows() const { return currency; }
    /// Redraws, counting up to a balance that has grown.
    void CountUp();

protected:
    enum class Digits { Dotted, Plain };

    CurrencyDisplay(Currency currency, Digits digits) : currency(currency), digits(digits) {}

    void OnStart() override { Show(Balance(), digits); }
    virtual int Balance() const;
    /// Whatever else follows the balance shown.
    virtual void OnShown(int /*balance*/) {}
    void Charge(int cost);
    void Show(int balance, Digits style);

private:
    Currency currency;
    Digits digits;
    int shown = 0;
};

class GlobalGoldScript : public CurrencyDisplay {
public:
    GlobalGoldScript() : CurrencyDisplay(Currency::Gold, Digits::Dotted) {}
    void CalcGold(int Gold_Cost) { Charge(Gold_Cost); }
};

/// Cash.
class GlobalExpScript : public CurrencyDisplay {
public:
    GlobalExpScript() : CurrencyDisplay(Currency::Silver, Digits::Dotted) {}
    void CalcSilver(int Silver_Cost) { Charge(Silver_Cost); }
};

/// Works on the key alone; whoever spends a fighter's items keeps its file.
class GlobalPermanentBoost : public CurrencyDisplay {
public:
    GlobalPermanentBoost() : CurrencyDisplay(Currency::PermanentBoosts, Digits::Dotted) {}
    void CalcPermanentBoosts(int PermanentBoosts_Cost) { Charge(PermanentBoosts_Cost); }
};

/// The career fighter's tickets.
class GlobalTrainingTickets : public CurrencyDisplay {
public:
    GlobalTrainingTickets() : CurrencyDisplay(Currency::TrainingTickets, Digits::Dotted) {}
    void CalcTrainingTickets(int TrainingTickets_Cost);

private:
    void OnStart() override;
};

class MedicalPackCurrency : public CurrencyDisplay {
public:
    MedicalPackCurrency() : CurrencyDisplay(Currency::MedicalPacks, Digits::Plain) {}
    /// Shows the difference and stores nothing.
    void CalcMedicalPacks(int count) { Show(Balance() - count, Digits::Plain); }
};

class BlueprintSystem : public CurrencyDisplay {
public:
    BlueprintSystem() : CurrencyDisplay(Currency::Blueprints, Digits::Plain) {}
    void Refresh() { Show(Balance(), Digits::Plain); }

private:
    void OnStart() override;
};

/// The online balance in the game mode "Multiplayer", and the career fighter's in any other.
class GlobalAbillityPoints : public CurrencyDisplay {
public:
    /// Shown while there are points to spend, so that the way to spend them catches the eye.
    Handle<Object> unspentMark;

    GlobalAbillityPoints() : CurrencyDisplay(Currency::AbillityPoints, Digits::Dotted) {}
    /// Changes the key alone; a caller that spends career points writes the fighter's file too.
    void CalcAbillityPoints(int AbillityPoints_Cost);
    /// Brings the keys of the career fighter's three balances in step with its file, and redraws.
    void RefreshAP();

private:
    void OnStart() override;
    int Balance() const override;
    void OnShown(int balance) override;
    void MirrorFighter(std::initializer_list<Currency> currencies) const;
};

/// Redraws every display of a currency in the scene, hidden or not.
class AllCurrencies : public GameComponent {
public:
    void RefreshGold() { Refresh(Currency::Gold); }
    void RefreshCash() { Refresh(Currency::Silver); }
    void RefreshTickets();
    void RefreshMedPacks() { Refresh(Currency::MedicalPacks); }
    void RefreshBlueprints() { Refresh(Currency::Blueprints); }
    void RefreshAbillityPoints() { Refresh(Currency::AbillityPoints); }
    void RefreshBoosts() { Refresh(Currency::Boosts); }
    // TODO: RefreshMPAbillityPoints through GlobalMultiplayerAttributes

private:
    void Refresh(Currency currency);
};

/// Redraws every display of the scene, or those of one currency, after the wallet has been changed directly.
void RefreshCurrencyDisplays(World& world, std::optional<Currency> only = std::nullopt);

/// Buying screens call it when a Gold price is above the balance.
class MiniGoldShopSystem : public GameComponent {
public:
    Handle<Object> miniGoldPanel;

    void OpenMiniGoldPanel() { miniGoldPanel->Show(); }
};

}  // namespace game
