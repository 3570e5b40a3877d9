// The online fight energy's refill: one unit a period up to the most, the time away credited by the wall clock.

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/core/game_component.h"
#include "game/multiplayer/online_account_records.h"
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

}  // namespace game
