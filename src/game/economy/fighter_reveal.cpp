/*
 * Stages the reveal of a fighter and lets the player claim him. On the card path ContinueClick
 * starts a chain of timers that runs the light show and then UnlockFighter; on the instant path
 * one delay leads to both at once. Either path needs a fighter received beforehand, because
 * ClaimBagReward hands over the one that Prepare stored. The instant flag keeps the two paths
 * apart, and the unlocked flag lets the turn happen once.
 */
#include "game/economy/fighter_reveal.h"

#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/fighter_store_rules.h"
#include "game/economy/store_fighter.h"
#include "game/fighter/fighter_stand.h"

namespace game {

RC_COMPONENT(FighterPurchaseCinematic) {
    RC_FIELDS(rankColors, beams, colorLights, lightShow, cinematicScene, fighterAnim, continuePanel, donePanel,
              doneInstantPanel, fighterName, fighterTotal, fighterName_Instant, fighterTotal_Instant, SF);
    RC_OPTIONAL(laserSound, cinematicClickSound, crowdSound, impactSound);
    RC_OPERATIONS(BeginLaser, ContinueClick, UnlockFighter, ClaimBagReward);
}

namespace {

/// The fighter stands with his back to the camera until he is revealed.
constexpr float kFacingAway = 180.0f;
constexpr float kTurnSeconds = 0.7f;
/// After the continue tap: the card goes, then the light show, then the fighter turns.
constexpr float kContinueHides = 1.0f;
// Counted from the tap, not from the hiding of the card: the card goes at 1 second, the lights
// start at 2 and the fighter turns at 3.5.
constexpr float kLaserAfterContinue = 2.0f;
constexpr float kUnlockAfterLaser = 1.5f;
constexpr float kInstantDelay = 1.0f;

// The sounds are optional, so an empty handle is passed over in silence.
void Play(const Handle<AudioSource>& sound) {
    if (sound) sound->Play();
}

}  // namespace

void FighterPurchaseCinematic::Prepare(const FighterStats& chosen, Text& name, Text& total) {
    // A copy is kept, so the later claim does not depend on the caller's object.
    chosenFighterGO = chosen;
    name.SetText(chosen.ShownName + " " + chosen.Surname);
    total.SetText(std::to_string(RevealedStrength(chosen)));
    fighterAnim->Show(chosen);
}

void FighterPurchaseCinematic::ReceiveFighter(const FighterStats& chosenFighter) {
    Prepare(chosenFighter, *fighterName, *fighterTotal);
}

void FighterPurchaseCinematic::ReceiveFighterInstant(const FighterStats& chosenFighter) {
    Prepare(chosenFighter, *fighterName_Instant, *fighterTotal_Instant);
}

void FighterPurchaseCinematic::Begin() {
    cinematicScene->Show();
    lightShow->Hide();
    donePanel->Hide();
    doneInstantPanel->Hide();
    // The card follows the instant flag, so an instant reveal that has already started does not
    // get its card back.
    continuePanel->SetActive(!instantPanel);
    Object& stand = fighterAnim->Owner();
    stand.SetLocalEuler({0.0f, kFacingAway, 0.0f});
}

void FighterPurchaseCinematic::InstantPurchaseCinematic() {
    // Set before the delay, so that a tap during the wait is ignored by ContinueClick.
    instantPanel = true;
    continuePanel->Hide();
    After(kInstantDelay, [this] {
        BeginLaser();
        UnlockFighterInstant();
    });
}

std::optional<Color> FighterPurchaseCinematic::RankColor() const {
    // The rank's number is the index into the colours. A category that names no rank, or a list
    // too short for it, gives no colour, and callers then leave their own unchanged.
    const std::optional<BagRank> rank = BagRankNamed(selectedCategory);
    if (!rank || !rankColors.HasIndex(static_cast<int>(*rank))) return std::nullopt;
    return rankColors[static_cast<int>(*rank)];
}

void FighterPurchaseCinematic::BeginLaser() {
    // Another category keeps the colours as they are, and the show still runs.
    if (const std::optional<Color> color = RankColor()) {
        // Each beam keeps its own transparency and takes only the red, green and blue of the rank.
        for (const Handle<Image>& beam : beams) beam->color = Color{color->r, color->g, color->b, beam->color.a};
        for (const Handle<Light>& light : colorLights) light->color = *color;
    }
    lightShow->Show();
    Play(laserSound);
}

void FighterPurchaseCinematic::TintCards(const List<Handle<Image>>& cards) const {
    const std::optional<Color> color = RankColor();
    if (!color) return;
    // Unlike the beams, the cards take the transparency of the rank's colour too.
    for (const Handle<Image>& card : cards) card->color = *color;
}

void FighterPurchaseCinematic::ContinueClick() {
    // A tap counts only on the card path and while the card is shown.
    if (instantPanel || !continuePanel->Active()) return;
    Play(cinematicClickSound);
    After(kContinueHides, [this] { continuePanel->Hide(); });
    After(kLaserAfterContinue, [this] {
        BeginLaser();
        After(kUnlockAfterLaser, [this] { UnlockFighter(); });
    });
}

void FighterPurchaseCinematic::TurnAround() {
    Play(crowdSound);
    Play(impactSound);
    // The turn holds a handle rather than a reference and tests it at each step, because the stand
    // may be gone before the turn ends.
    const Handle<Object> stand(&fighterAnim->Owner());
    Tween(kFacingAway, 0.0f, kTurnSeconds, [stand](float yaw) {
        if (stand) stand->SetLocalEuler({0.0f, yaw, 0.0f});
    });
}

void FighterPurchaseCinematic::UnlockFighter() {
    // Whichever unlock comes first wins; later calls neither replay the sounds nor turn the
    // fighter again.
    if (unlocked) return;
    unlocked = true;
    TurnAround();
    // The instant reveal has its own panel.
    if (!instantPanel) donePanel->Show();
}

void FighterPurchaseCinematic::UnlockFighterInstant() {
    if (unlocked) return;
    unlocked = true;
    doneInstantPanel->Show();
    donePanel->Hide();
    TurnAround();
}

void FighterPurchaseCinematic::ClaimBagReward() {
    // Without a stored fighter the claim is never attempted, and a claim that fails leaves the
    // panels open.
    if (!chosenFighterGO || !SF->Claim(*chosenFighterGO)) return;
    donePanel->Hide();
    doneInstantPanel->Hide();
}

}  // namespace game
