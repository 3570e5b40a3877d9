/*
 * Reloads the current scene or loads another by its place in the world's scene list, counted from
 * the active one or drawn at random.
 */
#include "game/util/scene_extensions.h"

namespace game::SceneExtensions {
namespace {

int ActivePosition(engine::World& world) {
    return world.SceneNames().IndexOf(world.SceneName());
}

void LoadIfListed(engine::World& world, int position) {
    const engine::List<std::string> scenes = world.SceneNames();
    if (scenes.HasIndex(position)) world.LoadScene(scenes[position]);
}

}  // namespace

void LoadActiveScene(engine::World& world) {
    world.LoadScene(world.SceneName());
}

void LoadNextScene(engine::World& world) {
    world.LoadScene(world.SceneNames().Clamped(ActivePosition(world) + 1));
}

// From the first scene the position is -1, which is not in the list, so nothing loads.
void LoadPreviousScene(engine::World& world) {
    LoadIfListed(world, ActivePosition(world) - 1);
}

void LoadRandomScene(engine::World& world, int min, int max) {
    LoadIfListed(world, world.Rng().Int(min, max));
}

}  // namespace game::SceneExtensions
