// Turns content/scenery into the models, pictures and materials of the venues. docs/venues.md describes the files.

#include <atomic>
#include <future>
#include <thread>

#include "bake/venues/ringside.h"
#include "bake/venues/scenery.h"

namespace {

// The shared surfaces are finished before any worker starts, as the workers read them at the same
// time. BakePlace takes its own copy to add to.
void BakeScenery(const std::filesystem::path& folder, const std::filesystem::path& output) {
    const bake::Kit kit(folder / "kit");
    bake::Surfaces shared;
    for (const auto& file : bake::FilesIn(folder / "surfaces"))
        bake::BakeSurfaces(engine::Node::Load(file), kit, "Scenery/", output, shared);

    engine::WriteModel(output / "Scenery/Ringside.model", bake::RingsideCrowd());

    const std::vector<std::filesystem::path> places = bake::FilesIn(folder / "places");
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    // The count of hardware threads may be reported as 0, so there is at least one worker.
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency() / 2, 1u); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            // The atomic step hands each place to exactly one worker.
            for (std::size_t place; (place = next++) < places.size();)
                bake::BakePlace(places[place], kit, shared, output);
        }));
    }
    // An exception from a worker is thrown again here and ends up in main; the remaining futures
    // still wait for their threads as they are destroyed.
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace

int main(int count, char** arguments) try {
    if (count < 3) throw std::runtime_error("usage: bake-venues PROJECT_DIR OUT_DIR");
    BakeScenery(std::filesystem::path(arguments[1]) / "content/scenery", arguments[2]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
