#include "app/play.h"

#include <fstream>
#include <iostream>

#include "engine/core/error.h"

#if RINGCRAFT_DEVTOOLS
#include "devtools/console.h"
#include "devtools/script.h"
#endif

namespace app {
namespace {

constexpr const char* kFirstScene = "StartScene";

#if RINGCRAFT_DEVTOOLS
void PlayScript(engine::World& world, const std::string& path, const std::function<void()>& runFrame) {
    std::ifstream file;
    if (path != "-") file.open(path);
    if (file.fail()) engine::Fail("cannot read the script {}", path);
    const auto answer = [](std::string_view line) { std::cout << line << std::endl; };
    devtools::RunScript(world, file.is_open() ? file : std::cin, file.is_open() ? path : "script", runFrame, answer);
}
#endif

}  // namespace

void Play(const Options& options) {
    engine::World world(options.world);
    world.LoadScene(kFirstScene);
#if RINGCRAFT_DEVTOOLS
    const auto runFrame = [&] { devtools::StepHeadless(world); };
    runFrame();
    if (!options.script.empty()) PlayScript(world, options.script, runFrame);
#endif
    world.Quit();
}

}  // namespace app
