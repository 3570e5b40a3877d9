#pragma once

#include <functional>

#include "game/core/game_component.h"

/// Delayed calls for code that has no component of its own. A delay of 0 or less waits for the end of the frame.
namespace game {

using CoroutineDelegate = std::function<void()>;

/// Owns those routines. It makes itself on first use and survives scene loads.
class CoroutineRunner : public GameComponent {
public:
    static CoroutineRunner& Instance(World& world);
};

/// A chain of steps, each with a wait before it.
class CoroutineSequence {
public:
    struct Step {
        CoroutineDelegate func;
        float delay;
    };

    explicit CoroutineSequence(World& world) : world(world) {}

    CoroutineSequence& Append(CoroutineDelegate func, float delay = 0.0f);
    /// Starts an independent walk over the steps as they are now.
    void Play() const;

private:
    World& world;
    std::vector<Step> sequenceActions;
};

namespace CoroutineExtensions {

void StartCoroutine(World& world, CoroutineDelegate func, float delay = 0.0f);
/// Looks at `condition` now and then every `delay` seconds. When it is true, calls `func` once and clears it. The flag
/// must last until then.
void StartPollingCoroutine(World& world, bool& condition, CoroutineDelegate func, float delay = 0.1f);
CoroutineSequence StartSequence(World& world);

}  // namespace CoroutineExtensions
}  // namespace game
