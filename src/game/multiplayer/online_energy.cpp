// The online fight energy's refill: one unit a period up to the most, the time away credited by the wall clock.

#include <array>

#include "engine/core/actions.h"
#include "engine/core/declare.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_component.h"
#include "game/core/notices.h"
#include "game/economy/shop.h"
#include "game/multiplayer/online_account_records.h"
#include "game/services/ad_records.h"
#include "game/timing/timed_slot.h"
#include "game/timing/timer_rules.h"

namespace game {

using namespace engine;

namespace {

constexpr int kMostEnergy = 5;
/// The countdown to the next unit, saved with the date at every change and when the game is paused.
constexpr TimedSlotKeys kRefillTimer{.remaining = {"RemainingCooldownCounter"},
                                     .savedAt = {"RemainingCooldownCounterDate"}};

}  // namespace

/// Refills the online energy while the hub is open, and on its start credits the time spent away, once: the new
/// energy and the countdown are stored in the same frame.
class CooldownTimer : public GameComponent {
public:
    /// The refill period in seconds.
    int cooldownAmount = 600;
    Handle<Text> energyText;
    Handle<Text> timerText;

private:
    void OnStart() override {
        const auto energy = kOnlineEnergy(Stores());
        if (!energy.Exists() || energy.Get() > kMostEnergy) energy.Set(kMostEnergy);
        RegenState state{energy.Get(), cooldownAmount};
        if (const std::optional<SavedCountdown> saved = TimedSlot(Stores(), kRefillTimer).Saved(Time().WallNow()))
            state =
                CatchUpRegen({state.count, saved->remainingSeconds}, saved->secondsAway, cooldownAmount, kMostEnergy);
        // Energy spent below 0 on the way to a belt bout comes back from there.
        if (energy.Get() < kMostEnergy) energy.Set(state.count);
        countdown = state.countdown;
        Save();
        Redraw();
        Every(1.0f, 1.0f, [this] { Tick(); });
    }

    void OnPause(bool paused) override {
        if (paused) Save();
    }

    void Tick() {
        const auto energy = kOnlineEnergy(Stores());
        const int before = energy.Get();
        const RegenState state = TickRegen({before, countdown}, cooldownAmount, kMostEnergy, 1);
        countdown = state.countdown;
        if (before >= kMostEnergy) return Redraw();
        energy.Set(state.count);
        Save();
        Redraw();
    }

    void Save() const { TimedSlot(Stores(), kRefillTimer).SaveCountdown(countdown, Time().WallNow()); }

    void Redraw() const {
        const int energy = kOnlineEnergy(Stores()).Get();
        if (energyText) energyText->SetText(fmt::format("{}/{}", energy, kMostEnergy));
        if (timerText)
            timerText->SetText(energy >= kMostEnergy ? "" : ClockText(countdown, ClockFace::HoursMinutesSeconds));
    }

    int countdown = 0;
};

RC_COMPONENT(CooldownTimer) {
    RC_FIELDS(cooldownAmount);
    RC_OPTIONAL(energyText, timerText);
}

/// The hub's energy panel: the energy as slots coloured by how much is left, one unit sold for Cash while there is
/// room for it, and the redraw after an ad's unit.
class MultiplayerEnergySystem : public GameComponent {
public:
    int energyCashCost = 250;
    Handle<Object> noEnergyPanel;
    /// Shown after a purchase.
    Handle<Object> energyPurchaseFX;
    Handle<Object> energyFullPanel;
    /// One a unit, coloured all alike.
    List<Handle<Panel>> energySlots;
    Handle<Text> energyCounter;
    /// The hub's own energy label, redrawn at once rather than at the refill's next second.
    Handle<Text> hubEnergy;
    /// The offers of a unit, for Cash or an ad, which are dimmed while the energy is full.
    List<Handle<Button>> refills;
    Actions bought;
    Actions refused;

    void BuyEnergyWithCash() {
        if (kOnlineEnergy(Stores()).Get() >= kMostEnergy) return;
        const Receipt receipt =
            Buy(GetWorld(), {.item = "OnlineEnergy",
                             .prices = {{Currency::Silver, energyCashCost}},
                             .grant = [](Storage& stores) { kOnlineEnergy(stores).Add(1); },
                             // The room is asked again in the frame that pays.
                             .owned = [](Storage& stores) { return kOnlineEnergy(stores).Get() >= kMostEnergy; }});
        if (receipt.Repeated()) return;
        if (!receipt) return refused();
        RefreshEnergy();
        if (noEnergyPanel) noEnergyPanel->Hide();
        if (energyPurchaseFX) energyPurchaseFX->Show();
        bought();
    }

    void RefreshEnergy() {
        const int energy = kOnlineEnergy(Stores()).Get();
        for (int i = 0; i < energySlots.Count(); ++i) energySlots[i]->Owner().SetActive(i < energy);
        if (energyFullPanel) energyFullPanel->SetActive(energy >= kMostEnergy);
        for (const Handle<Button>& refill : refills) refill->SetInteractable(energy < kMostEnergy);
        SetColor(energy);
        if (energyCounter) energyCounter->SetText(std::to_string(energy));
        if (hubEnergy) hubEnergy->SetText(fmt::format("{}/{}", energy, kMostEnergy));
    }

    void SetColor(int energy) {
        static constexpr std::array<Color, 5> kColours{
            Color{0, 0, 0, 1},
            Color{1, 0, 0, 1},
            Color{1, 154 / 255.0f, 18 / 255.0f, 1},
            Color{1, 235 / 255.0f, 4 / 255.0f, 1},
            Color{143 / 255.0f, 1, 18 / 255.0f, 1},
        };
        if (energy < 0 || energy > kMostEnergy) return;
        for (Handle<Panel>& slot : energySlots) slot->color = kColours[std::min(energy, 4)];
    }

private:
    void OnStart() override {
        RefreshEnergy();
        Notices<RewardedAdPaid>::Of(GetWorld()).Listen(*this, [this](const RewardedAdPaid& paid) {
            if (paid.reward != "Energy-Multiplayer") return;
            RefreshEnergy();
            if (noEnergyPanel) noEnergyPanel->Hide();
        });
    }
};

RC_COMPONENT(MultiplayerEnergySystem) {
    RC_FIELDS(energyCashCost, energySlots);
    RC_OPTIONAL(noEnergyPanel, energyPurchaseFX, energyFullPanel, energyCounter, hubEnergy, refills, bought, refused);
    RC_OPERATIONS(BuyEnergyWithCash, RefreshEnergy, SetColor);
}

}  // namespace game
