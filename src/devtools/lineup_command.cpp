#include "devtools/console.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_templates.h"

namespace devtools {
namespace {

using namespace engine;

constexpr int kColumns = 8;
constexpr glm::ivec2 kCell{240, 440};
/// Far from whatever the scene shows.
constexpr Vec3 kStudio{0.0f, -1000.0f, 0.0f};

/// The fighter in his guard, and a camera that sees him alone, from head to foot.
Handle<Camera> Stage(World& world, const game::FighterStats& fighter) {
    Object& stand = world.CreateObject("Lineup");
    stand.SetPosition(kStudio);
    game::SpawnFighterModel(stand, fighter, "MenuBoxer", {.gameModeGear = false, .tattoo = true});

    Camera& camera = world.CreateObject("LineupCamera").Add<Camera>();
    camera.subject = stand;
    camera.postEffects = false;
    camera.fieldOfView = 18.0f;
    camera.background = Color::Bytes(30, 36, 58);
    camera.Owner().SetPosition(kStudio + Vec3(4.6f, 1.7f, 4.0f));
    camera.Owner().LookAt(kStudio + Vec3(0.0f, 0.9f, 0.05f));
    return camera;
}

ImageData ContactSheet(World& world, const List<Handle<Camera>>& cameras) {
    ImageData sheet(kCell.x * std::min(cameras.Count(), kColumns), kCell.y * ((cameras.Count() - 1) / kColumns + 1));
    for (int i = 0; i < cameras.Count(); ++i) {
        const ImageData cell =
            world.Service<Display>().Capture(*cameras[i], kCell.x * 2, kCell.y * 2).Resized(kCell.x, kCell.y);
        const glm::ivec2 corner = kCell * glm::ivec2(i % kColumns, i / kColumns);
        for (int y = 0; y < kCell.y; ++y)
            for (int x = 0; x < kCell.x; ++x) sheet.At(corner.x + x, corner.y + y) = cell.At(x, y);
        cameras[i]->subject->Destroy();
        cameras[i]->Owner().Destroy();
    }
    return sheet;
}

}  // namespace

RC_COMMAND(Lineup, "lineup FILE FIGHTER...") {
    World& world = command.world;
    List<Handle<Camera>> cameras;
    for (int i = 1; i < command.arguments.Count(); ++i)
        cameras.push_back(Stage(world, game::FighterTemplate(world.Service<Resources>(), command.Text(i))));

    // The fighters need a frame or two to take up their guard.
    command.RunUntil([&world, cameras, file = command.Text(0), frames = 0]() mutable {
        if (++frames < 3) return false;
        WriteImage(file, ContactSheet(world, cameras));
        return true;
    });
}

}  // namespace devtools
