/*
 * Keeps the stored energy and the countdown to the next one in step. Starting first applies the
 * time away in CheckEnergy, after which Tick runs every second. The countdown lives in regenTimer
 * and is saved along with the wall-clock time, on pausing and closing as well as on ticks below
 * the maximum, so that the next start can tell how long the player was gone. Buying and the
 * refills change the stored number and then redraw from it.
 */
#include "game/career/career_energy_system.h"

#include "engine/core/declare.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/core/notices.h"
#include "game/economy/shop.h"
#include "game/services/ad_records.h"
#include "game/timing/timer_rules.h"

namespace game {
namespace {

// With an energy of 2, cells 0 and 1 are shown and the rest hidden. The color depends on the
// total, so all cells share it.
void LightCells(const List<Handle<Graphic>>& cells, int energy) {
    for (int cell = 0; cell < cells.Count(); ++cell) {
        cells[cell]->Owner().SetActive(cell < energy);
        cells[cell]->color = EnergyColor(energy);
    }
}

}  // namespace

RC_COMPONENT(CareerEnergySystem) {
    RC_FIELDS(minutesUntilRegen, energyCashCost, energySlots, energySlots_PurchasePanel, energyCounter, energyTimer,
              priceText, buyButton, noEnergyPanel, emptyEnergyOneTimePanel, energyPurchasePanel, refilled, refused);
    RC_OPERATIONS(RefreshEnergy, RefreshEnergy_PurchasePanel, BuyEnergyWithCash, OneTimeEnergy, RechargeCash,
                  FirstTimeEnergy, RechargeDEBUG);
}

// A new profile starts full, because the maximum is stored only where no energy is. CheckEnergy
// must run before the timer is set up, since Tick reads regenTimer without checking that it has a
// value.
void CareerEnergySystem::OnStart() {
    kCareerEnergy(Stores()).SetIfAbsent(kMaxCareerEnergy);
    priceText->Ask(energyCashCost, std::to_string(energyCashCost));
    CheckEnergy();
    RefreshEnergy();
    Every(1.0f, 1.0f, [this] { Tick(); });
    Notices<RewardedAdPaid>::Of(GetWorld()).Listen(*this, [this](const RewardedAdPaid& paid) {
        // Rewards for other things are ignored. The listener itself adds no energy; it closes the
        // panel and redraws from the stored number.
        if (paid.reward != "Energy") return;
        noEnergyPanel->Hide();
        RefreshEnergy_PurchasePanel();
        RefreshEnergy();
        refilled();
    });
}

void CareerEnergySystem::OnPause(bool paused) {
    if (paused) SaveCountdown();
}

// With no saved countdown the energy stays as stored and a full period begins: 10 minutes make 600
// seconds.
void CareerEnergySystem::CheckEnergy() {
    RegenState state{kCareerEnergy(Stores()).Get(), Period()};
    if (const std::optional<SavedCountdown> saved = TimedSlot(Stores(), kEnergyTimer).Saved(Time().WallNow()))
        state = CatchUpRegen({state.count, saved->remainingSeconds}, saved->secondsAway, Period(), kMaxCareerEnergy);
    kCareerEnergy(Stores()).Set(state.count);
    regenTimer = state.countdown;
    // In the same commit as the energy, so that the time away is neither paid twice nor lost.
    SaveCountdown();
}

void CareerEnergySystem::Tick() {
    const int before = kCareerEnergy(Stores()).Get();
    // The label shows whole minutes, so the energy arrives as it would turn to zero.
    constexpr int kLastMinute = 60;
    const RegenState state = TickRegen({before, *regenTimer}, Period(), kMaxCareerEnergy, kLastMinute);
    regenTimer = state.countdown;
    // At full energy the tick ends here, with nothing stored or redrawn. The test uses the number
    // from before the tick, so the tick that fills the last cell still gets stored and shown.
    if (before >= kMaxCareerEnergy) return;
    kCareerEnergy(Stores()).Set(state.count);
    SaveCountdown();
    RefreshEnergy();
    // Closes the panel only on a tick that brought energy, not on every second of the countdown.
    if (state.count > before) noEnergyPanel->Hide();
}

void CareerEnergySystem::SaveCountdown() const {
    // Pausing or closing can come before the time away has been applied. Saving then would
    // overwrite the countdown from which that time is worked out.
    if (!regenTimer) return;
    TimedSlot(Stores(), kEnergyTimer).SaveCountdown(*regenTimer, Time().WallNow());
}

void CareerEnergySystem::RefreshEnergy() {
    const int energy = kCareerEnergy(Stores()).Get();
    LightCells(energySlots, energy);
    energyCounter->SetText(std::to_string(energy));
    buyButton->interactable = energy < kMaxCareerEnergy;
    const bool full = energy >= kMaxCareerEnergy;
    // Full energy gets an empty face. Before the countdown is known, the label shows a whole
    // period.
    energyTimer->Show(full ? SlotFace{} : SlotFace{SlotStatus::Running, regenTimer.value_or(Period())});
}

void CareerEnergySystem::RefreshEnergy_PurchasePanel() {
    energyPurchasePanel->Show();
    LightCells(energySlots_PurchasePanel, kCareerEnergy(Stores()).Get());
}

// Takes the new total and not an amount to add, so callers work out and cap the number themselves.
void CareerEnergySystem::Refill(int energy) {
    kCareerEnergy(Stores()).Set(energy);
    noEnergyPanel->Hide();
    emptyEnergyOneTimePanel->Hide();
    RefreshEnergy_PurchasePanel();
    RefreshEnergy();
    refilled();
}

void CareerEnergySystem::BuyEnergyWithCash() {
    const Offer oneEnergy{
        .item = std::string(kCareerEnergy.name),
        .prices = {{Currency::Silver, energyCashCost}},
        .grant = [](Storage& stores) { kCareerEnergy(stores).Add(1); },
        .owned = [](Storage& stores) { return kCareerEnergy(stores).Get() >= kMaxCareerEnergy; },
    };
    const Receipt receipt = Buy(GetWorld(), oneEnergy);
    if (receipt.Repeated()) return;
    if (!receipt) return refused();
    // The grant has already added the energy, so the stored total is passed on as it is: going
    // from 2 to 3, this hands over 3 and adds nothing more.
    Refill(kCareerEnergy(Stores()).Get());
}

void CareerEnergySystem::RechargeCash() {
    // Adds one and caps it, so at the maximum the total stays the same, though the panel and the
    // effects still appear.
    Refill(std::min(engine::SaturatingAdd(kCareerEnergy(Stores()).Get(), 1), kMaxCareerEnergy));
}

void CareerEnergySystem::OneTimeEnergy() {
    // The flag is checked and set before the refill, so a second press does nothing.
    if (kFreeRefillTaken(Stores()).Get()) return;
    kFreeRefillTaken(Stores()).Set(true);
    Refill(kMaxCareerEnergy);
}

// Leaves the panels and the refilled effects alone, unlike Refill.
void CareerEnergySystem::FirstTimeEnergy() {
    kCareerEnergy(Stores()).Set(kMaxCareerEnergy);
    RefreshEnergy();
}

}  // namespace game
