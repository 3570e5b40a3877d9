#pragma once

/// How clinches and takedowns begin. Each start suspends the stand-up fight and opens the struggle bar; the end of the
/// ground phase brings the fight back.
namespace game {

class CombatScene;
struct Boxer;

enum class Clinch { Offensive, Defensive, Knee };

/// Numbered as in `Controller::TakeDownList`.
enum class Takedown { Slam = 1, Throw = 2, Trip = 3 };

/// Whether the fighters stand near enough for a hold, and not on top of each other.
bool InHoldRange(float distance);

void StartClinch(CombatScene& bout, Boxer& attacker, Clinch clinch);

/// How far apart a takedown stands the fighters, by the scales of their builds: far enough that the one on top comes
/// down over the other's hips, whoever is the taller.
float TakedownGap(float attackerScale, float defenderScale);

/// Plays a takedown that nobody resists.
void BringDown(CombatScene& bout, Boxer& attacker, Takedown takedown);

/// The human's takedown, which the struggle bar decides.
void StartTakedown(CombatScene& bout, Takedown takedown);

}  // namespace game
