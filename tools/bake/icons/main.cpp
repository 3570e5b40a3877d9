/*
 * Photographs dressed fighter models in a world without a backend and saves the results as PNG
 * files. One camera and one stand serve all the pictures: for each, the camera is placed, the
 * former model is replaced, the world is stepped once and the view is captured. The folder a
 * picture goes to is also the key of its framing in the settings. Errors that the world gathers
 * along the way do not stop the run but decide the exit code.
 */
#include "engine/core/declare.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/appearance/skin_script.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_templates.h"

namespace bake {

using namespace game;

// How the pictures of one folder are framed. The camera looks at `focus` from a direction given by
// `turn` and `rise` in degrees, and `span` is how much of the world fits across the picture at
// that point. With a `slot`, only that material slot of the body stays visible. `size` is the side
// of the saved picture in pixels.
struct Shot {
    int size = 0;
    Vec3 focus{0.0f};
    float span = 1.0f;
    float turn = 0.0f;
    float rise = 0.0f;
    Vec3 up = kUp;
    std::optional<int> slot;
};

RC_RECORD(Shot) {
    RC_FIELDS(size, focus, span, turn, rise, up, slot);
}

namespace {

/// Which field of a fighter's record shows an item of each kind.
constexpr std::pair<ItemKind, std::string FighterStats::*> kWornAs[] = {
    {ItemKind::Skin, &FighterStats::Skin_Name},     {ItemKind::NormalMap, &FighterStats::NormalMap_Name},
    {ItemKind::Hair, &FighterStats::Hair_Name},     {ItemKind::Beard, &FighterStats::Beard_Name},
    {ItemKind::Tattoo, &FighterStats::Tattoo_Name}, {ItemKind::Gloves, &FighterStats::Gloves_Name},
    {ItemKind::Shorts, &FighterStats::Shorts_Name},
};

// Hides the other slots by making them cutouts whose threshold of 2 no alpha, which ends at 1, can
// reach, so all their pixels are dropped.
void ShowOnly(MeshRenderer& body, int shownSlot) {
    constexpr float kAboveAnyAlpha = 2.0f;
    for (int slot = 0; slot < body.SlotCount(); ++slot) {
        if (slot == shownSlot) continue;
        body.OwnMaterial(slot).blend = Blend::Cutout;
        body.OwnMaterial(slot).cutoff = kAboveAnyAlpha;
    }
}

/// Renders every fighter's portrait and every catalogue item's icon, on a clear background, as content/icons.yaml says.
class ScreenShotScript {
public:
    // Keeps references to the world and to two objects made in it, so the world must outlive this
    // object.
    ScreenShotScript(World& world, std::filesystem::path out)
        : world(world),
          out(std::move(out)),
          settings(world.Service<Resources>().Yaml("icons.yaml")),
          camera(world.CreateObject("Camera").Add<Camera>()),
          stand(world.CreateObject("Stand")) {
        camera.background = {0.0f, 0.0f, 0.0f, 0.0f};
        camera.postEffects = false;
        camera.fieldOfView = kFieldOfView;
    }

    void CaptureFighters() {
        for (const FighterStats* fighter : AllFighterTemplates(world.Service<Resources>()))
            TakeScreenShot(*fighter, {.gameModeGear = false, .tattoo = true}, "Icons", fighter->Name);
    }

    void CaptureItems() {
        const DressOptions look{
            .gameModeGear = false, .tattoo = true, .hairTint = settings["hairBeardColor"].As<Color>()};
        for (const auto& [kind, field] : kWornAs) {
            for (const Handle<SkinScript>& item : Catalogue(world, kind)) {
                // Each item starts from a fresh copy of the model's record, so nothing worn for
                // the previous picture carries over.
                FighterStats wearer = FighterTemplate(world.Service<Resources>(), settings["model"].Text());
                // Must come before the next assignment: when the kind is Beard, the item's name
                // then replaces "NoBeard".
                wearer.Beard_Name = "NoBeard";
                wearer.*field = item->NameString;
                wearer.Afrof = item->Afrof;
                wearer.Chinesef = item->Chinesef;
                TakeScreenShot(wearer, look, item->icons, item->NameString);
            }
        }
    }

private:
    static constexpr float kFieldOfView = 14.0f;
    /// Drawn this many times too large and shrunk, for smooth edges.
    static constexpr int kOversampling = 2;

    void TakeScreenShot(const FighterStats& fighter, const DressOptions& look, const std::string& folder,
                        const std::string& name) {
        const Shot shot = Decode<Shot>(settings["shots"].Required(folder), {world});
        // Half the span and half the viewing angle form a right triangle with the distance. A span
        // of 1 at 14 degrees gives 0.5 / tan(7°), about 4.07.
        const float distance = shot.span / 2.0f / std::tan(glm::radians(kFieldOfView / 2.0f));
        const Vec3 toCamera = FromEuler({-shot.rise, shot.turn, 0.0f}) * kForward;
        camera.Owner().SetPosition(shot.focus + toCamera * distance);
        camera.Owner().SetRotation(LookRotation(-toCamera, shot.up));

        // Without this, the models of earlier pictures would still be standing in the shot.
        stand.DestroyChildren();
        Object& model = SpawnFighterModel(stand, fighter, {}, look);
        if (shot.slot) ShowOnly(*model.Find(model_part::kBody)->Get<MeshRenderer>(), *shot.slot);
        // Updates the world with the new model in place before the capture, while no time passes
        // for it.
        world.Step(0.0f);
        // A size of 128 is drawn at 256 by 256 and then shrunk back to 128.
        const int drawn = shot.size * kOversampling;
        const ImageData picture = world.Service<Display>().Capture(camera, drawn, drawn);
        WriteImage(out / folder / (name + ".png"), picture.Resized(shot.size, shot.size));
    }

    World& world;
    std::filesystem::path out;
    Node settings;
    Camera& camera;
    Object& stand;
};

}  // namespace
}  // namespace bake

int main(int argc, char** argv) try {
    if (argc < 3) engine::Fail("usage: bake-icons PROJECT_DIR OUT_DIR");
    engine::World world({.dataDir = engine::DefaultDataDir(), .backend = "off"});
    bake::ScreenShotScript capture(world, argv[2]);
    capture.CaptureFighters();
    capture.CaptureItems();
    return world.TakeErrors().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
