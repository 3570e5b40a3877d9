#include <fmt/format.h>

#include <filesystem>

#include "devtools/console.h"
#include "engine/assets/image_data.h"
#include "engine/core/error.h"
#include "engine/core/world.h"
#include "engine/platform/display.h"

namespace devtools {
namespace {

using namespace engine;

constexpr int kColumns = 6;
constexpr int kRows = 6;
constexpr glm::ivec2 kCell{256, 144};
/// A dark line between the frames, so that one frame's edge is not taken for the next one's.
constexpr int kGutter = 2;

/// Takes what the screen shows every few seconds of the game's clock, while other commands go on, and lays the frames
/// out in rows, left to right, on sheets of up to `kColumns` by `kRows`. A service.
class FrameStrip : public System {
public:
    explicit FrameStrip(World& world) : world(world) {}

    void Begin(std::filesystem::path to, float every) {
        file = std::move(to);
        interval = every;
        frames.clear();
        first = next = world.Time().Now();
        recording = true;
    }

    /// Writes the sheets and tells which they are, with the game's time of the first frame.
    std::string End() {
        if (!recording) Fail("no strip is being taken");
        recording = false;
        const int perSheet = kColumns * kRows;
        std::string written;
        for (int sheet = 0; sheet * perSheet < frames.Count(); ++sheet) {
            const int count = std::min(perSheet, frames.Count() - sheet * perSheet);
            const std::filesystem::path name =
                sheet == 0 ? file
                           : file.parent_path() /
                                 fmt::format("{}-{}{}", file.stem().string(), sheet + 1, file.extension().string());
            WriteImage(name, Sheet(sheet * perSheet, count));
            written += fmt::format("{}{} ({} frames)", written.empty() ? "" : ", ", name.string(), count);
        }
        frames.clear();
        return fmt::format("{}, from {:.2f} s, every {:.2f} s", written.empty() ? "no frames" : written, first,
                           interval);
    }

private:
    void EndFrame() override {
        if (!recording || world.Time().Now() < next) return;
        next += interval;
        frames.push_back(world.Service<Display>().Screenshot().Resized(kCell.x, kCell.y));
    }

    ImageData Sheet(int from, int count) const {
        const int columns = std::min(count, kColumns);
        const int rows = (count - 1) / kColumns + 1;
        const glm::ivec2 pitch = kCell + kGutter;
        ImageData sheet(columns * pitch.x - kGutter, rows * pitch.y - kGutter, Pixel{20, 20, 24, 255});
        for (int i = 0; i < count; ++i) {
            const ImageData& cell = frames[from + i];
            const glm::ivec2 corner = pitch * glm::ivec2(i % kColumns, i / kColumns);
            for (int y = 0; y < kCell.y; ++y)
                for (int x = 0; x < kCell.x; ++x) sheet.At(corner.x + x, corner.y + y) = cell.At(x, y);
        }
        return sheet;
    }

    World& world;
    std::filesystem::path file;
    float interval = 0.5f;
    double first = 0.0;
    double next = 0.0;
    bool recording = false;
    List<ImageData> frames;
};

}  // namespace

RC_COMMAND(StripBegin, "strip begin FILE EVERY") {
    command.world.Service<FrameStrip>().Begin(command.Text(0), std::max(command.Number(1), kHeadlessFrameSeconds));
}

RC_COMMAND(StripEnd, "strip end") {
    command.Answer(command.world.Service<FrameStrip>().End());
}

}  // namespace devtools
