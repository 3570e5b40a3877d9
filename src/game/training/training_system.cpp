/*
 * Runs a training visit from the drill menu through ticket purchase, fade, countdown, one-second
 * clock and result, then back to the menu. SelectTraining raises `run` on each accepted choice,
 * and delayed steps that captured an earlier number drop out, so a drill that was left cannot act
 * on the next one. Input handlers act only while Running holds and pass repetitions to Count,
 * which gathers points in earnedAbilityPoints. The change to the menu moves those into
 * accumulatedAbilityPoints, and SendUpdatedAB pays that total, boosted, into the wallet.
 */
#include "game/training/training_system.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/backend/sync/channel.h"
#include "game/career/career_records.h"
#include "game/combat/combat_records.h"
#include "game/combat/look_at_script.h"
#include "game/core/bout_keys.h"
#include "game/core/game_mode.h"
#include "game/economy/facility_records.h"
#include "game/economy/shop.h"
#include "game/economy/wallet.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/services/ad_records.h"
#include "game/shell/load_level.h"
#include "game/training/training_records.h"
#include "game/venues/arena_script.h"

namespace game {
namespace {

/// What the trainee's animator plays for the drill: lying on the mat for the sit-ups (1) and the crunch (3), holding
/// the barbell (2). Each counted repetition of these is one `Rep`.
int ExerciseOf(Drill drill) {
    switch (drill) {
        case Drill::Situps: return 1;
        case Drill::Weights: return 2;
        case Drill::Crunch: return 3;
        // The bag and sparring give 0, which Count takes as no `Rep` to trigger.
        default: return 0;
    }
}

constexpr float kFadeSeconds = 1.5f;
constexpr float kResetSeconds = 2.0f;
constexpr float kFinishedSeconds = 2.0f;
constexpr float kEndFightDelay = 0.1f;
constexpr float kCelebrationSeconds = 3.0f;
constexpr float kSpeedUpDelay = 0.5f;
constexpr float kIntroVoiceDelay = 0.5f;
// Serves only the figure offered on the ad panel; the factor applied after the ad comes with the
// notice.
constexpr float kPotentialAdMultiplier = 1.5f;

// The name is both the label shown and the key a tap is compared with, so it must match the string
// passed to Punch or Crunch_Tap exactly, case included.
struct MoveLook {
    std::string_view name;
    Color color;
};
constexpr std::array kMoves{MoveLook{"Jab", Color::Bytes(255, 235, 4)}, MoveLook{"Hook", Color::Bytes(0, 255, 255)},
                            MoveLook{"Uppercut", Color::Bytes(0, 255, 0)}, MoveLook{"Body", Color::Bytes(255, 0, 0)}};
constexpr std::array kCrunchColors{MoveLook{"RED", Color::Bytes(255, 0, 0)}, MoveLook{"GREEN", Color::Bytes(0, 255, 0)},
                                   MoveLook{"BLUE", Color::Bytes(0, 255, 255)}};

bool IsExit(std::string_view name) {
    return name == "Menu" || name == "EndFight";
}

}  // namespace

RC_COMPONENT(TrainingSystem) {
    RC_FIELDS(bout, pointsNeeded, ticketsCount, earnedAbilityPoints, accumulatedAbilityPoints,
              AbilityPointPerchentageBoost, endSession, countdown, timer, speed, current);
    RC_FIELDS(menuPanel, locationText, ticketsText, accumulatedAbilityPointsText, drills, menuCam, countdownPanel,
              countdownCounter, abInfoCD, abRecieved, noTicketsPanel, finishPanel, finishTraining_EarnedPoints,
              finishTraining_TotalPoints, fadePanel, backBtn, fightBackBtn, trainingLocations);
    RC_FIELDS(sparring_SparringPos1, sparring_SparringPos2, gym_SparringPos1, gym_SparringPos2, punchingBagStartPos,
              allStreakWords, moveName, partnerRestPos, sparringOnly, hiddenInTraining, weightButton, situpsCCI,
              crunchCCI, crunchColor, sparring_TotalBlocks);
    RC_OPTIONAL(adPanel, adPanel_EarnedPoints, adPanel_PotentialPoints, bag, barbell, weightsStartPos);
    RC_FIELDS(countdownSound, startEndSound, earnedABSound, bonusPointSound, fasterSound, missSound, partnerIntro,
              partnerFight, partnerEnd);
    RC_OPTIONAL(commentator);
    RC_OPERATIONS(SelectTraining, RefreshTicketInfo, UpdateTrainingInfo, UpdateFinishedSession, SendUpdatedAB, Punch,
                  Weights_ButtonTap, Training_SitupDone, Crunch_Tap, CheckCrunchState);
}

void TrainingSystem::OnStart() {
    fadePanel->Show();
    SetGameMode(Stores(), GameMode::Training);
    ReadLevels();
    const std::string location = kTrainingLocation(Stores()).Get();
    const std::optional<TrainingPlace> place = TrainingPlaceNamed(location);
    if (kTrainingLocation(Stores()).Exists() && place) {
        const bool gym = place == TrainingPlace::Gym;
        for (int i = 0; i < trainingLocations.Count(); ++i) trainingLocations[i]->SetActive(i == (gym ? 1 : 0));
        // The scene stands in the gym; the backyard is a venue of its own.
        if (const Handle<Arena_Script> arena = bout->Owner().Get<Arena_Script>(); arena && !gym)
            arena->Build(std::string(NameOf(TrainingPlace::Backyard)));
        bout->Player1->SetPosition((gym ? gym_SparringPos1 : sparring_SparringPos1)->Position());
        bout->Player2->SetPosition((gym ? gym_SparringPos2 : sparring_SparringPos2)->Position());
    }
    for (const Handle<Object>& object : hiddenInTraining) object->Hide();
    for (const Handle<Object>& object : sparringOnly) object->Hide();
    locationText->SetText(place == TrainingPlace::Backyard ? Tr("BACKYARD") : Tr("GYM"));
    ReadTickets();
    UpdateTrainingInfo();
    // The first colour has to be drawn here, because Crunch_Tap compares taps with the text on
    // show and draws the next only after a match.
    DrawColor();
    ListenToSparring();
    Notices<RewardedAdPaid>::Of(GetWorld()).Listen(*this, [this](const RewardedAdPaid& paid) {
        if (paid.reward == "ManualTraining") {
            // The factor multiplies the unboosted total, and UpdateFinishedSession then applies
            // the facility's boost on top: 4 points at a factor of 1.5 become 6 before the boost.
            accumulatedAbilityPoints = RoundHalfEven(static_cast<float>(accumulatedAbilityPoints) * paid.factor);
            ShowSessionPoints();
            UpdateFinishedSession();
            if (adPanel) adPanel->Hide();
        } else if (paid.reward == "TrainingTicket") {
            RefreshTicketInfo();
            noTicketsPanel->Hide();
        }
    });
    After(
        kFadeSeconds, [this] { fadePanel->Hide(); }, EndsWhen::Destroyed);
}

void TrainingSystem::OnFrame() {
    if (bag && current == "Bag") {
        // The bag settles back from a blow.
        Vec3 angles = bag->LocalEuler();
        // Scales the tilt by the frame time: at 60 frames a second the factor is 0.9, so 14
        // degrees go to 12.6 and then 11.34. The clamp at 0 keeps a frame longer than a sixth of a
        // second from swinging the bag to the other side.
        angles.x *= std::max(0.0f, 1.0f - 6.0f * Time().Delta());
        bag->SetLocalEuler(angles);
    }
}

void TrainingSystem::ReadLevels() {
    const SaveFile levels = Stores().Saves().File(kTrainingLevelsFile);
    const std::optional<TrainingPlace> place = TrainingPlaceNamed(kTrainingLocation(Stores()).Get());
    std::optional<int> level;
    // A place missing from the file counts as level 1, while without a file the level stays empty
    // and PointsNeeded gets no level to go by.
    if (levels.Exists()) level = levels.Get(NameOf(place.value_or(TrainingPlace::Backyard)), 1);
    pointsNeeded = PointsNeeded(place, level, pointsNeeded);
}

void TrainingSystem::ReadTickets() {
    Wallet wallet(Stores());
    wallet.Mirror(Currency::TrainingTickets);
    ticketsCount = wallet.Balance(Currency::TrainingTickets);
    ticketsText->SetText(std::to_string(ticketsCount));
}

void TrainingSystem::RefreshTicketInfo() {
    ReadTickets();
}

void TrainingSystem::ShowSessionPoints() {
    accumulatedAbilityPointsText->SetText("+" + std::to_string(accumulatedAbilityPoints));
}

void TrainingSystem::UpdateTrainingInfo() {
    // Moves the drill's points into the session total and clears them below, so a second call adds
    // nothing: 5 in the session and 3 earned give 8, then still 8.
    accumulatedAbilityPoints += earnedAbilityPoints;
    ShowSessionPoints();
    earnedAbilityPoints = 0;
    ReadTickets();
}

// Takes a drill's name, or Menu or EndFight, and changes the screen only after the fade has
// covered the scene. A drill is paid for before anything changes; an exit costs nothing and stops
// the drill at once.
void TrainingSystem::SelectTraining(const std::string& name) {
    const std::optional<Drill> drill = ParseDrill(name);
    if (!drill && !IsExit(name)) return;
    if (drill) {
        // A drill is bought only from the menu: the fade over a screen change swallows further taps.
        if (!current.empty() || fadePanel->ActiveSelf()) return;
        const Receipt receipt = Buy(GetWorld(), {.item = "TrainingDrill",
                                                 .prices = {{Currency::TrainingTickets, kNormalTrainingTickets}},
                                                 .upload = CloudChannel::Fighters});
        if (receipt.Repeated()) return;
        ReadTickets();
        if (!receipt) {
            noTicketsPanel->Show();
            return;
        }
        // Set before the fade ends, so that a second drill cannot be bought meanwhile. Running
        // still fails, as the timer is 0 until EnterDrill.
        current = name;
    } else {
        ResetDrill();
    }
    fadePanel->Show();
    // The new number retires the callbacks of the earlier run. If two exits are tapped during one
    // fade, the first change finds a newer number and does nothing, and only the second is carried
    // out.
    const int screen = ++run;
    After(
        kFadeSeconds,
        [this, name, screen] {
            if (screen == run) ChangeScreen(name);
        },
        EndsWhen::Destroyed);
    if (IsExit(name) && ticketsCount == 0) noTicketsPanel->Show();
}

// Stops the clock and clears the progress toward the next point, so a half-filled bar does not
// carry over to the next drill.
void TrainingSystem::ResetDrill() {
    endSession = true;
    countdown = kCountdownSteps;
    timer = 0;
    for (DrillTally& tally : tallies) tally.counter = 0;
    TallyOf(Drill::Weights).streak = 0;
    blockCounter = 0;
}

void TrainingSystem::ShowMenu() {
    for (const Handle<Object>& object : sparringOnly) object->Hide();
    menuCam->Show();
    menuPanel->Show();
    backBtn->Hide();
    fightBackBtn->Hide();
    current.clear();
    After(
        kResetSeconds, [this] { endSession = false; }, EndsWhen::Destroyed);
}

void TrainingSystem::ChangeScreen(const std::string& name) {
    menuPanel->Hide();
    countdownPanel->Hide();
    for (const Handle<DrillView>& view : drills) {
        view->Owner().Hide();
        for (const Handle<Object>& shown : view->shown) shown->Hide();
    }
    if (name == "Menu") {
        bout->Human().anim.SetInteger("Exercise", 0);
        ShowMenu();
        UpdateTrainingInfo();
    } else if (name == "EndFight") {
        bout->StartScriptS->EndFight();
        timer = 0;
        ShowMenu();
    } else if (const std::optional<Drill> drill = ParseDrill(name)) {
        menuCam->Hide();
        DrillView& view = View(*drill);
        view.Owner().Show();
        for (const Handle<Object>& shown : view.shown) shown->Show();
        (*drill == Drill::Sparring ? fightBackBtn : backBtn)->Show();
        for (const Handle<Object>& object : sparringOnly) object->SetActive(*drill == Drill::Sparring);
        EnterDrill(*drill);
    }
    fadePanel->Hide();
}

// Places the fighters, sets the clock and shows the countdown, whose first step follows a second
// later. The timer is already full here, and it is the countdown above 0 that keeps Running false
// until the start.
void TrainingSystem::EnterDrill(Drill drill) {
    endSession = false;
    timer = kDrillSeconds;
    View(drill).clockText->SetText(std::to_string(timer));
    countdownPanel->Show();
    countdownCounter->SetText(std::to_string(countdown));
    abInfoCD->Hide();
    Boxer& trainee = bout->Human();
    if (drill != Drill::Sparring) {
        bout->Computer().object.SetPosition(partnerRestPos->Position());
        bout->Computer().object.SetRotation(partnerRestPos->Rotation());
        // The sit-ups and the crunch use the bag's spot too, as do the weights in a scene that has
        // no spot of their own.
        const Object& spot = drill == Drill::Weights && weightsStartPos ? *weightsStartPos : *punchingBagStartPos;
        trainee.object.SetPosition(spot.Position());
        trainee.object.SetRotation(spot.Rotation());
        // He faces his equipment rather than the partner, who waits aside, and keeps his place at it: the blows'
        // steps are made for closing on an opponent.
        trainee.facing.HoldStill();
        trainee.anim.applyRootMotion = false;
        trainee.anim.Rebind();
        trainee.anim.SetFloat("IdleFloat", 4.0f);
        trainee.anim.SetInteger("Exercise", ExerciseOf(drill));
        if (barbell) barbell->Hold(drill == Drill::Weights ? Handle<Object>(&trainee.object) : Handle<Object>{});
    } else {
        const bool gym = TrainingPlaceNamed(kTrainingLocation(Stores()).Get()) == TrainingPlace::Gym;
        trainee.object.SetPosition((gym ? gym_SparringPos1 : sparring_SparringPos1)->Position());
        bout->Computer().object.SetPosition((gym ? gym_SparringPos2 : sparring_SparringPos2)->Position());
        trainee.facing.ResetSmooth();
        trainee.anim.applyRootMotion = true;
        totalBlocks = 0;
        sparring_TotalBlocks->SetText("0");
        View(drill).blockBar->fill = 0.0f;
        After(
            kIntroVoiceDelay, [this] { partnerIntro(); }, EndsWhen::Destroyed);
        bout->StartScriptS->FirstStartFight();
    }
    const int id = run;
    After(
        1.0f,
        [this, drill, id] {
            if (id == run) CountdownStep(drill);
        },
        EndsWhen::Destroyed);
    countdownSound();
}

// Takes one off the countdown and calls itself again a second later until it reaches 0, then
// starts the clock. From 3, the counter shows 2 and 1 on the first two steps and the third opens
// the drill.
void TrainingSystem::CountdownStep(Drill drill) {
    speed = 1.0f;
    TallyOf(Drill::Situps).streak = 0;
    TallyOf(Drill::Weights).streak = 0;
    TallyOf(Drill::Sparring).streak = 0;
    earnedAbilityPoints = 0;
    for (const Handle<DrillView>& view : drills) {
        view->ShowPoints(0);
        view->ShowStreak(0);
    }
    --countdown;
    countdownCounter->SetText(std::to_string(countdown));
    countdownSound();
    abInfoCD->Hide();
    const int id = run;
    if (countdown >= 1) {
        After(
            1.0f,
            [this, drill, id] {
                if (id == run) CountdownStep(drill);
            },
            EndsWhen::Destroyed);
        return;
    }
    startEndSound();
    countdownPanel->Hide();
    DrillView& view = View(drill);
    if (view.pointSlots) view.pointSlots->Hide();
    view.ShowBar(0.0f);
    if (drill == Drill::Bag) DrawMove();
    if (drill == Drill::Situps) situpsCCI->speed = speed;
    if (drill == Drill::Crunch) {
        crunchCCI->speed = speed;
        crunchCCI->PlaceZone(Rng().Real(kCrunchZoneLowest, kCrunchZoneHighest));
    }
    ClockTick(drill, id);
}

// Runs once a second and takes its first second off at once. A timer of 3 shows 2 immediately,
// then 1 and 0, and the fourth call, 3 seconds after the first, finishes the drill. Taps stop
// counting when 0 is shown, as Running needs a timer above 0.
void TrainingSystem::ClockTick(Drill drill, int id) {
    DrillView& view = View(drill);
    // Tested before the timer: leaving a drill sets the timer to 0, which would otherwise be taken
    // for a drill that ran its full time and would start FinishDrill.
    if (id != run || endSession) {
        view.clockText->SetText(std::to_string(timer));
        return;
    }
    if (timer < 1) {
        FinishDrill(drill);
        return;
    }
    --timer;
    view.clockText->SetText(std::to_string(timer));
    if ((drill == Drill::Situps || drill == Drill::Crunch) && IsSpeedUpSecond(timer)) {
        fasterSound();
        // The sound comes half a second ahead of the change. The delay is shorter than a tick, so
        // the speed is raised before the next tick and cannot restart a marker that FinishDrill
        // has stopped.
        After(
            kSpeedUpDelay,
            [this, drill, id] {
                if (id != run) return;
                speed += kSpeedUpStep;
                (drill == Drill::Situps ? situpsCCI : crunchCCI)->speed = speed;
            },
            EndsWhen::Destroyed);
    }
    if (drill == Drill::Crunch) crunchMode = true;
    After(
        1.0f, [this, drill, id] { ClockTick(drill, id); }, EndsWhen::Destroyed);
}

void TrainingSystem::FinishDrill(Drill drill) {
    timer = 0;
    countdown = 0;
    View(drill).clockText->SetText("0");
    const bool sparring = drill == Drill::Sparring;
    if (sparring) partnerEnd();
    countdownPanel->Show();
    countdownCounter->SetText(sparring ? Tr("TRAINING FINISHED!") : Tr("Training Finished!"));
    abInfoCD->Show();
    abRecieved->SetText(std::to_string(earnedAbilityPoints));
    startEndSound();
    situpsCCI->speed = crunchCCI->speed = 0.0f;
    const int id = run;
    After(
        kFinishedSeconds,
        [this, sparring, id] {
            if (id != run) return;
            // The bout is closed after 0.1 seconds and the menu change follows after the 1.5
            // second fade, so EndFight comes first although both are started together.
            if (sparring)
                After(
                    kEndFightDelay, [this] { ChangeScreen("EndFight"); }, EndsWhen::Destroyed);
            SelectTraining("Menu");
        },
        EndsWhen::Destroyed);
}

// Adds one repetition and passes the outcome to the view, the sounds and the animator. Callers
// check Running first, since Count does not.
void TrainingSystem::Count(Drill drill) {
    DrillView& view = View(drill);
    DrillTally& tally = TallyOf(drill);
    const Repetition repetition = CountRepetition(tally, pointsNeeded, StreakOf(drill));
    view.ShowBar(repetition.bar);
    view.ShowStreak(tally.streak);
    if (repetition.celebrated) Celebrate(drill);
    if (repetition.passed) {
        earnedABSound();
        if (view.pointSlots) view.pointSlots->Hide();
    }
    earnedAbilityPoints += repetition.points;
    if (ExerciseOf(drill) != 0) bout->Human().anim.SetTrigger("Rep");
    if (repetition.points > 0) view.ShowPoints(earnedAbilityPoints);
}

void TrainingSystem::Celebrate(Drill drill) {
    DrillView& view = View(drill);
    if (!allStreakWords.empty()) {
        const std::string& word = allStreakWords[Rng().Int(0, allStreakWords.Count())];
        if (view.streakWord) view.streakWord->SetText(word);
    }
    if (drill == Drill::Sparring) {
        partnerFight();
    } else {
        bonusPointSound();
        commentator();
    }
    if (!view.streakPanel) return;
    view.streakPanel->Show();
    const int id = run;
    After(
        kCelebrationSeconds,
        [this, drill, id] {
            if (id == run && View(drill).streakPanel) View(drill).streakPanel->Hide();
        },
        EndsWhen::Destroyed);
}

// True only while the named drill's clock runs. The countdown has to be tested as well, because
// EnterDrill fills the timer before the countdown begins: with the timer full and the countdown at
// 2, a tap is ignored.
bool Running(const std::string& current, Drill drill, int countdown, int timer) {
    return current == NameOf(drill) && countdown <= 0 && timer > 0;
}

void TrainingSystem::DrawMove() {
    const MoveLook& move = kMoves[static_cast<std::size_t>(Rng().Int(0, static_cast<int>(kMoves.size())))];
    moveName->SetText(std::string(move.name));
    moveName->color = move.color;
}

void TrainingSystem::DrawColor() {
    const MoveLook& look =
        kCrunchColors[static_cast<std::size_t>(Rng().Int(0, static_cast<int>(kCrunchColors.size())))];
    crunchColor->SetText(std::string(look.name));
    crunchColor->color = look.color;
}

// Starts a random animation of the given move and gives the punch a number above 0. BagStruck then
// judges it on contact, or the timer hands the number to MissPunch. A newer punch replaces the
// number in punchOut, which makes the older timer harmless.
void TrainingSystem::Punch(const std::string& type) {
    const List<int>& ids = PunchIds(type);
    if (ids.empty() || !Running(current, Drill::Bag, countdown, timer)) return;
    tappedMove = type;
    bout->Human().anim.SetInteger("Attack", ids[Rng().Int(0, ids.Count())]);
    // The punch is judged when the fist meets the bag; one that never does has missed.
    const int punch = punchOut = ++punches;
    const int id = run;
    After(
        kPunchMissSeconds,
        [this, id, punch] {
            if (id == run) MissPunch(punch);
        },
        EndsWhen::Destroyed);
}

void TrainingSystem::BagStruck(Object& striker) {
    if (punchOut == 0 || !striker.IsWithin(bout->Human().object) || !Running(current, Drill::Bag, countdown, timer))
        return;
    // Cleared before judging, so further contacts of the same fist are not judged as more punches.
    punchOut = 0;
    JudgePunch();
}

void TrainingSystem::MissPunch(int punch) {
    // The numbers differ when the punch has met the bag already or a newer one is out, whose
    // animation must not be cut short.
    if (punch != punchOut) return;
    punchOut = 0;
    bout->Human().anim.SetInteger("Attack", 0);
}

void TrainingSystem::JudgePunch() {
    bout->Human().anim.SetInteger("Attack", 0);
    // While the lock holds, a contact only ends the attack animation: it neither counts nor breaks
    // the streak.
    if (bagLocked) return;
    bagLocked = true;
    DrillView& view = View(Drill::Bag);
    if (moveName->text == tappedMove) {
        Count(Drill::Bag);
        DrawMove();
    } else {
        TallyOf(Drill::Bag).streak = 0;
        view.ShowStreak(0);
        missSound();
    }
    if (bag) bag->SetLocalEuler({tappedMove == "Body" ? 9.0f : 14.0f, 0.0f, 0.0f});
    After(
        kBagLockSeconds, [this] { bagLocked = false; }, EndsWhen::Destroyed);
}

void TrainingSystem::Weights_ButtonTap() {
    if (!Running(current, Drill::Weights, countdown, timer)) return;
    if (liftLocked) {
        TallyOf(Drill::Weights).streak = 0;
        View(Drill::Weights).ShowStreak(0);
        missSound();
        return;
    }
    Count(Drill::Weights);
    // The button dims while the bar settles but still takes taps: one then breaks the streak.
    constexpr float kSettlingAlpha = 0.6f;
    const Handle<Group> look = weightButton->Get<Group>();
    liftLocked = true;
    if (look) look->alpha = kSettlingAlpha;
    // The lock is released whatever drill is on by then; otherwise leaving within this time would
    // keep the button locked on the next visit.
    After(
        kLiftLockSeconds,
        [this, look] {
            liftLocked = false;
            if (look) look->alpha = 1.0f;
        },
        EndsWhen::Destroyed);
}

void TrainingSystem::Training_SitupDone() {
    if (!Running(current, Drill::Situps, countdown, timer)) return;
    if (!situpsCCI->matchZone) {
        TallyOf(Drill::Situps).streak = 0;
        View(Drill::Situps).ShowStreak(0);
        missSound();
        return;
    }
    Count(Drill::Situps);
}

void TrainingSystem::Crunch_Tap(const std::string& color) {
    // A wrong colour is ignored and leaves the streak as it is.
    if (!Running(current, Drill::Crunch, countdown, timer) || color != crunchColor->text) return;
    Count(Drill::Crunch);
    DrawColor();
}

void TrainingSystem::CheckCrunchState() {
    if (!Running(current, Drill::Crunch, countdown, timer) || !crunchMode || !crunchCCI->matchZone) return;
    // The zone keeps a streak of its own beside the colours'.
    DrillTally& tally = TallyOf(Drill::Crunch);
    // Count works on the tally's streak, so the zone's is put there for one call while the counter
    // toward the next point stays shared. With 4 for the colours and 2 for the zone, Count
    // continues from 2, and the second swap puts the 4 back and keeps the zone's new value in
    // crunchCounter.
    std::swap(tally.streak, crunchCCI->crunchCounter);
    Count(Drill::Crunch);
    std::swap(tally.streak, crunchCCI->crunchCounter);
    crunchCCI->PlaceZone(Rng().Real(kCrunchZoneLowest, kCrunchZoneHighest));
}

// The listeners are set once at the start and stay through the other drills, so each checks that
// the sparring clock is running: blows in the countdown earn nothing.
void TrainingSystem::ListenToSparring() {
    Notices<BlowLanded>::Of(GetWorld()).Listen(*this, [this](const BlowLanded& blow) {
        if (blow.side != 2 || blow.over || !bout->spawnScript->Training) return;
        if (Running(current, Drill::Sparring, countdown, timer)) Count(Drill::Sparring);
    });
    Notices<BlowBlocked>::Of(GetWorld()).Listen(*this, [this](const BlowBlocked& blow) {
        if (blow.side != 1 || !bout->spawnScript->Training) return;
        if (Running(current, Drill::Sparring, countdown, timer)) CountBlock();
    });
}

void TrainingSystem::CountBlock() {
    DrillView& view = View(Drill::Sparring);
    ++blockCounter;
    sparring_TotalBlocks->SetText(std::to_string(++totalBlocks));
    // The lower limit of 1 prevents division by zero. With 5 points needed, the blocks fill the
    // bar by fifths to 1.0, and the sixth gives 1.2, which is shown as empty because that block
    // earns the point and restarts the counter below.
    const float fill = static_cast<float>(blockCounter) / static_cast<float>(std::max(pointsNeeded, 1));
    view.blockBar->fill = fill > 1.0f ? 0.0f : fill;
    if (blockCounter <= pointsNeeded) return;
    ++earnedAbilityPoints;
    earnedABSound();
    view.ShowPoints(earnedAbilityPoints);
    blockCounter = 0;
}

// Shows the session's result without paying it. The total is a forecast: a balance of 20 and 6
// boosted points read 26 while the wallet still holds 20.
void TrainingSystem::UpdateFinishedSession() {
    const SaveFile levels = Stores().Saves().File(kTrainingLevelsFile);
    const std::optional<TrainingPlace> place = TrainingPlaceNamed(kTrainingLocation(Stores()).Get());
    if (place) AbilityPointPerchentageBoost = BoostOf(*place, levels.Exists() ? levels.Get(NameOf(*place), 1) : 1);
    const int boosted = BoostedPoints(AbilityPointPerchentageBoost, accumulatedAbilityPoints);
    finishTraining_EarnedPoints->SetText(std::to_string(boosted));
    if (adPanel_EarnedPoints) adPanel_EarnedPoints->SetText(std::to_string(boosted));
    if (adPanel_PotentialPoints)
        adPanel_PotentialPoints->SetText(
            std::to_string(RoundHalfEven(static_cast<float>(accumulatedAbilityPoints) * kPotentialAdMultiplier)));
    const int total = Wallet(Stores()).Balance(Currency::AbillityPoints) + boosted;
    finishTraining_TotalPoints->SetText(std::to_string(total));
    LogDebug("Base Income {} while boosted is {}", accumulatedAbilityPoints, boosted);
    finishPanel->Show();
}

// Uses the boost that UpdateFinishedSession last stored, so that has to run first for the paid sum
// to equal the one shown.
void TrainingSystem::SendUpdatedAB() {
    // The session is paid once: its total is cleared in the frame that adds it.
    const int boosted = BoostedPoints(AbilityPointPerchentageBoost, accumulatedAbilityPoints);
    if (boosted > 0) {
        const Receipt receipt = Buy(
            GetWorld(), {.item = "TrainingSession",
                         .grant = [boosted](Storage& stores) { Wallet(stores).Add(Currency::AbillityPoints, boosted); },
                         .upload = CloudChannel::Fighters});
        // Leaving here keeps the session's points, so that a payment that failed can be tried
        // again.
        if (receipt.Repeated() || !receipt) return;
    }
    accumulatedAbilityPoints = earnedAbilityPoints = 0;
    ShowSessionPoints();
    finishTraining_EarnedPoints->SetText("0");
    finishTraining_TotalPoints->SetText(std::to_string(Wallet(Stores()).Balance(Currency::AbillityPoints)));
}

}  // namespace game
