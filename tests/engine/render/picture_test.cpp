/*
 * Draws a 64 pixel screen and compares single pixels, usually the middle of each quarter. The
 * fixture puts one red card into the upper right quarter; a test then changes a shape, bone,
 * material, texture, camera or light and takes another shot to see what the next frame shows. The
 * card is unlit, so its colours can be compared exactly, while the skin and shadow tests compare
 * channels or sides instead.
 */
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/screen.h"
#include "engine/render/skeleton.h"
#include "engine/render/texture.h"
#include "support/test_game.h"

namespace engine {
namespace {

constexpr Pixel kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// A 64 pixel screen that shows 4 m square, and a red card, 1 m square on one bone, in its upper right quarter.
class Picture : public testing::Test {
protected:
    Picture() {
        // A size of 2 is half the height, so 4 m fill 64 pixels, 16 to the metre. The card's
        // middle at (1, 1) lands on pixel (48, 16), counted from the upper left.
        game.LoadText(R"(- {name: Eye, position: [0, 0, -5], Camera: {orthographicSize: 2, background: "#000000"}})");
        // The shape moves all four corners 2 m left, into the quarter beside.
        const auto model = std::make_shared<Model>(
            ModelData{.bones = {{"Bone"}},
                      .meshes = {{.positions = {{0.5, 0.5, 0}, {0.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, 0.5, 0}},
                                  .normals = std::vector(4, -kForward),
                                  .skin = std::vector<SkinWeights>(4),
                                  .subMeshes = {{.indices = {0, 1, 2, 0, 2, 3}}},
                                  .shapes = {{"Left", {0, 1, 2, 3}, std::vector(4, -2.0f * kRight)}}}}});
        Object& holder = game.World().CreateObject("Card");
        holder.Add<Skeleton>().model = model;
        // Called by hand once the model is set; the tests move the bone through the object named
        // Bone.
        holder.Get<Skeleton>()->OnBuild();
        card = holder.Add<MeshRenderer>();
        card->model = model;
        card->castsShadows = false;
        // Unlit, so the card's pixels keep exactly this colour without a light in the scene.
        card->OwnMaterial() = {.shading = Shading::Unlit, .color = kRed.ToColor()};
    }

    /// The middles of the quarters: upper left, upper right, lower left, lower right.
    static std::array<Pixel, 4> Quarters(const ImageData& image) {
        return {image.At(16, 16), image.At(48, 16), image.At(16, 48), image.At(48, 48)};
    }
    std::array<Pixel, 4> Shot() { return Quarters(game.Service<Display>().Screenshot()); }

    TestGame game{[](WorldConfig& config) { config.screenSize = {64, 64}; }};
    Handle<MeshRenderer> card;
};

TEST_F(Picture, FollowsShapesAndBonesAndHidesBackFaces) {
    EXPECT_EQ(Shot(), (std::array{kBlack, kRed, kBlack, kBlack}));
    card->SetShapeWeight("Left", 100.0f);
    EXPECT_EQ(Shot(), (std::array{kRed, kBlack, kBlack, kBlack}));
    // The shape still applies, so the card goes from the upper left to the lower left.
    game.Find("Bone").SetLocalPosition(-2.0f * kUp);
    EXPECT_EQ(Shot(), (std::array{kBlack, kBlack, kRed, kBlack}));
    // Turned about the bone, the card lands in the lower right with its back to the camera, so
    // that quarter stays black too.
    game.Find("Bone").SetLocalEuler({0.0f, 180.0f, 0.0f});
    EXPECT_EQ(Shot(), (std::array{kBlack, kBlack, kBlack, kBlack}));
}

TEST_F(Picture, ACopyKeepsItsOwnMaterialAndShapes) {
    MeshRenderer& copy = *game.World().Instantiate(card->Owner()).Get<MeshRenderer>();
    // Only the copy moves left and turns green; the original has to stay red on the right.
    copy.SetShapeWeight(0, 100.0f);
    copy.OwnMaterial().SetColor("_BaseColor", kGreen.ToColor());
    EXPECT_EQ(Shot(), (std::array{kGreen, kRed, kBlack, kBlack}));
}

TEST_F(Picture, SkinShowsACutThatComesMidBout) {
    card->OwnMaterial() = {.shading = Shading::Skin, .color = kRed.ToColor()};
    // Shading alters the exact colour, so the test asks only which channel is stronger, by a
    // factor of two.
    const auto reddest = [](Pixel pixel) { return pixel.r > 2 * pixel.g; };
    const auto greenest = [](Pixel pixel) { return pixel.g > 2 * pixel.r; };
    EXPECT_PRED1(reddest, Shot()[1]);
    // The map arrives after a first shot without one, so a choice made at that shot must not
    // stick.
    card->OwnMaterial().cuts = Texture::FromImage(ImageData(2, 2, kGreen));
    card->OwnMaterial().cutsStrength = 1.0f;
    EXPECT_PRED1(greenest, Shot()[1]);
    card->OwnMaterial().cuts = nullptr;
    EXPECT_PRED1(reddest, Shot()[1]);
}

TEST_F(Picture, AColourMapShowsFromTheFrameItIsGivenUntilTheFrameItIsTaken) {
    // A default Pixel is opaque white, which leaves the map's own colours unchanged.
    const Pixel white{};
    card->OwnMaterial().color = white.ToColor();
    EXPECT_EQ(Shot()[1], white);
    card->OwnMaterial().albedo = Texture::FromImage(ImageData(2, 2, kGreen));
    EXPECT_EQ(Shot()[1], kGreen);
    card->OwnMaterial().albedo = nullptr;
    EXPECT_EQ(Shot()[1], white);
}

TEST_F(Picture, ShowsChangedPixelsAndClipsTheFlatLayers) {
    const auto texture = Texture::FromImage(ImageData(2, 2, kGreen));
    game.Service<Screen>().paintOverlay = [&](DrawList& list) {
        // The polygon covers the whole screen and the clip keeps its lower half, as heights in the
        // flat layer count from the bottom.
        const Vertex2D screen[] = {{{0, 0}}, {{0, 64}}, {{64, 64}}, {{64, 0}}};
        list.AddPolygon({.texture = texture, .clip = {0, 0, 64, 32}}, screen);
    };
    EXPECT_EQ(Shot(), (std::array{kBlack, kRed, kGreen, kGreen}));
    // Same texture object, new pixels: the next shot has to show them.
    std::ranges::fill(texture->EditPixels().pixels, kBlue);
    EXPECT_EQ(Shot(), (std::array{kBlack, kRed, kBlue, kBlue}));
}

TEST_F(Picture, TimedStagesDrawTheSamePicture) {
    Display& display = game.Service<Display>();
    const auto texture = Texture::FromImage(ImageData(2, 2, kGreen));
    game.Service<Screen>().paintOverlay = [&](DrawList& list) {
        const Vertex2D screen[] = {{{0, 0}}, {{0, 32}}, {{32, 32}}, {{32, 0}}};
        list.AddPolygon({.texture = texture}, screen);
    };
    const std::array usual = Shot();
    display.TimeStages(true);
    const StageTimes timed = display.DrawFrame().stages;
    EXPECT_EQ(Shot(), usual);
    for (const double stage : {timed.planning, timed.scene, timed.post, timed.flat}) EXPECT_GT(stage, 0.0);
    display.TimeStages(false);
    EXPECT_EQ(display.DrawFrame().stages.scene, 0.0);
}

TEST_F(Picture, WhatNoCameraCoversStaysBlackAfterAFullFrame) {
    Camera& camera = game.Get<Camera>();
    camera.background = kGreen.ToColor();
    EXPECT_EQ(Shot(), (std::array{kGreen, kRed, kGreen, kGreen}));
    // The right half held the card in the frame before; none of it may remain.
    camera.viewport = {0.0f, 0.0f, 0.5f, 1.0f};
    EXPECT_EQ(Shot()[1], kBlack);
    camera.viewport = {0.0f, 0.0f, 1.0f, 1.0f};
    // Half of green over black gives 255 * 0.5, rounded to 128, and the result is opaque.
    camera.background.a = 0.5f;
    EXPECT_EQ(Shot()[0], Pixel(0, 128, 0));
}

/// Lit from above at 45 degrees, a card with two faces, in the upper right quarter, throws its shadow on a wall 2 m
/// behind it and 2 m below itself: into the lower right quarter, or the lower left once the card is moved 2 m left.
TEST_F(Picture, ShadowsFollowTheCastersFromFrameToFrameAndAtOnceAfterAPause) {
    const auto quad = [](float half, std::vector<std::uint32_t> indices) {
        return std::make_shared<Mesh>(
            MeshData{.positions = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}},
                     .normals = std::vector(4, -kForward),
                     .subMeshes = {{.indices = std::move(indices)}}});
    };
    const auto show = [&](const char* name, Vec3 at, std::shared_ptr<Mesh> mesh, bool casts) -> Object& {
        Object& thing = game.World().CreateObject(name);
        thing.SetLocalPosition(at);
        MeshRenderer& renderer = thing.Add<MeshRenderer>();
        renderer.SetSharedMesh(std::move(mesh));
        renderer.castsShadows = casts;
        renderer.OwnMaterial() = {.color = Pixel(255, 255, 255).ToColor()};
        return thing;
    };
    // The fixture's card would stand in the caster's place.
    card->Owner().SetActive(false);
    // The last six indices repeat the two triangles in reverse order, which makes the second face.
    Object& caster = show("Caster", {1, 1, 0}, quad(0.5f, {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}), true);
    show("Wall", {0, 0, 2}, quad(3.0f, {0, 1, 2, 0, 2, 3}), false);
    Object& key = game.World().CreateObject("Key");
    key.Add<Light>().shadows = true;
    key.SetLocalEuler({45.0f, 0.0f, 0.0f});
    Display& display = game.Service<Display>();
    // Whether each lower quarter is in shadow, left then right.
    const auto shaded = [&] {
        const ImageData image = display.Screenshot();
        const Pixel left = image.At(16, 48), right = image.At(48, 48);
        // A side counts as shaded only if it is more than 40 levels darker than the other, so both
        // can never be true.
        return std::array{left.g + 40 < right.g, right.g + 40 < left.g};
    };
    const auto move = [&](float x) {
        caster.SetLocalPosition({x, 1.0f, 0.0f});
        game.Step();
    };

    EXPECT_EQ(shaded(), (std::array{false, true}));
    // The frame after another is shaded with the map drawn for that one, and draws its own for the next.
    move(-1.0f);
    EXPECT_EQ(shaded(), (std::array{false, true}));
    EXPECT_EQ(shaded(), (std::array{true, false}));
    // After a pause the map is drawn for the frame itself.
    move(1.0f);
    game.Step(30);
    EXPECT_EQ(shaded(), (std::array{false, true}));
}

TEST_F(Picture, ACaptureIsUprightAndKeepsAClearBackground) {
    Camera& camera = game.Get<Camera>();
    camera.background.a = 0.0f;
    constexpr Pixel kClear{0, 0, 0, 0};
    // Red in second place shows that the rows run from the top down; the other quarters keep an
    // alpha of 0.
    EXPECT_EQ(Quarters(game.Service<Display>().Capture(camera, 64, 64)), (std::array{kClear, kRed, kClear, kClear}));
}

}  // namespace
}  // namespace engine
