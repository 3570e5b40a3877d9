#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/image_data.h"
#include "engine/render/draw_list.h"
#include "engine/render/post_settings.h"

/// A frame as plain data, culled and sorted: all that a graphics device learns of a world.
namespace engine {

class Mesh;
class Texture;
struct Material;

/// A mesh's vertices after blend shapes and skinning.
struct PosedVertices {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    int revision = 0;
};

struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    /// Stands in for the mesh's own positions and normals, when set.
    std::shared_ptr<const PosedVertices> posed;
    const Material* material = nullptr;
    Mat4 transform{1.0f};
    int subMesh = 0;
    /// 0 is full detail.
    int lod = 0;
    float distance = 0.0f;
};

/// Colours here are linear and already scaled by their light's intensity.
struct Lighting {
    static constexpr int kLamps = 4;

    /// Directions point towards the light.
    Vec3 keyDirection = kUp;
    Vec3 keyColor{0.0f};
    Vec3 fillDirection = kUp;
    Vec3 fillColor{0.0f};
    Vec3 rimColor{0.0f};
    Vec3 skyColor{0.0f};
    Vec3 groundColor{0.0f};
    /// Position, and one over the range.
    std::array<Vec4, kLamps> lampPlaces{};
    /// Axis of the cone, and the cosine of half its angle.
    std::array<Vec4, kLamps> lampCones{};
    std::array<Vec3, kLamps> lampColors{};
};

struct FogPlan {
    /// Alpha is the most that fog covers.
    Color color{0.0f, 0.0f, 0.0f, 0.0f};
    float start = 0.0f;
    float end = 1.0f;
};

struct ShadowPlan {
    Mat4 viewProjection{1.0f};
    std::vector<DrawItem> casters;
};

/// What one camera draws.
struct ViewPlan {
    /// Empty for the screen.
    std::shared_ptr<const Texture> target;
    /// Left, bottom, width and height on the target, in pixels.
    glm::ivec4 viewport{0};
    /// The size it is drawn at, before being stretched over the viewport.
    glm::ivec2 resolution{1};
    bool smoothEdges = true;
    Color background;
    /// Seconds of the game's time, starting again each minute; drives what sways or flickers.
    float time = 0.0f;

    Mat4 cameraToWorld{1.0f};
    Mat4 viewProjection{1.0f};
    Lighting lighting;
    FogPlan fog;
    std::optional<ShadowPlan> shadow;
    std::vector<DrawItem> items;
    PostSettings post;
};

struct FramePlan {
    glm::ivec2 size{1};
    /// How many of a surface texture's largest levels to leave out.
    int mipmapLimit = 0;
    DrawList underlay;
    std::vector<ViewPlan> views;
    DrawList overlay;
    /// When set, the overlay is yet to be painted: the device calls this while the driver shades the first scene on
    /// the screen, so that the processor lays out and paints the overlay meanwhile rather than before.
    std::function<void(DrawList&)> paintOverlay;
    /// Every picture that the scene has loaded, shown or not, so that the device readies each before it first shows:
    /// a wound or a corner's kit that appears mid-bout then costs that frame nothing.
    std::vector<std::shared_ptr<const Texture>> loaded;
};

/// Milliseconds of one frame, each stage waited for before the next begins. Only kept while stages are timed.
struct StageTimes {
    /// On the processor: culling, skinning, and the overlay's shapes and text.
    double planning = 0;
    /// Shadow maps, the scenes and their post passes of cameras drawn into pictures.
    double pictures = 0;
    /// The shadow map and the scene of the cameras drawn on the screen.
    double scene = 0;
    /// Their post passes: the stretch to the screen, edge smoothing and grading.
    double post = 0;
    /// The flat shapes under and over the cameras: the HUD and the menus.
    double flat = 0;

    StageTimes& operator+=(const StageTimes& other) {
        planning += other.planning;
        pictures += other.pictures;
        scene += other.scene;
        post += other.post;
        flat += other.flat;
        return *this;
    }
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    StageTimes stages;
};

/// Turns plans into pictures.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual FrameStats Draw(const FramePlan& frame) = 0;
    /// Draws one view that has a target, and reads the target back.
    virtual ImageData Capture(const ViewPlan& view) = 0;
    /// The frame last drawn, until it is presented.
    virtual ImageData ReadFrame() = 0;
    /// Returns when everything asked for has been drawn.
    virtual void Finish() = 0;
    /// While on, each stage of a frame is waited for and timed, which makes the frame slower.
    virtual void TimeStages(bool on) = 0;
};

}  // namespace engine
