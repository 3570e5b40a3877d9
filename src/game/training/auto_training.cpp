/*
 * Runs the paid training from ticket to collected gains. Start takes the tickets, rolls the five
 * gains and restarts the flip-book sequences; a sequence that reaches its end calls back, and
 * CalcPower then reveals the gains and the collect button. Until EndTraining pays them out in
 * portions, a rewarded advertisement can multiply them. Two flags guard the order: pending is set
 * from purchase to collection, and ended once the gains are on show.
 */
#include "game/training/auto_training.h"

#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/sync/channel.h"
#include "game/core/notices.h"
#include "game/economy/shop.h"
#include "game/economy/wallet.h"
#include "game/moves/abillity_script.h"
#include "game/services/ad_records.h"
#include "game/training/training_rules.h"
#include "game/util/render_extensions.h"

namespace game {
namespace {

constexpr float kFrameSeconds = 0.05f;
constexpr float kCaptionSeconds = 0.45f;
constexpr float kEndDelay = 0.15f;
constexpr float kFlashDelay = 0.1f;
constexpr float kFlashSeconds = 2.0f;
constexpr float kFirstPortionDelay = 0.5f;
constexpr float kPortionGap = 0.35f;

}  // namespace

RC_COMPONENT(UI_Training_Sequence) {
    RC_FIELDS(SequenceOnStart, SequenceFolder, Do_Not_Disable_It, LoopBool, PowerBool, HealthBool, StaminaBool,
              SpeedBool, DefenceBool, LoopCounter, DoneBool);
    RC_OPTIONAL(Sprite_List, LightningBoltSound, TrainingP_Script);
    RC_OPERATIONS(BlizzardFunc, PlayLightingBoltSound);
}

// The frames must be in the list before a sequence that starts by itself begins to play.
void UI_Training_Sequence::OnWake() {
    TextureExtensions::LoadFlipBook(Service<Resources>(), SequenceFolder, Sprite_List);
    if (SequenceOnStart) BlizzardFunc();
}

// Puts the sequence back to its first pass, so the same object serves one training after another.
// A sequence that starts with the scene does so without the sound.
void UI_Training_Sequence::BlizzardFunc() {
    Owner().Show();
    run.Restart();
    LoopCounter = 0;
    DoneBool = false;
    if (!SequenceOnStart) PlayLightingBoltSound();
}

void UI_Training_Sequence::PlayLightingBoltSound() {
    if (const Handle<AudioSource> source = Owner().Get<AudioSource>(); source && LightningBoltSound)
        source->PlayClip(LightningBoltSound);
}

void UI_Training_Sequence::OnFrame() {
    if (DoneBool) return;
    if (run.Step(Time().Delta(), kFrameSeconds, Sprite_List, Owner().Get<Image>().Get())) return;
    // LoopBool does not begin another pass here: it marks a sequence that stops and reports its
    // end. One without it reports nothing and just hides its object, unless told to stay.
    if (!LoopBool) {
        if (!Do_Not_Disable_It) Owner().Hide();
        return;
    }
    ++LoopCounter;
    // Set first: the training that hears the end may restart this sequence.
    DoneBool = true;
    if (TrainingP_Script) {
        TrainingPoints& training = *TrainingP_Script;
        if (PowerBool) training.CalcPower();
        if (HealthBool) training.CalcHealth();
        if (StaminaBool) training.ClacStamina();
        if (SpeedBool) training.ClacSpeed();
        if (DefenceBool) training.CalcDefence();
    }
    PlayLightingBoltSound();
}

RC_COMPONENT(TrainingPoints) {
    RC_FIELDS(PowerFloat, HealthFloat, StaminaFloat, SpeedFloat, DefenceFloat, StepCounterPower, StepCounterHealth,
              StepCounterStamina, StepCounterSpeed, StepCounterDefence, hyperTrain);
    RC_FIELDS(abilities, hyperTrainStuff, hyperTrainPanel, trainingPanel, No_Tickets, No_Tickets_AutoTrain,
              Training_Border_GO, TrainingInProgress_Text, ALL_Seq, Sequences, PowerText, HealthText, StaminaText,
              SpeedText, DefenceText, CollectButtonGO, Watch_Btn, Watch_Btn_HyperTrain, trainSEQ);
    RC_FIELDS(endSound, collectSound, addPointsSound);
    RC_OPTIONAL(trainButton);
    RC_OPERATIONS(CheckTickets, CheckTraining, StartTraining, StartHyperTraining, EndTraining, CalcPower, CalcHealth,
                  ClacStamina, ClacSpeed, CalcDefence);
}

void TrainingPoints::OnStart() {
    Tickets();
    ShowHyperStuff();
    // The counter lives in the callback and runs 0, 1, 2, 3 and back to 0, so the caption gains a
    // dot every 0.45 seconds and then loses all three.
    Every(
        0.0f, kCaptionSeconds,
        [this, dots = 0]() mutable {
            TrainingInProgress_Text->SetText(std::string(Tr("Training in Progress")) + std::string(dots, '.'));
            dots = (dots + 1) % 4;
        },
        EndsWhen::Destroyed);
    Notices<RewardedAdPaid>::Of(GetWorld()).Listen(*this, [this](const RewardedAdPaid& paid) {
        if (paid.reward == "Training") {
            StartTraining();
        } else if (paid.reward == "HyperTraining") {
            StartHyperTraining();
        } else if ((paid.reward == "TrainingPoints" && !hyperTrain) ||
                   (paid.reward == "HyperTrainingPoints" && hyperTrain)) {
            // The bonus counts only while the gains are on show and not yet collected; before
            // that, or after, the notice changes nothing.
            if (!pending || !ended) return;
            const float factor = GainAdMultiplier(hyperTrain);
            // The fields themselves are multiplied, so the portions paid out later carry the
            // larger amounts. Hiding both buttons below keeps the bonus from being offered again
            // for this training.
            for (float* gain : {&PowerFloat, &HealthFloat, &StaminaFloat, &SpeedFloat, &DefenceFloat}) *gain *= factor;
            ShowGains();
            Watch_Btn->Hide();
            Watch_Btn_HyperTrain->Hide();
        }
    });
}

// The balance is mirrored on every read, so each check of the tickets also refreshes the mirrored
// value.
int TrainingPoints::Tickets() {
    const Wallet wallet(Stores());
    wallet.Mirror(Currency::TrainingTickets);
    return wallet.Key(Currency::TrainingTickets).Get();
}

void TrainingPoints::ShowHyperStuff() {
    const bool hyper = Tickets() >= kHyperTrainingTickets;
    for (const Handle<Object>& object : hyperTrainStuff) object->SetActive(hyper);
}

void TrainingPoints::CheckTickets() {
    (Tickets() != 0 ? trainingPanel : No_Tickets)->Show();
}

// With too few tickets for the hyper training there is nothing to choose, so the normal one starts
// at once; otherwise the panel offers the choice.
void TrainingPoints::CheckTraining() {
    if (Tickets() < kHyperTrainingTickets)
        StartTraining();
    else
        hyperTrainPanel->Show();
}

void TrainingPoints::Start(bool hyper) {
    // A training under way is not paid for twice, nor are gains still to collect thrown away.
    if (pending) return;
    const int price = hyper ? kHyperTrainingTickets : kNormalTrainingTickets;
    // The purchase comes before any change to the screen or the gains, so a refused one leaves
    // everything but the ticket notice as it was.
    const Receipt receipt = Buy(GetWorld(), {.item = hyper ? "HyperTraining" : "Training",
                                             .prices = {{Currency::TrainingTickets, price}},
                                             .upload = CloudChannel::Fighters});
    // Tested before the refusal below, so a repeated purchase neither starts a training nor shows
    // the notice about missing tickets.
    if (receipt.Repeated()) return;
    if (!receipt) {
        No_Tickets_AutoTrain->Show();
        return;
    }
    Training_Border_GO->Show();
    TrainingInProgress_Text->Owner().Show();
    for (const Handle<Text>& text : {PowerText, HealthText, StaminaText, SpeedText, DefenceText}) text->SetText("");
    for (const Handle<Object>& object : ALL_Seq) object->Show();
    CollectButtonGO->Hide();
    Watch_Btn->Hide();
    Watch_Btn_HyperTrain->Hide();
    hyperTrainPanel->Hide();
    if (trainButton) trainButton->Hide();
    for (const Handle<Object>& object : hyperTrainStuff) object->Hide();
    const GainRange range = GainsOf(hyper);
    // Int leaves out its upper bound, so the one added makes the highest gain possible. Each gain
    // is rolled separately, before the animation runs, and stays off screen until it ends.
    for (float* gain : {&PowerFloat, &HealthFloat, &StaminaFloat, &SpeedFloat, &DefenceFloat})
        *gain = static_cast<float>(Rng().Int(range.lowest, range.highest + 1));
    // One reported end brings a counter from 1 to 0, so a single pass of the sequence is enough.
    StepCounterPower = StepCounterHealth = StepCounterStamina = StepCounterSpeed = StepCounterDefence = 1;
    hyperTrain = hyper;
    // The flags are set before the sequences restart, because CalcPower ignores an end unless a
    // training is pending and not yet ended.
    pending = true;
    ended = false;
    for (const Handle<UI_Training_Sequence>& sequence : Sequences) sequence->BlizzardFunc();
}

// The end of the power sequence stands for the end of the whole training: it hides the sequence
// objects and reveals all five gains. Setting ended inside the delayed call keeps collection and
// the bonus shut until the gains are shown.
void TrainingPoints::CalcPower() {
    if (--StepCounterPower > 0 || !pending || ended) return;
    After(
        kEndDelay,
        [this] {
            ended = true;
            for (const Handle<Object>& object : ALL_Seq) object->Hide();
            ShowGains();
            endSound();
            TrainingInProgress_Text->Owner().Hide();
            CollectButtonGO->Show();
            // Just one of the two advertisement buttons appears, the one whose reward the listener
            // in OnStart accepts for this kind of training.
            Watch_Btn->SetActive(!hyperTrain);
            Watch_Btn_HyperTrain->SetActive(hyperTrain);
        },
        EndsWhen::Destroyed);
}

// Runs when the training ends and again after a bonus. Rounding is for the label only; the fields
// keep their fractions, and the portions are worked out from those.
void TrainingPoints::ShowGains() {
    const std::array<std::pair<Handle<Text>, float>, 5> shown{{{PowerText, PowerFloat},
                                                               {StaminaText, StaminaFloat},
                                                               {HealthText, HealthFloat},
                                                               {SpeedText, SpeedFloat},
                                                               {DefenceText, DefenceFloat}}};
    for (const auto& [text, gain] : shown) text->SetText("+" + std::to_string(RoundHalfEven(gain)));
}

void TrainingPoints::EndTraining() {
    // Collect pays once: the gains go with the first tap.
    if (!pending || !ended) return;
    // Cleared before anything is paid, so a second tap stops at the test above, and Start accepts
    // a new training again.
    pending = false;
    collectSound();
    CollectButtonGO->Hide();
    Watch_Btn->Hide();
    Watch_Btn_HyperTrain->Hide();
    Training_Border_GO->Hide();
    After(
        kFlashDelay, [this] { trainSEQ->Show(); }, EndsWhen::Destroyed);
    // Both delays count from the tap: the flash appears after 0.1 seconds and goes at 2.1, on
    // screen for two.
    After(
        kFlashDelay + kFlashSeconds, [this] { trainSEQ->Hide(); }, EndsWhen::Destroyed);
    for (const Handle<Text>& text : {PowerText, HealthText, StaminaText, SpeedText, DefenceText}) text->SetText("");
    for (const Handle<UI_Training_Sequence>& sequence : Sequences) sequence->Owner().Hide();
    // Portions fall due at 0.5 seconds, 0.85 and so on, 0.35 apart, so the values climb in steps,
    // each with its own sound.
    for (int portion = 0; portion < kCollectPortions; ++portion)
        After(
            kFirstPortionDelay + kPortionGap * static_cast<float>(portion), [this] { AddPortion(); },
            EndsWhen::Destroyed);
    if (trainButton) trainButton->Show();
    // Start hid these objects and spent tickets, so the balance is read again to decide whether
    // they come back.
    ShowHyperStuff();
    hyperTrainPanel->Hide();
}

// Adds one share of each of the five gains. EndTraining schedules this kCollectPortions times, and
// CollectPortion sets the share, so the two must agree for the whole gain to arrive.
void TrainingPoints::AddPortion() {
    addPointsSound();
    Abillity_Script& screen = *abilities;
    screen.Recalc_Power(CollectPortion(PowerFloat));
    screen.Recalc_Stamina(CollectPortion(StaminaFloat));
    screen.Recalc_Speed(CollectPortion(SpeedFloat));
    screen.Recalc_Health(CollectPortion(HealthFloat));
    screen.Recalc_Defence(CollectPortion(DefenceFloat));
}

}  // namespace game
