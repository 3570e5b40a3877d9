/*
 * Runs the sound bakes side by side, one thread per YAML file. Each thread reads its file into
 * jobs, then makes and writes them in turn; a job that fails ends its own thread's work, and the
 * error travels to main through the future.
 */
#include <future>

#include "bake/sound/sound.h"

namespace {

namespace fs = std::filesystem;

void BakeFile(const fs::path& file, std::vector<bake::Job> (*readJobs)(const engine::Node&), const fs::path& out) {
    for (const bake::Job& job : readJobs(engine::Node::Load(file))) {
        try {
            fs::create_directories((out / job.name).parent_path());
            job.make().Write(out / job.name);
        } catch (const std::exception& error) {
            engine::Fail("{}: {}", job.name, error.what());
        }
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) engine::Fail("usage: bake-sound PROJECT_DIR OUT_DIR");
    const fs::path audio = fs::path(argv[1]) / "content/audio";
    const auto start = [&](const char* file, auto readJobs) {
        return std::async(std::launch::async, BakeFile, audio / file, readJobs, fs::path(argv[2]));
    };
    std::array bakes{start("effects.yaml", bake::EffectJobs), start("voices.yaml", bake::VoiceJobs),
                     start("music.yaml", bake::MusicJobs)};
    // `get` throws a task's error again; the futures left over wait for their tasks when
    // destroyed.
    for (std::future<void>& bake : bakes) bake.get();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
