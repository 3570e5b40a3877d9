#include "engine/gles/gles_device.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/gles/flat_pass.h"
#include "engine/gles/post_pass.h"
#include "engine/gles/scene_pass.h"
#include "engine/render/texture.h"

namespace engine::gles {
namespace {

ImageData ReadPixels(glm::ivec2 size) {
    ImageData image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

class GlesDevice final : public GraphicsDevice {
public:
    explicit GlesDevice(FrameOutput output) : output(output) { glDisable(GL_DITHER); }

    FrameStats Draw(const FramePlan& frame) override {
        FrameStats stats;
        lap = Clock::now();
        Resize(frame.size);
        for (const ViewPlan& view : frame.views)
            if (view.target) DrawView(view, frame, stats);
        Lap(stats.stages.pictures);

        Bind(offscreen);
        if (!Covered(frame)) {
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        flat.Draw(frame.underlay, size, stats);
        Lap(stats.stages.flat);
        DrawList painted;
        const DrawList* overlay = &frame.overlay;
        const auto paintOverlay = [&] {
            if (!frame.paintOverlay || overlay == &painted) return;
            // Sent on, the scene is shaded on the driver's threads while this one paints.
            glFlush();
            const auto start = Clock::now();
            frame.paintOverlay(painted);
            overlay = &painted;
            if (timed) stats.stages.planning += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            lap = Clock::now();
        };
        for (const ViewPlan& view : frame.views)
            if (!view.target) DrawView(view, frame, stats, &stats.stages, paintOverlay);
        paintOverlay();
        Bind(offscreen);
        flat.Draw(*overlay, size, stats);
        Lap(stats.stages.flat);
        // After what this frame shows.
        cache.ReadyOne(frame.loaded);

        cache.DropUnused();
        scene.DropUnused();
        return stats;
    }

    ImageData Capture(const ViewPlan& view) override {
        FrameStats ignored;
        DrawView(view, FramePlan{}, ignored);
        ImageData image = ReadPixels({view.target->Width(), view.target->Height()});
        cache.DropUnused();
        return image;
    }

    ImageData ReadFrame() override {
        Bind(offscreen);
        ImageData image = ReadPixels(size);
        for (int y = 0; y < size.y / 2; ++y)
            std::swap_ranges(&image.At(0, y), &image.At(0, y) + size.x, &image.At(0, size.y - 1 - y));
        for (Pixel& pixel : image.pixels) pixel.a = 255;
        return image;
    }

    void Finish() override { glFinish(); }

    void TimeStages(bool on) override { timed = on; }

private:
    using Clock = std::chrono::steady_clock;

    /// When stages are timed, waits for what was asked since the last lap and adds its time to `spent`.
    void Lap(double& spent) {
        if (!timed) return;
        glFinish();
        const auto now = Clock::now();
        spent += std::chrono::duration<double, std::milli>(now - std::exchange(lap, now)).count();
    }

    void Resize(glm::ivec2 newSize) {
        if (std::exchange(size, newSize) != newSize && output == FrameOutput::Offscreen)
            offscreen = Texture::RenderTarget(size.x, size.y);
    }

    /// Whether the first thing drawn on the screen is a camera's opaque picture over all of it, which leaves nothing of
    /// a clear to see.
    bool Covered(const FramePlan& frame) const {
        if (!frame.underlay.Batches().empty()) return false;
        const auto first = std::ranges::find_if(frame.views, [](const ViewPlan& view) { return !view.target; });
        return first != frame.views.end() && first->viewport == glm::ivec4(0, 0, size.x, size.y) &&
               first->background.a >= 1.0f;
    }

    /// An empty target is the window.
    void Bind(const std::shared_ptr<const Texture>& target) {
        glBindFramebuffer(GL_FRAMEBUFFER, target ? textureFramebuffer : 0u);
        if (target)
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, cache.TextureOf(target), 0);
    }

    /// Adds the times of the scene and of the post pass to `stages`, if given. `meanwhile` runs after the scene is
    /// asked for and before its picture is read.
    void DrawView(const ViewPlan& view, const FramePlan& frame, FrameStats& stats, StageTimes* stages = nullptr,
                  const std::function<void()>& meanwhile = {}) {
        const GLuint picture = scene.Draw(view, frame.mipmapLimit, stats);
        if (stages) Lap(stages->scene);
        if (meanwhile) meanwhile();
        Bind(view.target ? view.target : offscreen);
        post.Draw(view, picture, stats);
        if (stages) Lap(stages->post);
    }

    FrameOutput output;
    bool timed = false;
    Clock::time_point lap;
    glm::ivec2 size{0};
    std::shared_ptr<const Texture> offscreen;
    GlFramebuffer textureFramebuffer;
    GpuCache cache;
    ScenePass scene{cache};
    PostPass post;
    FlatPass flat{cache};
};

}  // namespace
}  // namespace engine::gles

namespace engine {

std::unique_ptr<GraphicsDevice> MakeGlesDevice(FrameOutput output) {
    return std::make_unique<gles::GlesDevice>(output);
}

}  // namespace engine
