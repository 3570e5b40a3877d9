#include "devtools/console.h"
#include "engine/core/error.h"
#include "engine/platform/display.h"
#include "engine/platform/machine.h"

namespace devtools {

RC_COMMAND(Shot, "shot FILE") {
    const engine::ImageData picture = command.world.Service<engine::Display>().Screenshot();
    try {
        engine::WriteImage(command.Text(0), picture);
    } catch (const std::exception& error) {
        engine::Fail("{}", error.what());
    }
}

RC_COMMAND(Stats, "stats") {
    const engine::FrameStats stats = command.world.Service<engine::Display>().DrawFrame();
    command.Answer(fmt::format(R"({{"draw_calls":{},"triangles":{},"objects":{},"rss_mb":{:.1f}}})", stats.drawCalls,
                               stats.triangles, command.world.ObjectCount(), engine::ResidentMegabytes()));
}

}  // namespace devtools
