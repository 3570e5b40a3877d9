#pragma once

/// The arithmetic of the struggle bar and of rest in a clinch. Strengths are the computer's, from 0 up; life is in
/// the fighter's own units, so every share here is of its `StartLife`.
namespace game {

/// The strength the computer brings against a hold on the ground.
inline constexpr int kStrengthAgainstHolds = 4;

/// The drain of a struggle on the ground, and of one on the feet (getting up, clinches), for this strength.
float GroundDrainRate(float strength);
float StandingDrainRate(float strength);

/// The fill after one drain. It loses a share of itself, so an empty bar stays empty and no fill goes below 0.
float DrainedFill(float fill, float barTaps, float hardness, float rate);

/// The computer's strength in its next clinch: it climbs from 2 to 4, then starts over.
int NextClinchStrength(int strength);

/// Life that one squeeze of a hold takes; `tick` is the hold's own value, or `BareSqueezeTick` for a plain one.
float BareSqueezeTick(float startLife);
float SqueezeDamage(float groundMultiplier, float tick);

/// The computer's power in its own clinch while the human's bar stands at `fill`, from 0 to 1.
float ComputerClinchPower(float fill);
/// The computer's power when a clinch begins, before the human's first tap.
float UnopposedClinchPower();

/// Life that the human regains with one tap in a clinch; one held from defence rests more.
float HumanClinchRest(float startLife, float perk, bool defensive);
/// Life that the computer regains in one drain of its own clinch.
float ComputerClinchRest(float startLife, float perk, float power);
/// Whether the computer has regained enough in this clinch to let go.
bool ComputerRested(float regained, float startLife);

}  // namespace game
