#pragma once

#include "game/core/game_component.h"

namespace engine {
class Animator;
class MeshRenderer;
class RigidBody;
class Texture;
}  // namespace engine

namespace game {

/// Gives a member of the public a look of their own when they first appear.
class Spectator : public GameComponent {
public:
    Handle<MeshRenderer> body;
    List<Asset<Texture>> skins;
    List<Color> shirts;
    List<Color> trousers;
    /// Its children are hidden hair styles, one of which is shown.
    Handle<Object> head;
    List<Color> hairColors;

private:
    void OnWake() override;
};

class BlockAIPath;

/// An extra who strolls between path points and lingers at each. The floor between them must be open.
class Wonder : public GameComponent {
public:
    /// Triggers tagged "Path", and the wall that guards each.
    List<Handle<Object>> aiPaths;
    List<Handle<BlockAIPath>> walls;
    Handle<Animator> animator;
    Handle<RigidBody> body;
    bool wandering = true;
    float speed = 0.9f;

    Handle<Object> currentPath;

    /// These two do nothing if a new point has been picked since the last arrival. The second ignores the walls.
    void RandomDestination();
    void IsAIWalking();
    void UpdateAvailablePaths(float waitTime);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Object& other) override;

    void PickFrom(const List<Handle<Object>>& paths);
    void Linger();

    List<Handle<Object>> availablePaths;
    int index = 0;
    int lastRandomNumber = 0;
};

/// Closes a path point while something stands in this trigger.
class BlockAIPath : public GameComponent {
public:
    bool blocked = false;
    /// Left out, the extra learns of a change only when another wall tells it of one.
    Handle<Wonder> refAI_WonderS;

private:
    void OnEnable() override;
    void OnTriggerEnter(Object&) override { SetBlocked(true); }
    void OnTriggerExit(Object&) override { SetBlocked(false); }

    void SetBlocked(bool on);
};

}  // namespace game
