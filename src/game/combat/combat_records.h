#pragma once

#include <optional>

/// What a fighter's combat state tells the rest of the bout, through `Notices<T>` (game/core/notices.h).
///
/// The HUD, the sounds, the camera and the tutorial hook in from their own folders by listening to these; the blow's
/// path names none of them. `side` is 1 for player 1 and 2 for player 2, the computer. Each notice is published at the
/// moment of the bout that it describes, so that a listener acts where the fight used to call it, and a listener that
/// draws from the bout's random source draws at the same place in the bout as before.
namespace game {

/// A blow of the opponent reached the fighter, before it is paid for.
struct BlowStruck {
    enum class Outcome {
        Landed,
        Blocked,
        /// The fight is over for the fighter, who only falls.
        AfterTheEnd,
    };
    int side = 0;
    Outcome outcome = Outcome::Landed;
    bool hard = false;
    /// The attacker is finishing a combo that missed its button, which looks as heavy as a hard blow.
    bool comboMissed = false;
    bool tutorial = false;
};

/// A blow was taken on a guard that held, not on one that a hurt fighter keeps up.
struct BlowBlocked {
    int side = 0;
    /// Blows taken on this guard before this one.
    int blocksBefore = 0;
    bool tutorial = false;
};

/// A stand-up blow landed and was paid for in life.
struct BlowLanded {
    int side = 0;
    /// The attack that the struck fighter last noted.
    int attack = 0;
    /// The change of life, negative.
    float damage = 0;
    bool hard = false;
    bool tutorial = false;
    /// The fighter had already been knocked out.
    bool over = false;
};

/// A blow landed or was blocked on the ground or in a clinch.
struct GroundBlowTaken {
    int side = 0;
    bool blocked = false;
    /// The blow came from a struggle at the bar, which is heard through the bar's own sounds.
    bool inStruggle = false;
};

/// A cut opened on the fighter's face.
struct CutOpened {
    int side = 0;
    int level = 0;
};

/// A knock-out by a blow to the left eye opened one more cut over it.
struct LeftEyeCut {
    int side = 0;
};

/// Between rounds the corner treated the fighter's face. Told by the break, not by the combat state.
struct FaceTreated {
    int side = 0;
    /// Which layer of vaseline the face wears.
    int vaseline = 0;
    /// The swelling shape's weight, from 0 to 100.
    float swelling = 0;
};

/// The fighter went down and will be counted.
struct KnockedDown {
    int side = 0;
    bool tutorial = false;
};

/// At a moment of the count the fallen fighter starts trying to rise.
struct TriesToRise {
    int side = 0;
};

/// The fallen fighter has its hands up, and the referee sees it.
struct HandsUp {
    int side = 0;
};

/// The fighter who was knocked down is on its feet again.
struct Risen {
    int side = 0;
};

/// The fight goes on after a knock-down.
struct FightResumed {
    int side = 0;
};

struct LifeChanged {
    int side = 0;
    float life = 0;
    float startLife = 1;
    /// The damage that can still grow back, when this change shows it again; a heal shows none.
    std::optional<float> recoverable;
};

struct StaminaChanged {
    int side = 0;
    float energy = 0;
    /// The pool at the start of the bout, against which stamina is shown.
    float pool = 1;
};

/// How full the critical meter is, from 0 to 1.
struct CriticalMeterChanged {
    int side = 0;
    float share = 0;
};

struct CriticalStarted {
    int side = 0;
    /// Critical states of the bout so far, this one included.
    int count = 0;
};

/// The critical state's time is up: its banner goes, though a tutorial or a hold may keep the state itself on.
struct CriticalTimeUp {
    int side = 0;
};

struct CriticalEnded {
    int side = 0;
};

/// What a fighter has thrown and landed in the round.
struct PunchCountsChanged {
    int side = 0;
    int thrown = 0;
    int landed = 0;
};

/// The fight stopped for the count over the fallen fighter, and the human's controls go until it goes on.
struct FightStopped {
    int side = 0;
};

/// After a knock-down both fighters are in control again, and the human's controls are back.
struct FightersInControl {
    int side = 0;
};

/// The referee's count over the fallen fighter starts. `side` is the fallen fighter's.
struct CountStarted {
    int side = 0;
};

/// The referee calls a number of the count, from 1 to 10.
struct CountCalled {
    int side = 0;
    int call = 0;
};

/// The count is over: the fighter rose in time, or, with `out`, did not.
struct CountEnded {
    int side = 0;
    bool out = false;
};

/// The referee waves the bout off over the fighter who stayed down.
struct OutCalled {
    int side = 0;
};

/// The referee and the cameras stand round the fallen fighter for the count, or, with `cleared`, have gone back to
/// the fight.
struct CountStaged {
    int side = 0;
    bool cleared = false;
};

/// A blow of the fighter's combo landed; `blows` of the combo have landed so far.
struct ComboBlowLanded {
    int side = 0;
    int blows = 0;
};

/// The fighter's combo is over. One that was cut short leaves no trace; one that ran its course, or that the fight
/// stopped, leaves the mark of its last blow a moment.
struct ComboEnded {
    int side = 0;
    bool cutShort = false;
};

/// The human's two windows of defence, each shown by a ring that runs down.
enum class DefenceWindow { Block, Dodge };

/// One of the human's defence windows opened, ran down or closed. `left` is the share of its ring still to run.
struct DefenceWindowChanged {
    enum class Change { Opened, RanDown, Closed };
    DefenceWindow window = DefenceWindow::Block;
    Change change = Change::Closed;
    float left = 0;
};

/// The human's move buttons that blows earn. The struck fighter keeps the count, so these have no side.
enum class MoveButtonSlot {
    Special,
    Combo,
    Clinch,
    /// The ground's three: the elbow, the hammer and the submission, or while the human lies below, the ways out.
    Ground,
};

/// The human earned a move button.
struct MoveButtonEarned {
    MoveButtonSlot slot = MoveButtonSlot::Special;
    /// The move's place: in the human's deck for the special and the combo, among the human's clinch moves for the
    /// clinch, and for the ground the button, from 0 to 2.
    int move = 0;
    /// The button offers the clinch in place of a move: the combo button through a critical state's perk, a ground
    /// button while the human lies below.
    bool clinch = false;
};

/// The hits so far toward a move button, and the hits that it needs.
struct MoveButtonProgress {
    MoveButtonSlot slot = MoveButtonSlot::Special;
    int hits = 0;
    int needed = 1;
};

/// The ground phase is over, and its buttons go.
struct GroundButtonsWithdrawn {};

/// The bell rang a round in: the fighters have their controls, and what went before it is not of this round.
struct RoundBegun {};

}  // namespace game
