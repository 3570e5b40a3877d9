// Photographs rows of fans for the cards that crowds are drawn with.

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace {

using namespace engine;

struct Sheet {
    const char* file;
    // The size of one row. The rows are stacked, so the first picture comes out at 2048 by 512.
    glm::ivec2 rowPixels;
    int people;
    /// The width of a row, and the height above the floor of its lower edge, in metres.
    float width;
    float bottom;
    /// Leaves each person a cell of their own, which arms held out would cross.
    bool apart;
};

constexpr int kRows = 4;
constexpr int kOversampling = 2;
constexpr float kSettleSeconds = 0.1f;
constexpr int kSettleSteps = 8;
constexpr Sheet kSheets[] = {
    {"Crowd/rows.png", {2048, 128}, 34, 20.0f, 0.92f, false},
    {"Crowd/bystanders.png", {2048, 256}, 16, 17.6f, 0.0f, true},
};
// Repeating a name raises its odds: two men to each woman here, and claps in half of the fixed
// poses below.
constexpr std::array kPeople{"Fans/Man", "Fans/Man", "Fans/Woman"};
constexpr std::array kPoses{"Clap", "Clap", "Clap", "Yelling", "ArmWave", "HandsUp"};

void AddPerson(World& world, Object& row, float x, bool apart) {
    Random& random = world.Rng();
    // Depth can vary even where people stand apart, because an orthographic view neither shifts
    // nor shrinks them with distance.
    const Vec3 place(x + (apart ? 0.0f : random.Real(-0.06f, 0.06f)), 0.0f, random.Real(0.0f, 1.0f));
    // The camera stands on the negative side of Z, hence the half turn that makes people face it.
    const Quat turn = AngleAxis(180.0f + random.Real(-20.0f, 20.0f), kUp);
    Object& person = world.Instantiate(world.Template(random.Pick(kPeople)), place, turn, row);
    person.SetLocalScale(Vec3(random.Real(0.94f, 1.08f), random.Real(0.9f, 1.0f), 1.0f));
    Animator& animator = *person.Get<Animator>();
    if (random.Int(0, 3) == 0)
        return animator.SetController(world.Service<Resources>().Load<AnimatorController>("Bystander"));
    animator.Play(random.Pick(kPoses));
}

ImageData Photograph(World& world, Camera& camera, const Sheet& sheet) {
    const glm::ivec2 size = sheet.rowPixels;
    // Half the height of the view, chosen so that pixels are square: 20 m across 2048 by 128 gives
    // 0.625, and the view runs from 0.92 to 2.17 m above the floor.
    camera.orthographicSize = sheet.width * static_cast<float>(size.y) / static_cast<float>(size.x) / 2.0f;
    camera.Owner().SetPosition({0.0f, sheet.bottom + camera.orthographicSize, -50.0f});

    ImageData picture(size.x, 0);
    for (int i = 0; i < kRows; ++i) {
        Object& row = world.CreateObject("Row");
        for (int person = 0; person < sheet.people; ++person) {
            // The middle of the person's cell: 16 people across 17.6 m stand 1.1 m apart, the
            // first at -8.25.
            const float share = (static_cast<float>(person) + 0.5f) / static_cast<float>(sheet.people);
            AddPerson(world, row, (share - 0.5f) * sheet.width, sheet.apart);
        }
        // Plays 0.8 s of animation, so that people are photographed in their poses and not as they
        // were created.
        for (int step = 0; step < kSettleSteps; ++step) world.Step(kSettleSeconds);
        // Taken at twice the size and then shrunk, which smooths the outlines.
        const ImageData strip = world.Service<Display>()
                                    .Capture(camera, size.x * kOversampling, size.y * kOversampling)
                                    .Resized(size.x, size.y);
        picture.pixels.insert(picture.pixels.end(), strip.pixels.begin(), strip.pixels.end());
        picture.height += size.y;
        // The people were created under the row and go with it; otherwise they would show up in
        // the next strip.
        row.Destroy();
    }
    return picture;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) Fail("usage: bake-crowd PROJECT_DIR OUT_DIR");
    World world({.dataDir = DefaultDataDir(), .backend = "off"});
    Camera& camera = world.CreateObject("Camera").Add<Camera>();
    camera.background = {0.0f, 0.0f, 0.0f, 0.0f};
    // The light spills from the ring: from ahead and above.
    Object& light = world.CreateObject("Light");
    light.SetEuler({35.0f, 10.0f, 0.0f});
    light.Add<Light>().intensity = 1.1f;
    for (const Sheet& sheet : kSheets)
        WriteImage(std::filesystem::path(argv[2]) / sheet.file, Photograph(world, camera, sheet));
    // Errors that the world gathered without throwing still fail the run, although the pictures
    // have been written by then.
    return world.TakeErrors().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
