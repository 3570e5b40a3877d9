#pragma once

#include "engine/core/world.h"

/// Loads by position in the list of scene names. They go straight to the engine, without a loading screen.
namespace game::SceneExtensions {

void LoadActiveScene(engine::World& world);
/// The last scene loads itself again.
void LoadNextScene(engine::World& world);
/// These two load nothing when the position lies outside the list.
void LoadPreviousScene(engine::World& world);
void LoadRandomScene(engine::World& world, int min, int max);

}  // namespace game::SceneExtensions

namespace game::GameExtensions {

inline void SpeedUp(engine::World& world, float speed) {
    world.Time().SetScale(speed);
}
inline void SlowDown(engine::World& world, float speed) {
    SpeedUp(world, speed);
}
inline void Pause(engine::World& world) {
    SpeedUp(world, 0.0f);
}
inline void ResetTime(engine::World& world) {
    SpeedUp(world, 1.0f);
}
inline void Resume(engine::World& world) {
    ResetTime(world);
}
inline void Restart(engine::World& world) {
    ResetTime(world);
    SceneExtensions::LoadActiveScene(world);
}

}  // namespace game::GameExtensions
