/*
 * Bakes all models and textures of a project as a list of independent jobs on a few threads. Jobs
 * turns the designs into closures, RunAll works through them, and an exception from a job ends up
 * in main, which prints it and returns 1.
 */
#include <atomic>
#include <future>
#include <thread>

#include "bake/bodies/models.h"
#include "bake/bodies/textures.h"

namespace bake {
namespace {

using Job = std::function<void()>;

/// The longest jobs come first.
std::vector<Job> Jobs(const Workshop& workshop) {
    // The closures hold the workshop by reference, so it must outlive them, but copy their design
    // entries, as the lists that these come from are gone when the jobs run.
    std::vector<Job> jobs;
    for (const auto bake : {BakeSkins, BakeSkinOverlays, BakeSkinRelief, BakeEyes, BakeFlags})
        jobs.push_back([&workshop, bake] { bake(workshop); });
    for (const Design& sheet : workshop.Designs("textures").Required("sheets").Items())
        jobs.push_back([&workshop, sheet] { BakeSheet(workshop, sheet); });

    const auto addEach = [&](const Design& designs, auto bake) {
        for (const auto& entry : designs.Entries())
            jobs.push_back([&workshop, bake, entry] { bake(workshop, entry.Name(), entry.value); });
    };
    const Design models = workshop.Designs("models");
    addEach(models.Required("heads"), BakeHeadModel);
    addEach(models.Required("models"), BakeModel);
    for (const char* kind : kHeadPieceKinds) addEach(workshop.Designs("heads").Required(kind), BakeHeadPieceLook);
    return jobs;
}

void RunAll(const std::vector<Job>& jobs) {
    constexpr unsigned kMostThreads = 6;
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    // The number of hardware threads may be reported as 0, which the lower bound turns into one
    // worker.
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            // The atomic counter hands each job to exactly one worker. A job that throws ends its
            // worker, while the others carry on with the rest.
            for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
        }));
    }
    // Rethrows a worker's exception. The remaining futures still wait for their threads as they
    // are destroyed, so no worker outlives the counter.
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: bake-bodies PROJECT_DIR OUT_DIR");
    const bake::Workshop workshop(argv[1], argv[2]);
    bake::RunAll(bake::Jobs(workshop));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
