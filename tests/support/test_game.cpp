/*
 * Drives a world by hand: loading a named scene and both ways of waiting run their frames through
 * Step, on the test's own thread. A restart destroys the world and builds another from the same
 * configuration, while the profile folder lives as long as the TestGame, so saves carry over.
 */
#include "support/test_game.h"

#include <sstream>

#include "app/in_process_server.h"
#include "devtools/console.h"
#include "devtools/script.h"
#include "engine/core/node.h"

namespace testing_support {
namespace {

std::unique_ptr<engine::World> StartWorld(const engine::WorldConfig& config) {
    auto world = std::make_unique<engine::World>(config);
    // As in the program, a game given no backend address serves itself.
    if (config.backend.empty()) app::InProcessServer::ServeIn(*world);
    return world;
}

}  // namespace

TestGame::TestGame(const std::function<void(engine::WorldConfig&)>& adjust) {
    using namespace std::chrono;
    config.dataDir = engine::DefaultDataDir();
    config.profileDir = profile.Path();
    config.seed = 1;
    // This is not empty, so StartWorld adds no in-process server; a test that wants one clears it
    // in `adjust`, which runs after the defaults and can override them.
    config.backend = "off";
    config.startDate = sys_days(2026y / March / 2) + 12h;
    if (adjust) adjust(config);
    world = StartWorld(config);
}

TestGame::~TestGame() {
    Shutdown();
}

void TestGame::Shutdown() {
    // Quitting comes first, so that errors reported on the way out fail the test too. References
    // into the old world are invalid after the reset.
    world->Quit();
    for (const std::string& error : world->TakeErrors()) ADD_FAILURE() << error;
    world.reset();
}

void TestGame::Restart(double secondsAway, const std::function<void()>& whileAway) {
    // The clock goes forward only to read the later date and is put back before the shutdown, so
    // the old world quits at its own time.
    world->Time().MoveWallClock(secondsAway);
    config.startDate = world->Time().WallNow();
    world->Time().MoveWallClock(-secondsAway);
    Shutdown();
    // No world exists at this point, so none can overwrite the files that are changed here.
    if (whileAway) whileAway();
    world = StartWorld(config);
}

void TestGame::Load(const std::string& scene) {
    world->LoadSceneAnyway(scene);
    Step();
}

void TestGame::LoadText(const std::string& yaml) {
    world->ReplaceScene("Test", engine::Node::Parse(yaml, "scene"));
}

void TestGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) devtools::StepHeadless(*world);
}

void TestGame::Wait(float seconds) {
    // Rounds to the nearest frame, so a wait much shorter than a frame runs none.
    Step(engine::RoundToInt(seconds / devtools::kHeadlessFrameSeconds));
}

bool TestGame::WaitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the time, so one that already holds runs no frame, and one
    // met by the last frame still counts.
    for (const double end = world->Time().RealNow() + seconds; !done(); Step())
        if (world->Time().RealNow() >= end) return false;
    return true;
}

std::string TestGame::Do(const std::string& script) {
    std::istringstream lines(script);
    std::vector<std::string> answers;
    devtools::RunScript(
        *world, lines, "script", [this] { Step(); }, [&](std::string_view line) { answers.emplace_back(line); });
    return fmt::to_string(fmt::join(answers, "\n"));
}

engine::Object& TestGame::Find(const std::string& path) {
    const engine::Handle<engine::Object> found = world->Scene().Find(path);
    if (!found) engine::Fail("no object is named \"{}\"", path);
    return *found;
}

}  // namespace testing_support
