/*
 * Shows the injury of the career fighter, prices its treatment and clears it, either for medical
 * packs or when the fighter's timer runs out. CheckInjuryLevel reads the stored record into
 * injuryLevel, fighter and healRemaining, and the other healing methods work from these three, so
 * it has to run first. Tick then takes the countdown down once a second and ends in
 * HealFighterAuto, while HealFighter goes through a purchase. Both clear the stored injury before
 * PlayHeal starts, so the animation only changes what is on screen. Yield and Built serve the
 * wards of the FacilityCentre base.
 */
#include "game/career/medical_center.h"

#include <fmt/format.h>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "game/career/career.h"
#include "game/career/career_stage_swiping.h"
#include "game/core/bout_keys.h"
#include "game/economy/medical_records.h"
#include "game/economy/shop.h"
#include "game/economy/wallet.h"
#include "game/facilities/facility_declare.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_stats.h"
#include "game/services/play_achievements.h"
#include "game/timing/timed_slot.h"
#include "game/timing/timer_declare.h"

namespace game {

RC_RECORD(InjuryLevel) {
    RC_FIELDS(name, healCost, severity, severityColor);
    RC_OPTIONAL(look);
}

RC_COMPONENT(MedicalCenterSystem) {
    RC_FIELDS(injuries, healTime, slots, views, hub, injuredPanel, healthyPanel, injuredStand, cleanStand,
              categorySeverity, treatmentCost, healBtn, slotHeal_Countdown, slotHeal_CountdownGO, healProgress,
              afterHealCloseBtn, injuryMark, limeGreen);
    RC_FIELDS(built, unlocked, claimed, healed, refused, goldShort);
    RC_OPTIONAL(healedForFree, categorySeverityTitle, closeBtn);
    RC_OPERATIONS(CheckInjuryLevel, HealFighter, RefreshCenters, BuildCenter, UnlockCenter, ClaimPointsFromCenter);
}

namespace {

TimedSlot HealTimer(Storage& stores, std::string_view fighter) {
    return {stores, kHealTimerKeys, fighter};
}

// Goes by the presence of the entry alone, so an injury that InjuryLevelOf puts at level 0 still
// counts as one here.
bool Injured(Storage& stores, std::string_view fighter) {
    return FighterFile(stores, fighter)[fighter_tag::kInjuryLevel].Exists();
}

/// The injury, its swelling and its timer go in one frame, and so in one commit.
void ClearInjury(Storage& stores, std::string_view fighter) {
    const FighterFile file(stores, fighter);
    file[fighter_tag::kInjuryLevel].Delete();
    file[fighter_tag::kInjuryLevelMorph].Set(0.0f);
    HealTimer(stores, fighter).Clear();
}

Handle<MeshRenderer> BodyOf(Object& model) {
    const Handle<Object> body = model.Find(model_part::kBody);
    return body ? body->Get<MeshRenderer>() : Handle<MeshRenderer>{};
}

void Wear(MeshRenderer& body, const Asset<Texture>& look, float swelling) {
    body.OwnMaterial().cuts = look;
    body.SetShapeWeight(model_part::kSwelling, swelling);
}

// Whole hours drop out: 3725 seconds leave 125 after the first remainder and read 02:05. The
// default heal time of 900 seconds reads 15:00.
std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60);
}

}  // namespace

// Falls back to the Currencies channel when ChannelCarrying names none for medical packs.
MedicalCenterSystem::MedicalCenterSystem()
    : FacilityCentre(kMedicalCenter, ChannelCarrying(Currency::MedicalPacks).value_or(CloudChannel::Currencies)) {}

void MedicalCenterSystem::OnStart() {
    FacilityCentre::OnStart();
    Every(1.0f, 1.0f, [this] { Tick(); });
}

void MedicalCenterSystem::Yield(Storage& stores, int /*slot*/, int amount) {
    Wallet(stores).Add(Currency::MedicalPacks, amount);
}

void MedicalCenterSystem::Built(int /*slot*/) {
    if (const auto achievements = Owner().Get<PlayAchievements>())
        achievements->ClaimAchievement(AchievementNames::SafetyFirst);
}

void MedicalCenterSystem::CheckInjuryLevel() {
    const std::string shown = kCareerFighter(Stores()).Get();
    // The fighter still on show keeps the countdown that is running for him.
    const std::optional<int> running = shown == fighter ? healRemaining : std::nullopt;
    // Has to follow the comparison above, which needs the fighter of the previous check.
    fighter = shown;
    const FighterFile file(Stores(), fighter);
    const std::optional<std::string> injury = file[fighter_tag::kInjuryLevel].Find();
    const float swelling = file[fighter_tag::kInjuryLevelMorph].Get();
    injuryLevel = injury ? InjuryLevelOf(injuries, *injury) : 0;
    // A fallback for a mesh that the hub has not set yet.
    if (!playerMesh && hub && hub->Player1GO->Model()) playerMesh = BodyOf(*hub->Player1GO->Model());
    // Level 0 puts the clean look back, and a stored swelling counts only together with an injury.
    if (playerMesh && injuries.HasIndex(injuryLevel))
        Wear(*playerMesh, injuries[injuryLevel].look, injury ? swelling : 0);

    // The heal timer starts, and is stored, the first time the centre sees the fighter injured.
    const TimedSlot timer = HealTimer(Stores(), fighter);
    healRemaining.reset();
    if (!injury) {
        // Clears what is left of an old timer, so that a later injury starts a full countdown of
        // its own.
        timer.Clear();
    } else if (timer.Status() == SlotStatus::None) {
        timer.SetStatus(SlotStatus::Running);
        timer.SaveCountdown(HealSeconds(), Time().WallNow());
        healRemaining = HealSeconds();
    } else if (timer.Status() == SlotStatus::Running) {
        const std::optional<SavedCountdown> saved = timer.Saved(Time().WallNow());
        // The value in memory comes first, then the stored one; a running timer without a saved
        // countdown counts as run out.
        healRemaining = running ? running : saved ? saved->Remaining() : 0;
    } else {
        // Zero rather than empty, since Tick passes over a fighter without a value and would not
        // heal him.
        healRemaining = 0;
    }

    const bool treated = injuryLevel >= 1;
    injuryMark->SetActive(treated);
    injuredPanel->SetActive(treated);
    healthyPanel->SetActive(!treated);
    // PlayHeal hides this button at its end, so it has to come back for a healthy fighter too.
    if (closeBtn) closeBtn->Show();
    if (!treated) return;

    const InjuryLevel& level = injuries[injuryLevel];
    if (categorySeverityTitle) categorySeverityTitle->Show();
    categorySeverity->Owner().Show();
    categorySeverity->SetText(level.severity);
    categorySeverity->color = level.severityColor;
    // These three lines undo what PlayHeal left on the panel, so that it can serve the next
    // injury.
    healBtn->Show();
    healProgress->Owner().Hide();
    afterHealCloseBtn->Hide();
    ShowHealTimer();
    // Without the hub's fighter, the texts and the price are filled but the stands stay as they
    // are.
    if (!hub || !hub->Script_Prefab_Player1) return;
    // Each check dresses the two stands again: every stand keeps one model.
    const FighterStats& stats = *hub->Script_Prefab_Player1;
    if (const Handle<MeshRenderer> body = BodyOf(injuredStand->Show(stats, kMenuLook)))
        Wear(*body, level.look, swelling);
    if (const Handle<MeshRenderer> body = BodyOf(cleanStand->Show(stats, kMenuLook)))
        Wear(*body, injuries[0].look, 0.0f);
}

// The price depends on the time left, so it is worked out anew at each call. Without an injury it
// is 0.
int MedicalCenterSystem::HealPriceNow() const {
    if (!injuries.HasIndex(injuryLevel) || injuryLevel < 1) return 0;
    return HealPrice(injuries[injuryLevel].healCost, HealSeconds(), healRemaining);
}

// Price and time are refreshed together because the one follows from the other. An empty
// healRemaining hides the countdown.
void MedicalCenterSystem::ShowHealTimer() {
    if (injuryLevel < 1) return;
    treatmentCost->Ask(HealPriceNow(), std::to_string(HealPriceNow()));
    slotHeal_CountdownGO->SetActive(healRemaining.has_value());
    slotHeal_Countdown->SetText(MinutesAndSeconds(std::max(0, healRemaining.value_or(0))));
}

void MedicalCenterSystem::Tick() {
    const Date now = Time().WallNow();
    if (!healRemaining || fighter.empty()) return;
    // The injury can leave the store while the countdown still runs here. The countdown then stops
    // without playing a heal.
    if (!Injured(Stores(), fighter)) {
        healRemaining.reset();
        HealTimer(Stores(), fighter).Clear();
        return;
    }
    const CountdownTick tick = TickCountdown(*healRemaining);
    if (tick.finished) {
        LogDebug("Timer Heal Complete!");
        return HealFighterAuto();
    }
    healRemaining = tick.remaining;
    // Stored on each tick that does not finish, so that a later check can take the countdown up
    // from here.
    HealTimer(Stores(), fighter).SaveCountdown(*healRemaining, now);
    ShowHealTimer();
}

void MedicalCenterSystem::HealFighter() {
    if (injuryLevel < 1 || fighter.empty()) return;
    // Both functions hold their own copy of the name, so the purchase stays with this fighter.
    // Once his injury is gone, owned reports the heal as already bought.
    const Offer heal{
        .item = "Heal " + fighter,
        .prices = {{Currency::MedicalPacks, HealPriceNow()}},
        .grant = [who = fighter](Storage& stores) { ClearInjury(stores, who); },
        .owned = [who = fighter](Storage& stores) { return !Injured(stores, who); },
    };
    const Receipt receipt = Buy(GetWorld(), heal);
    // Tested before the failure, so that a repeated purchase neither calls refused nor plays the
    // heal a second time.
    if (receipt.Repeated()) return;
    if (!receipt) return refused();
    // Without a value Tick no longer counts, and so cannot start the free heal on top of this one.
    healRemaining.reset();
    PlayHeal();
}

void MedicalCenterSystem::HealFighterAuto() {
    // The store is cleared even at level 0, where there is no treatment to play and the method
    // ends early.
    ClearInjury(Stores(), fighter);
    healRemaining.reset();
    if (injuryLevel < 1) return;
    healedForFree();
    PlayHeal();
}

void MedicalCenterSystem::PlayHeal() {
    constexpr float kHealSeconds = 1.5f;
    healBtn->Hide();
    slotHeal_CountdownGO->Hide();
    if (categorySeverityTitle) categorySeverityTitle->Hide();
    categorySeverity->Owner().Hide();
    healProgress->Owner().Show();
    healProgress->SetText(Tr("HEALING..."));
    injuryMark->Hide();
    healed();
    if (const auto achievements = Owner().Get<PlayAchievements>())
        achievements->ClaimAchievement(AchievementNames::JustAScratch);

    const Handle<Object> model = injuredStand->Model();
    const Handle<MeshRenderer> copy = model ? BodyOf(*model) : Handle<MeshRenderer>{};
    // The stored swelling is already zero by now, so the starting weight comes from the model on
    // the injured stand. Without that model the tween runs from 0 to 0.
    const float swelling = copy ? copy->ShapeWeight(model_part::kSwelling) : 0.0f;
    // The swelling goes down between 1 and 2.5 seconds after the call. The cuts stay until the
    // end, when the clean look replaces them in one step.
    After(1.0f, [this, copy, swelling] {
        Tween(swelling, 0.0f, kHealSeconds, [this, copy](float weight) {
            if (copy) copy->SetShapeWeight(model_part::kSwelling, weight);
            if (playerMesh) playerMesh->SetShapeWeight(model_part::kSwelling, weight);
        });
        After(kHealSeconds, [this, copy] {
            const Asset<Texture> clean = injuries.HasIndex(0) ? injuries[0].look : Asset<Texture>{};
            if (copy) Wear(*copy, clean, 0.0f);
            if (playerMesh) Wear(*playerMesh, clean, 0.0f);
            healProgress->SetText(Tr("HEALED!"));
            healProgress->color = limeGreen;
            afterHealCloseBtn->Show();
            if (closeBtn) closeBtn->Hide();
            // The level keeps its old value until here, so it does not tell whether the injury is
            // still stored. A tap on heal during the animation is caught by the offer's owned test
            // instead.
            injuryLevel = 0;
        });
    });
}

}  // namespace game
