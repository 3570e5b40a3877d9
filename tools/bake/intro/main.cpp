/*
 * Plays a script in a world without a backend and saves what the main camera sees as
 * IntroVideo.mp4. main opens the film in the world's Reel before the script runs, the script's
 * `film` commands add pictures to it, and main finishes it afterwards.
 */
#include <fstream>

#include "bake/intro/film.h"
#include "devtools/console.h"
#include "devtools/script.h"
#include "engine/core/error.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"

namespace {

// Both sides are even, as the film's colour planes have half the width and height.
constexpr glm::ivec2 kSize{960, 540};
constexpr int kFramesPerSecond = 30;
// The film runs at true speed when the world makes 60 frames a second.
constexpr int kGameFramesPerPicture = 2;

struct Reel {
    std::optional<bake::Film> film;
};

}  // namespace

/// Records what the main camera sees, without the screen's widgets.
RC_COMMAND(Film, "film SECONDS") {
    engine::World& world = command.world;
    // Counts pictures, not game frames: 2.5 seconds are 75 pictures, spread over 150 frames. The
    // count is tested after a picture is added, so even zero seconds records one.
    command.RunUntil([&world, left = engine::RoundToInt(command.Number(0) * kFramesPerSecond)]() mutable {
        if (world.Time().Frame() % kGameFramesPerPicture != 0) return false;
        engine::Camera& camera = *engine::Camera::Main(world);
        world.Service<Reel>().film->Add(world.Service<engine::Display>().Capture(camera, kSize.x, kSize.y));
        return --left <= 0;
    });
}

/// Films the game as it plays content/intro.txt.
int main(int argc, char** argv) try {
    if (argc < 3) engine::Fail("usage: bake-intro PROJECT_DIR OUT_DIR");
    // The fixed seed and start date keep chance and the calendar from changing the film between
    // runs.
    engine::World world({.dataDir = engine::DefaultDataDir(),
                         .seed = 1,
                         .screenSize = kSize,
                         .backend = "off",
                         .startDate = engine::Date()});
    bake::Film& film = world.Service<Reel>().film.emplace(std::filesystem::path(argv[2]) / "IntroVideo.mp4", kSize.x,
                                                          kSize.y, kFramesPerSecond);
    std::ifstream script(std::filesystem::path(argv[1]) / "content/intro.txt");
    devtools::RunScript(
        world, script, "content/intro.txt", [&] { devtools::StepHeadless(world); }, [](std::string_view) {});
    film.Finish();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
