// Takes the picture of each venue that the pickers show, through the camera of the scene VenueTour.

#include "engine/core/resources.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "game/venues/arena_script.h"

namespace {

using namespace game;

constexpr glm::ivec2 kSize{640, 360};
constexpr int kOversampling = 2;
/// Long enough for a light show to finish.
constexpr int kSettleSteps = 16;
constexpr float kStepSeconds = 0.5f;

ImageData Photograph(World& world, const Venue& venue) {
    world.LoadScene("VenueTour");
    world.Step(0.0f);
    world.FindFirst<Arena_Script>()->Build(venue.name);
    for (int step = 0; step < kSettleSteps; ++step) world.Step(kStepSeconds);
    const glm::ivec2 drawn = kSize * kOversampling;
    return world.Service<Display>().Capture(*Camera::Main(world), drawn.x, drawn.y).Resized(kSize.x, kSize.y);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) Fail("usage: bake-venue_pictures PROJECT_DIR OUT_DIR");
    World world({.dataDir = DefaultDataDir(), .backend = "off"});
    for (const Venue& venue : Venues(world.Service<Resources>()))
        WriteImage(std::filesystem::path(argv[2]) / "Venues" / (venue.name + ".jpg"), Photograph(world, venue));
    return world.TakeErrors().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
