// Commands that roam the screens unguided: the monkey's random taps and swipes, and the search for a way off a
// screen. They touch only what a finger could reach.

#include "devtools/console.h"
#include "engine/core/error.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"

namespace devtools {
namespace {

using namespace engine;

/// Plays one random tap or swipe after another. It draws from a source of its own, to leave the game's draws alone.
class Monkey {
public:
    explicit Monkey(World& world) : world(&world), random(world.Config().seed + world.Time().Frame()) {}

    void Step() {
        Input& input = world->Service<Input>();
        if (framesLeft == 0) {
            BeginGesture();
            input.FingerDown(kConsoleFinger, position);
        } else if (--framesLeft > 0) {
            input.FingerMove(kConsoleFinger, position += stride);
        } else {
            Lift();
        }
    }

    void Lift() { world->Service<Input>().FingerUp(kConsoleFinger, position); }

private:
    void BeginGesture() {
        constexpr float kAimedShare = 0.6f, kSwipeShare = 0.25f, kLongestStride = 0.025f;
        const Vec2 screen = world->Service<Screen>().Size();
        const Widgets widgets = world->Service<Ui>().Arrange();
        List<Vec2> targets;
        for (const Widget& widget : widgets)
            if (const std::optional<Vec2> pixel = widgets.Reach(widget)) targets.push_back(*pixel);

        const bool aimed = random.Real() < kAimedShare && !targets.empty();
        position = aimed ? random.Pick(targets) : Vec2{random.Real(), random.Real()} * screen;
        stride = Vec2(0.0f);
        if (random.Real() < kSwipeShare)
            stride = Vec2{random.Real(-1, 1), random.Real(-1, 1)} * kLongestStride * screen;
        framesLeft = random.Int(2, 14);
    }

    World* world;
    Random random;
    Vec2 position{0.0f};
    Vec2 stride{0.0f};
    int framesLeft = 0;
};

/// The controls that a finger can reach, by path: what a player sees as "where I am" apart from texts that tick.
List<std::string> ReachablePaths(World& world) {
    const Widgets widgets = world.Service<Ui>().Arrange();
    List<std::string> paths;
    for (const Widget& widget : widgets)
        if (widget.IsControl() && widget.interactable && widgets.Reach(widget)) paths.push_back(widget.object->Path());
    std::ranges::sort(paths);
    return paths;
}

/// Looks for a way off the screen as a player would: Escape first, then each reachable control in turn, until the
/// scene or the set of reachable controls changes. A screen that has no control yet, such as a loading screen, is
/// first given time to make way by itself.
class WayOut {
public:
    explicit WayOut(World& world) : world(&world) { Look(); }

    /// Answers the way found, or empty while it still looks. Fails once nothing is left to try.
    std::optional<std::string> Step() {
        if (patience > 0) {
            const std::string scene = this->scene;
            Look();
            if (world->SceneName() != scene) return "the scene changed by itself";
            patience = before.empty() ? patience - 1 : 0;
            return std::nullopt;
        }
        if (framesLeft > 0 && --framesLeft > 0) return std::nullopt;
        if (tried && Moved()) return tried;
        Input& input = world->Service<Input>();
        if (!tried) {
            tried = "Escape";
            input.Press(Key::Escape);
        } else {
            const std::optional<Vec2> pixel = NextTarget();
            if (!pixel) Fail("no way out of {}: Escape and {} controls change nothing", scene, before.Count());
            input.Tap(kConsoleFinger, *pixel);
        }
        framesLeft = kSettleFrames;
        return std::nullopt;
    }

private:
    /// Time for a panel to slide in or a load to begin.
    static constexpr int kSettleFrames = 45;
    /// How long a screen without controls may take to go by itself.
    static constexpr int kPatienceFrames = 20 * 60;

    void Look() {
        scene = world->SceneName();
        before = untried = ReachablePaths(*world);
    }

    bool Moved() const { return world->SceneName() != scene || ReachablePaths(*world) != before; }

    std::optional<Vec2> NextTarget() {
        const Widgets widgets = world->Service<Ui>().Arrange();
        while (!untried.empty()) {
            const std::string path = untried.front();
            untried.erase(untried.begin());
            for (const Widget& widget : widgets) {
                if (!widget.IsControl() || !widget.interactable || widget.object->Path() != path) continue;
                if (const std::optional<Vec2> pixel = widgets.Reach(widget)) {
                    tried = path;
                    return pixel;
                }
            }
        }
        return std::nullopt;
    }

    World* world;
    std::string scene;
    List<std::string> before;
    List<std::string> untried;
    std::optional<std::string> tried;
    int patience = kPatienceFrames;
    int framesLeft = 0;
};

}  // namespace

RC_COMMAND(Monkey, "monkey SECONDS") {
    Clock& clock = command.world.Time();
    command.RunUntil([&clock, end = clock.RealNow() + command.Number(0), monkey = Monkey(command.world)]() mutable {
        const bool over = clock.RealNow() >= end;
        over ? monkey.Lift() : monkey.Step();
        return over;
    });
}

RC_COMMAND(ExpectWayOut, "expect way out") {
    command.RunUntil([&command, wayOut = WayOut(command.world)]() mutable {
        const std::optional<std::string> way = wayOut.Step();
        if (way) command.Answer(*way);
        return way.has_value();
    });
}

}  // namespace devtools
