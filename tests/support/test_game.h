#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "support/temp_dir.h"

namespace testing_support {

/// The real game without a window: seeded, on a profile of its own, with a wall clock that moves with the frames and
/// with the backend off. Any error that the world reports and the test does not take fails the test.
class TestGame {
public:
    /// `adjust` may change the configuration, for instance to switch the backend on.
    explicit TestGame(const std::function<void(engine::WorldConfig&)>& adjust = {});
    ~TestGame();

    engine::World& World() { return *world; }
    template <class T>
    T& Service() {
        return world->Service<T>();
    }

    /// Loads a scene of content/ and runs its first frame.
    void Load(const std::string& scene);
    /// Makes a scene of the text of a scene file; its components have woken and started when this returns.
    void LoadText(const std::string& yaml);

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Runs frames until `done` holds, and tells whether it did within `seconds`.
    bool WaitUntil(const std::function<bool()>& done, float seconds);

    /// Runs console commands, one a line, and returns their answers joined by newlines. Throws if one fails.
    std::string Do(const std::string& script);

    /// The first object of that name or path, hidden or not. Throws if there is none.
    engine::Object& Find(const std::string& path);
    /// The first component of that type in the scene or below `path`, hidden or not. Throws if there is none.
    template <class T>
    T& Get(const std::string& path = {}) {
        return *(path.empty() ? world->Scene() : Find(path)).GetInChildren<T>();
    }

    /// Quits and starts again with no scene, on the same profile, `secondsAway` later by the wall clock. `whileAway`
    /// may change the profile's files in between.
    void Restart(double secondsAway = 0.0, const std::function<void()>& whileAway = {});

private:
    void Shutdown();

    TempDir profile;
    engine::WorldConfig config;
    std::unique_ptr<engine::World> world;
};

}  // namespace testing_support

using testing_support::TestGame;
