#pragma once

#include <optional>

#include "engine/core/actions.h"
#include "game/economy/medical_rules.h"
#include "game/facilities/facility_centre.h"
#include "game/timing/timer_rules.h"

namespace engine {
class MeshRenderer;
class Text;
}  // namespace engine

namespace game {

class Career;
class FighterStand;

/// The career hub's medical centre. It shows the injury that the last lost bout left on the fighter on show, heals it
/// for medical packs or for free once the heal timer has run out. Its four wards are a centre like the others: built
/// for Blueprints, unlocked for Gold, then yielding medical packs once a period (their `slots` and `views`).
/// Each fighter has his own heal timer, which starts the first time the centre sees him injured.
class MedicalCenterSystem : public FacilityCentre {
public:
    MedicalCenterSystem();

    /// By level; level 0 is the clean face.
    List<InjuryLevel> injuries;
    /// Whole minutes under an hour.
    TimerLength healTime{.minutes = 15};
    /// The hub, whose fighter the centre treats; it sets `playerMesh` to its model's body before each check.
    Handle<Career> hub;
    Handle<MeshRenderer> playerMesh;

    /// The treatment, shown while the fighter on show is injured, and what shows otherwise.
    Handle<Object> injuredPanel;
    Handle<Object> healthyPanel;
    /// The fighter as he is and as he will be.
    Handle<FighterStand> injuredStand;
    Handle<FighterStand> cleanStand;
    Handle<Object> categorySeverityTitle;
    Handle<Text> categorySeverity;
    Handle<PriceButton> treatmentCost;
    Handle<Object> healBtn;
    Handle<Text> slotHeal_Countdown;
    Handle<Object> slotHeal_CountdownGO;
    Handle<Text> healProgress;
    Handle<Object> afterHealCloseBtn;
    /// The view's own way out, which gives way to `afterHealCloseBtn` while that is up, so that one DONE shows.
    Handle<Object> closeBtn;
    /// Marks the way to the centre while the fighter on show is injured.
    Handle<Object> injuryMark;
    Color limeGreen{0.6f, 1.0f, 0.2f, 1.0f};

    Actions healed;
    /// Brings the treatment into view when the heal timer runs out, so that the player sees the free heal play.
    Actions healedForFree;

    /// Shows the injury of the career fighter on the hub's model and fills the treatment.
    void CheckInjuryLevel();
    /// Heals at once for the price that the fighter's own heal timer has come down to.
    void HealFighter();

    /// What healing the fighter on show costs now.
    int HealPriceNow() const;

private:
    void OnStart() override;
    void Yield(Storage& stores, int slot, int amount) override;
    void Built(int slot) override;
    void Tick();
    void ShowHealTimer();
    /// Clears the injury and its timer in this frame, then plays the heal.
    void HealFighterAuto();
    void PlayHeal();
    int HealSeconds() const { return healTime.Seconds(); }

    /// What the last check found.
    int injuryLevel = 0;
    std::string fighter;
    std::optional<int> healRemaining;
};

}  // namespace game
