#pragma once

#include "game/combat/combat_scene.h"

namespace engine {
class Text;
}

namespace game {

class WinningByPoints;

/// The round clock. It runs only while this component is enabled, and no bout leaves it so: rounds end by knock-out.
class RoundTimer : public CombatComponent {
public:
    Handle<engine::Text> RoundTimerText;
    Handle<engine::Text> RoundsText;
    /// Shown only while the clock runs.
    Handle<Object> clockFace;
    Handle<WinningByPoints> judges;

    /// Seconds on the clock for each second of play.
    float SpeedTime = 2.0f;
    /// The minutes, and the seconds left of the running minute.
    int TimeInt = 2;
    float timer = 0.0f;
    /// The round, from 1.
    int RoundsInt1 = 1;

    void ResetTimer();
    /// Stretches the round's last seconds so that a clinch begun in them can play out.
    void SlowDownClinch();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void EndRound();

    float slowdownspeed = 1.0f;
    /// The last ten seconds have been tapped out.
    bool PlaySoundOnce = false;
};

}  // namespace game
