#pragma once

#include "game/core/game_component.h"
#include "game/economy/wallet.h"

namespace game {

/// Shows one balance on the text of its own object, and redraws itself whenever that balance changes, counting up to
/// one that has grown. Nobody needs to ask it to. The `Calc...` operations subtract their cost without a floor, store
/// and redraw; a cost of 0 is a plain redraw.
class CurrencyDisplay : public GameComponent {
public:
    Currency Shows() const { return currency; }
    /// Redraws, counting up to a balance that has grown.
    void CountUp();

protected:
    enum class Digits { Dotted, Plain };

    CurrencyDisplay(Currency currency, Digits digits) : currency(currency), digits(digits) {}

    void OnStart() override { Show(Balance(), digits); }
    void OnLateFrame() override;
    virtual int Balance() const;
    /// Whatever else follows the balance shown.
    virtual void OnShown(int /*balance*/) {}
    void Charge(int cost);
    void Show(int balance, Digits style);
    void SetCurrency(Currency shown) { currency = shown; }

private:
    Currency currency;
    Digits digits;
    int shown = 0;
    /// The balance that the label was last drawn from, and the stores' revision when it was last compared.
    int drawnFrom = 0;
    std::uint64_t seenRevision = 0;
};

/// A plain balance, for a currency that has no display of its own.
class BalanceLabel : public CurrencyDisplay {
public:
    BalanceLabel() : CurrencyDisplay(Currency::Gold, Digits::Dotted) {}
    void Of(Currency currency) { SetCurrency(currency); }
};

/// Gives its object the display of the currency that it names, by key or as the chip's picture is named ("Cash",
/// "AbilityPoints"), unless the object has one already.
class CurrencyChip : public GameComponent {
public:
    std::string currency;

private:
    void OnWake() override;
};

/// While `reveal` is shown, the scene's balances that grow wait for it to close before they count up; those that fall
/// show at once. Every display shows the stores as they stand when it is called: call it before granting.
void HoldGrowingBalances(World& world, const Object& reveal);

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

private:
    void Refresh(Currency currency);
};

/// Redraws every display of the scene, or those of one currency, at once rather than at the end of the frame.
void RefreshCurrencyDisplays(World& world, std::optional<Currency> only = std::nullopt);

/// Buying screens call it when a Gold price is above the balance. Any screen may carry the dialog
/// (`use: economy/gold_dialog`), which holds this component and its small gold shop.
class MiniGoldShopSystem : public GameComponent {
public:
    Handle<Object> miniGoldPanel;

    void OpenMiniGoldPanel() { miniGoldPanel->Show(); }
};

}  // namespace game
