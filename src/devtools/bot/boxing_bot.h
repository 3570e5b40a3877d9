#pragma once

#include <memory>

#include "devtools/bot/hands.h"

namespace game {
class CombatScene;
}

namespace devtools {

/// A decent boxer who plays player 1 at a person's pace, knowing only what the screen shows. Between the fighting it
/// taps whatever skips, closes or continues, as far as the win board. A service.
class BoxingBot : public engine::System {
public:
    explicit BoxingBot(engine::World& world);

    /// Playing, it also gets through the screens between the rounds, and after the bout is decided unless `screens`
    /// says not to.
    void SetPlaying(bool on, bool screens = true);

    /// What it plays with, from the next bout on.
    std::unique_ptr<Hands> (*makeHands)(engine::World&) = &Thumbs;
    /// Off, it stands and takes what comes, and only gets through the screens.
    bool fightsBack = true;

private:
    void EndFrame() override;
    void OnSceneUnload() override;

    void Box();
    bool OnTheAttack() const;
    void ChooseFootwork(float distance);
    bool Defend(float distance);
    bool UseEarnedMove(float distance);
    void Attack(float distance);
    void EndFlurry();
    void Struggle();
    void GetThroughScreens();
    bool TryPress(FightButton button);
    void Pause(float least, float most);

    engine::World& world;
    /// Its own, so that it takes nothing from the game's draws.
    engine::Random random;
    engine::Handle<game::CombatScene> bout;
    std::unique_ptr<Hands> hands;
    bool playing = false;
    bool getsThroughScreens = true;
    /// Backing off to get its breath.
    bool resting = false;
    float restingFor = 0;
    /// It throws a few punches, and then moves for a few seconds.
    int flurryLeft = 3;
    float movingFor = 0;
    Footwork circling = Footwork::Left;
    /// Real seconds until the right thumb is free again.
    float busyFor = 0;
};

}  // namespace devtools
