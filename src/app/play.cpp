/*
 * Runs a game from its first scene to its end. Play makes the world, readies the storage, the
 * backend and the window in that order, and then runs frames until something asks to quit. A
 * script runs between the first frame and that loop, driving frames through the same RunFrame.
 */
#include "app/play.h"

#include <fstream>
#include <iostream>

#include "app/in_process_server.h"
#include "engine/core/error.h"
#include "engine/platform/display.h"
#include "engine/storage/storage.h"

#if RINGCRAFT_DEVTOOLS
#include "devtools/console.h"
#include "devtools/debug_console.h"
#include "devtools/script.h"
#endif

namespace app {
namespace {

void RunFrame(engine::World& world) {
#if RINGCRAFT_DEVTOOLS
    if (world.Config().headless) return devtools::StepHeadless(world);
#endif
    world.Service<engine::Display>().RunFrame();
}

#if RINGCRAFT_DEVTOOLS
void PlayScript(engine::World& world, const std::string& path) {
    std::ifstream file;
    // For "-" the file stays unopened, which is not a failure to the stream, so the check passes
    // and is_open then picks std::cin.
    if (path != "-") file.open(path);
    if (file.fail()) engine::Fail("cannot read the script {}", path);
    // std::endl flushes, so a program reading through a pipe gets each answer at once.
    const auto answer = [](std::string_view line) { std::cout << line << std::endl; };
    const auto runFrame = [&] { RunFrame(world); };
    devtools::RunScript(world, file.is_open() ? file : std::cin, file.is_open() ? path : "script", runFrame, answer);
    // Play's loop finds this request and runs no further frames.
    world.RequestQuit();
}
#endif

}  // namespace

void Play(const Options& options) {
    engine::World world(options.world);
    // The save is opened first: it refuses a profile that another copy of the game is using.
    world.Service<engine::Storage>();
    // A backend address that will not do is refused before anything shows.
    InProcessServer::ServeIn(world);
    if (!options.world.headless) world.Service<engine::Display>().OpenWindow("Ringcraft", options.fullscreen);

    world.LoadScene(kFirstScene);
    RunFrame(world);
#if RINGCRAFT_DEVTOOLS
    if (!options.script.empty()) PlayScript(world, options.script);
#endif
    while (!world.QuitRequested()) {
        RunFrame(world);
#if RINGCRAFT_DEVTOOLS
        world.Service<devtools::DebugConsole>().Advance();
#endif
    }
    world.Quit();
}

}  // namespace app
