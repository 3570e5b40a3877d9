/*
 * Plays player 1 by reading the bout's state at the end of each frame and answering through Hands.
 * EndFrame finds the bout and the hands, then chooses between boxing, the corner mini game and
 * tapping through screens. Presses, punches and taps share one thumb: each sets busyFor through
 * Pause, and no other follows until that has run out. Footwork does not wait for it.
 */
#include "devtools/bot/boxing_bot.h"

#include "devtools/console.h"
#include "engine/core/text.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/health_script.h"
#include "game/combat/touch_script.h"
#include "game/results/ending.h"

namespace devtools {
namespace {

using namespace engine;
using namespace game;

// Distances in metres
constexpr float kWorkingRange = 1.3f;
// The ranges must keep their order. Walking in stops at 1.3, inside the 1.45 at which punches
// start, so the boxer does not halt just out of reach.
constexpr float kReach = 1.45f;
constexpr float kDangerRange = 1.7f;
constexpr float kLeapRange = 2.3f;
/// From the ring's centre, where backing off must turn into circling.
constexpr float kNearTheRopes = 2.7f;

// Shares of the stamina pool
constexpr float kWinded = 0.22f;
constexpr float kRested = 0.75f;
/// In seconds. Blocking a heavy hitter costs as much stamina as resting gives.
constexpr float kLongestRest = 12.0f;

// Drawn anew on every free frame of an enemy attack, so a long attack is guarded against more
// often than one time in five.
constexpr float kGuardsFirstShare = 0.2f;
constexpr std::array kWaysOn{"skip", "close", "continue", "got it", "resume"};

bool LeadsOn(const Widget& widget) {
    const Handle<Text> caption = widget.object->GetInChildren<Text>();
    // Name and caption are searched together in lower case, so the words in kWaysOn must be lower
    // case too.
    const std::string words = ToLower(widget.object->name + " " + (caption ? caption->Shown() : ""));
    return std::ranges::any_of(kWaysOn, [&](const char* word) { return Contains(words, word); });
}

}  // namespace

// Derived from the world's seed, so a seeded run gives the bot the same draws again.
BoxingBot::BoxingBot(World& world) : world(world), random(world.Config().seed ^ 0xb0c5) {}

void BoxingBot::SetPlaying(bool on, bool screens) {
    playing = on;
    getsThroughScreens = screens;
    // EndFrame does nothing once playing is off, so the last footwork has to be ended here.
    if (!on && hands) hands->Move(Footwork::Stand);
}

void BoxingBot::OnSceneUnload() {
    if (hands) hands->Move(Footwork::Stand);
    // New hands are made for the next bout, which is when a changed makeHands takes effect.
    hands.reset();
}

void BoxingBot::EndFrame() {
    if (!playing) return;
    if (!bout) bout = world.Scene().GetInChildren<CombatScene>();
    if (!bout) return;
    if (!hands) hands = makeHands(world);
    // Real time, so that the thumb also comes free while the game is paused with a time scale of
    // 0.
    busyFor -= world.Time().RealDelta();

    const bool paused = world.Time().Scale() == 0;
    if (!paused && bout->touchscript->Enabled()) {
        if (fightsBack) Box();
        return;
    }
    hands->Move(Footwork::Stand);
    if (busyFor > 0) return;
    // A pause comes before the mini game, as its screen must be closed first. With
    // getsThroughScreens off, tapping ends once there is a winner.
    if (paused || bout->cornerMinigameS->Running() == Struggle::None) {
        if (getsThroughScreens || !bout->EndingS->WinnerPlayer) GetThroughScreens();
    } else if (fightsBack)
        Struggle();
}

void BoxingBot::Box() {
    const HealthScript& health = bout->Human().health;
    const float distance = glm::distance(bout->Player1->Position(), bout->Player2->Position());
    const bool finishing = bout->Computer().Injured() && health.HasStamina();
    restingFor = resting ? restingFor + world.Time().RealDelta() : 0.0f;
    // Two thresholds keep the rest from flickering on and off. With a StartEnergy of 100 it begins
    // below 22 and lasts until 75. If the time limit cuts it off at 40, the next one waits until
    // energy is below 22 again.
    resting =
        !finishing && restingFor < kLongestRest && health.energy < health.StartEnergy * (resting ? kRested : kWinded);
    // An injured opponent cancels the moving away, provided there is stamina to finish him.
    movingFor = finishing ? 0.0f : movingFor - world.Time().RealDelta();

    ChooseFootwork(distance);
    // The order is the priority: an earned move, then defence, then a punch. Each of the first two
    // returns true only if it used the thumb.
    if (busyFor > 0 || UseEarnedMove(distance) || Defend(distance)) return;
    // A punch given early in a combination would be forgotten by its end, so it waits for the combination.
    if (OnTheAttack() && bout->Human().IsIdle(game::rig::kSpecials)) Attack(distance);
}

bool BoxingBot::OnTheAttack() const {
    return !resting && movingFor <= 0 && !bout->Human().health.inCritical;
}

void BoxingBot::ChooseFootwork(float distance) {
    if (OnTheAttack())
        return hands->Move(distance > kWorkingRange ? Footwork::Forward : Footwork::Stand, distance > kLeapRange);
    if (distance > kLeapRange) return hands->Move(Footwork::Stand);
    // Looks behind the boxer, ignoring height. With a Forward of length 1 and the back to the
    // ropes, standing 1.5 from the centre gives 2.5 and room to back off; standing 2.0 gives 3.0,
    // past the limit, so it circles.
    const Vec3 behind = bout->Player1->Position() - bout->Player1->Forward();
    const bool roomBehind = glm::length(Vec2{behind.x, behind.z}) < kNearTheRopes;
    hands->Move(roomBehind && (resting || distance < kDangerRange) ? Footwork::Back : circling);
}

bool BoxingBot::Defend(float distance) {
    const Controller& controller = *bout->ControllerScript;
    if (distance > kDangerRange || controller.BlockingUp || controller.DodgeBool) return false;
    if (bout->Computer().Attack() == kNoAttack) return false;
    if (OnTheAttack() && random.Real() > kGuardsFirstShare) return false;
    // If the dodge is drawn but not ready, the block is still tried.
    return (random.Int(0, 2) == 0 && TryPress(FightButton::Dodge)) || TryPress(FightButton::Block);
}

bool BoxingBot::UseEarnedMove(float distance) {
    // A clinch that is not ready returns false, which leaves Box free to defend instead.
    if (resting || bout->Human().health.inCritical) return TryPress(FightButton::Clinch);
    if (distance > kReach || bout->Computer().Blocking()) return false;
    return TryPress(FightButton::Special) || TryPress(FightButton::Combo);
}

void BoxingBot::Attack(float distance) {
    // Repeats are weights: three entries in seven are taps and two are right swipes.
    constexpr std::array kMix{Gesture::Tap,        Gesture::Tap,     Gesture::Tap,      Gesture::SwipeRight,
                              Gesture::SwipeRight, Gesture::SwipeUp, Gesture::SwipeDown};
    constexpr std::array kFinishers{Gesture::SwipeRight, Gesture::SwipeUp};
    // Leaves without a Pause, so the thumb is still free on the frame that brings the opponent
    // into reach.
    if (distance > kReach) return;
    if (bout->Computer().Injured()) {
        hands->Punch(random.Pick(kFinishers));
        Pause(0.28f, 0.4f);
    } else {
        hands->Punch(random.Pick(kMix));
        Pause(0.3f, 0.5f);
        // Counts down to the last punch: from 3, the third one ends the flurry. Punches at an
        // injured opponent are not counted, so the finishing goes on.
        if (--flurryLeft <= 0) EndFlurry();
    }
}

void BoxingBot::EndFlurry() {
    flurryLeft = random.Int(2, 5);
    // While this is above zero OnTheAttack is false, so ChooseFootwork backs off or circles.
    movingFor = random.Real(1.2f, 2.4f);
    circling = random.Int(0, 2) == 0 ? Footwork::Left : Footwork::Right;
}

void BoxingBot::Struggle() {
    hands->Press(FightButton::Struggle);
    Pause(0.12f, 0.18f);
}

bool BoxingBot::TryPress(FightButton button) {
    // A refusal costs no pause, so callers can chain the next button with ||.
    if (!IsReady(*bout->controls, button)) return false;
    hands->Press(button);
    Pause(0.5f, 0.8f);
    return true;
}

void BoxingBot::GetThroughScreens() {
    // Set before anything can return, so the widgets are arranged at most once every half second.
    Pause(0.5f, 0.5f);
    if (bout->EndingS->WinboardGO->Active()) return;
    const Widgets widgets = world.Service<Ui>().Arrange();
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        if (!widget->IsControl() || !widget->interactable || !LeadsOn(*widget)) continue;
        // A control with no pixel to tap is passed over for the next one, and one tap ends the
        // search.
        if (const std::optional<Vec2> pixel = widgets.Reach(*widget)) return TapAt(world, *pixel);
    }
}

void BoxingBot::Pause(float least, float most) {
    busyFor = random.Real(least, most);
}

/// "boxing" plays as "on" does until the bout is decided, and then leaves the replay and the closing scenes to the
/// script, to watch them.
RC_COMMAND(Bot, "bot on|off|boxing") {
    // Any word but "off" starts the bot, and only "on" lets it tap on after the bout is decided.
    command.world.Service<BoxingBot>().SetPlaying(command.Text(0) != "off", command.Text(0) == "on");
}

}  // namespace devtools
