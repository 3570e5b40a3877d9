/*
 * Draws the player's balances in text labels and keeps them current. Each display compares the
 * storage revision every late frame and, when its balance has moved, calls CountUp, which goes
 * through Show; direct charges call Show themselves. Show is the one place that writes the label's
 * text and notes what was drawn, so other code must go through it or the comparison goes stale. A
 * shared BalanceReveal service can hold back balances that grow while a given object is active.
 */
#include "game/economy/currency_displays.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"

namespace game {
namespace {

// Online play has ability points of its own, so reads and charges must both come through here to
// reach the same balance.
Slot<int> AbilityPointsKey(Storage& stores) {
    const bool online = CurrentGameMode(stores) == GameMode::Multiplayer;
    return Wallet(stores).Key(online ? Currency::MultiplayerAbillityPoints : Currency::AbillityPoints);
}

/// What holds the growing balances back, while it is shown.
struct BalanceReveal {
    Handle<const Object> reveal;

    // With no reveal set the handle is empty and nothing is held.
    bool Holds() const { return reveal && reveal->Active(); }
};

// Currencies with a component class get that class; the last three share BalanceLabel, which has
// to be told its currency.
void AddDisplay(Object& object, Currency currency) {
    switch (currency) {
        case Currency::Gold: object.Add<GlobalGoldScript>(); return;
        case Currency::Silver: object.Add<GlobalExpScript>(); return;
        case Currency::PermanentBoosts: object.Add<GlobalPermanentBoost>(); return;
        case Currency::TrainingTickets: object.Add<GlobalTrainingTickets>(); return;
        case Currency::MedicalPacks: object.Add<MedicalPackCurrency>(); return;
        case Currency::Blueprints: object.Add<BlueprintSystem>(); return;
        case Currency::AbillityPoints: object.Add<GlobalAbillityPoints>(); return;
        case Currency::Boosts:
        case Currency::MultiplayerAbillityPoints:
        case Currency::Coins: object.Add<BalanceLabel>().Of(currency); return;
    }
}

}  // namespace

RC_COMPONENT(GlobalGoldScript) {
    RC_OPERATIONS(CalcGold);
}
RC_COMPONENT(GlobalExpScript) {
    RC_OPERATIONS(CalcSilver);
}
RC_COMPONENT(GlobalPermanentBoost) {
    RC_OPERATIONS(CalcPermanentBoosts);
}
RC_COMPONENT(GlobalTrainingTickets) {
    // A CurrencyChip gives it to its object.
    declare.AddedByCode();
    RC_OPERATIONS(CalcTrainingTickets);
}
RC_COMPONENT(MedicalPackCurrency) {
    // A CurrencyChip gives it to its object.
    declare.AddedByCode();
    RC_OPERATIONS(CalcMedicalPacks);
}
RC_COMPONENT(BlueprintSystem) {
    // A CurrencyChip gives it to its object.
    declare.AddedByCode();
    RC_OPERATIONS(Refresh);
}
RC_COMPONENT(GlobalAbillityPoints) {
    RC_FIELDS(unspentMark);
    RC_OPERATIONS(CalcAbillityPoints, RefreshAP);
}
RC_COMPONENT(AllCurrencies) {
    // Every display redraws itself when its balance changes, so no screen needs to ask.
    declare.HasNoEffect();
    RC_OPERATIONS(RefreshGold, RefreshCash, RefreshTickets, RefreshMedPacks, RefreshBlueprints, RefreshBoosts,
                  RefreshAbillityPoints);
}
RC_COMPONENT(BalanceLabel) {
    declare.AddedByCode();
}
RC_COMPONENT(CurrencyChip) {
    RC_FIELDS(currency);
}
RC_COMPONENT(MiniGoldShopSystem) {
    RC_FIELDS(miniGoldPanel);
    RC_OPERATIONS(OpenMiniGoldPanel);
}

int CurrencyDisplay::Balance() const {
    return Wallet(Stores()).Key(currency).Get();
}

void CurrencyDisplay::Charge(int cost) {
    // Shows the new balance at once, without counting. Show also notes the revision, so the next
    // late frame does not draw the same change again.
    Show(Wallet(Stores()).Key(currency).Add(-cost), digits);
}

void CurrencyDisplay::OnLateFrame() {
    const std::uint64_t revision = Stores().Revision();
    // Without a write to storage no balance can have moved, so most frames end here without
    // reading one.
    if (revision == seenRevision) return;
    const int balance = Balance();
    // A held balance is looked at again each frame, until what holds it closes.
    if (balance > drawnFrom && Service<BalanceReveal>().Holds()) return;
    seenRevision = revision;
    if (balance != drawnFrom) CountUp();
}

void CurrencyDisplay::Show(int balance, Digits style) {
    shown = balance;
    // Kept apart from `shown`, as a caller may pass a number other than the stored balance. Later
    // changes are measured against storage, and counting starts from what the label displayed.
    drawnFrom = Balance();
    seenRevision = Stores().Revision();
    Owner().Get<Text>()->SetText(style == Digits::Dotted ? DottedThousands(balance) : std::to_string(balance));
    OnShown(balance);
}

void CurrencyDisplay::CountUp() {
    // Read before Show overwrites it. Going from 500 to 800 the label is set to 800 and then
    // counts up from 500; going from 800 to 500 it just changes.
    const int before = shown;
    Show(Balance(), digits);
    // The count sets thousands apart, so it suits only a label that does.
    const bool dotted = digits == Digits::Dotted && shown < kFirstUndottedBalance;
    if (dotted && shown > before && Owner().Active()) Owner().Get<Text>()->CountTo(before, shown);
}

void GlobalTrainingTickets::OnStart() {
    Wallet(Stores()).Mirror(Shows());
    CurrencyDisplay::OnStart();
}

void GlobalTrainingTickets::CalcTrainingTickets(int TrainingTickets_Cost) {
    Show(Wallet(Stores()).Add(Shows(), -TrainingTickets_Cost), Digits::Dotted);
}

void BlueprintSystem::OnStart() {
    Wallet(Stores()).Key(Shows()).SetIfAbsent(0);
    CurrencyDisplay::OnStart();
}

void GlobalAbillityPoints::OnStart() {
    // Shows 0 and skips the rest of the start, since no fighter is in play.
    if (CurrentGameMode(Stores()) == GameMode::None) return Show(0, Digits::Dotted);
    MirrorFighter({Currency::AbillityPoints});
    CurrencyDisplay::OnStart();
}

int GlobalAbillityPoints::Balance() const {
    // Outside every game mode there is no fighter whose points these are.
    if (CurrentGameMode(Stores()) == GameMode::None) return 0;
    return AbilityPointsKey(Stores()).Get();
}

void GlobalAbillityPoints::OnShown(int balance) {
    if (unspentMark) unspentMark->SetActive(balance > 0);
}

// Does nothing online, where the points are a separate currency, or when the career fighter has no
// file to take balances from.
void GlobalAbillityPoints::MirrorFighter(std::initializer_list<Currency> currencies) const {
    if (CurrentGameMode(Stores()) == GameMode::Multiplayer) return;
    if (!FighterFile(Stores(), kCareerFighter(Stores()).Get()).Exists()) return;
    for (Currency held : currencies) Wallet(Stores()).Mirror(held);
}

void GlobalAbillityPoints::CalcAbillityPoints(int AbillityPoints_Cost) {
    // Outside every mode nothing is charged, but the label is still redrawn, as 0.
    if (CurrentGameMode(Stores()) != GameMode::None) AbilityPointsKey(Stores()).Add(-AbillityPoints_Cost);
    Show(Balance(), Digits::Dotted);
}

void GlobalAbillityPoints::RefreshAP() {
    if (CurrentGameMode(Stores()) == GameMode::None) return;
    MirrorFighter({Currency::AbillityPoints, Currency::TrainingTickets, Currency::PermanentBoosts});
    // Plain digits last only until the next change of balance, which CountUp draws in the
    // display's own style.
    Show(Balance(), Digits::Plain);
}

void AllCurrencies::RefreshTickets() {
    // Mirrored first, so that the displays read the balance after it.
    Wallet(Stores()).Mirror(Currency::TrainingTickets);
    Refresh(Currency::TrainingTickets);
}

void AllCurrencies::Refresh(Currency currency) {
    RefreshCurrencyDisplays(GetWorld(), currency);
}

void CurrencyChip::OnWake() {
    // A display placed on the object by hand wins, so a label never gets two. An unknown currency
    // name is logged and adds none.
    if (Owner().Get<CurrencyDisplay>()) return;
    if (const std::optional<Currency> shown = CurrencyNamed(currency)) return AddDisplay(Owner(), *shown);
    LogError("{}: no currency is named \"{}\"", Owner().Path(), currency);
}

void HoldGrowingBalances(World& world, const Object& reveal) {
    // Refreshed before the hold begins, so everything earned so far is drawn and only later growth
    // waits.
    RefreshCurrencyDisplays(world);
    world.Service<BalanceReveal>().reveal = &reveal;
}

void RefreshCurrencyDisplays(World& world, std::optional<Currency> only) {
    // Calls CountUp directly, past both the revision check and the hold, so a held balance is
    // drawn too. No currency given means every display in the scene.
    for (const Handle<CurrencyDisplay>& display : world.Scene().GetAllInChildren<CurrencyDisplay>())
        if (!only || display->Shows() == only) display->CountUp();
}

}  // namespace game
