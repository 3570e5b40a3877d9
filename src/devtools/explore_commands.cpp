// Commands that roam the screens unguided: the monkey's random taps and swipes, and the search for a way off a
// screen. They touch only what a finger could reach.

#include <algorithm>
#include <map>

#include "devtools/console.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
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

/// The controls that a finger can reach, each with the point to touch. A control is named by its path, and by "#2",
/// "#3" and so on after the path where siblings share a name.
std::vector<std::pair<std::string, Vec2>> ReachableControls(World& world) {
    const Widgets widgets = world.Service<Ui>().Arrange();
    std::vector<std::pair<std::string, Vec2>> controls;
    std::map<std::string, int> seen;
    for (const Widget& widget : widgets) {
        if (!widget.IsControl() || !widget.interactable) continue;
        if (const std::optional<Vec2> pixel = widgets.Reach(widget)) {
            const std::string path = widget.object->Path();
            const int count = ++seen[path];
            controls.emplace_back(count == 1 ? path : fmt::format("{}#{}", path, count), *pixel);
        }
    }
    return controls;
}

/// What a player sees as "where I am", apart from texts that tick.
List<std::string> ReachablePaths(World& world) {
    List<std::string> paths;
    for (auto& [path, pixel] : ReachableControls(world)) paths.push_back(std::move(path));
    std::ranges::sort(paths);
    return paths;
}

/// Looks for a way off the screen as a player would: Escape first, then each reachable control in turn. A control that
/// opens a panel is followed into it, for a panel counts only if it leads further: to another scene, or on through
/// `kDeepest` new panels in a row. A panel that leads back is opened again until each of its controls has been tried.
/// A screen that has no control yet, such as a loading screen, is first given time to make way by itself.
class WayOut {
public:
    explicit WayOut(World& world) : world(&world), scene(world.SceneName()) { places.push_back(Look()); }

    /// Answers the way found, or empty while it still looks. Fails once nothing is left to try.
    std::optional<std::string> Step() {
        if (patience > 0) {
            if (world->SceneName() != scene) return "the scene changed by itself";
            places.front() = Look();
            patience = places.front().paths.empty() ? patience - 1 : 0;
            return std::nullopt;
        }
        if (framesLeft > 0 && --framesLeft > 0 && world->SceneName() == scene) return std::nullopt;
        if (tried) {
            if (world->SceneName() != scene || world->QuitRequested()) return Joined(places[here].trail, *tried);
            // A screen that covers every control, such as a loading screen, is given time to go.
            const bool covered = !places[here].paths.empty() && ReachablePaths(*world).empty();
            if (covered && ++waited < kPatienceFrames) return std::nullopt;
            waited = 0;
            // A control that starts something slow, such as a reveal, may stand a moment longer before its screen
            // moves on: a try that seems to change nothing is looked at once more, later.
            if (!lookedAgain && ReachablePaths(*world) == places[here].paths) {
                lookedAgain = true;
                framesLeft = kSlowFrames;
                return std::nullopt;
            }
            lookedAgain = false;
            if (std::optional<std::string> further = Follow()) return further;
        }
        Act();
        framesLeft = std::max(framesLeft, kSettleFrames);
        return std::nullopt;
    }

private:
    /// One state of the screen, told apart by the controls that a finger can reach.
    struct Place {
        List<std::string> paths;
        List<std::string> untried;
        bool escapeTried = false;
        /// How it was reached from the first place, step by step; the last step is the way in from `parent`.
        List<std::string> trail;
        std::size_t parent = 0;
        int entries = 0;
        /// A step that has led from here to a place seen before.
        std::optional<std::string> back;
        /// Whether the next try from here reopens a panel rather than tries a control of its own.
        bool panelsNext = false;

        bool Spent() const { return escapeTried && untried.empty(); }
    };

    /// Time for a panel to slide in or a load to begin.
    static constexpr int kSettleFrames = 45;
    /// How long a try that seems to change nothing is given to change something after all.
    static constexpr int kSlowFrames = 90;
    /// How long a screen without controls may take to go by itself.
    static constexpr int kPatienceFrames = 20 * 60;
    /// New panels in a row that count as a way on.
    static constexpr int kDeepest = 3;
    /// Bounds on the search, for screens whose controls make ever new states.
    static constexpr int kMostTries = 400;
    static constexpr int kMostEntries = 8;
    static constexpr std::string_view kEscape = "Escape";
    static constexpr std::string_view kStandStill = "standing still";
    /// Longer than a bout takes when one side never moves.
    static constexpr int kStandStillFrames = 6 * 60 * 60;

    Place Look() const {
        const List<std::string> paths = ReachablePaths(*world);
        return {.paths = paths, .untried = paths};
    }

    static std::string Joined(List<std::string> steps, const std::string& last) {
        steps.push_back(last);
        return fmt::format("{}", fmt::join(steps, ", "));
    }

    /// Moves to the place that the last try led to. Answers when that is far enough from the first place.
    std::optional<std::string> Follow() {
        const List<std::string> paths = ReachablePaths(*world);
        if (paths == places[here].paths) return std::nullopt;
        const auto known = std::ranges::find(places, paths, &Place::paths);
        if (known != places.end()) {
            if (!places[here].back) places[here].back = tried;
            here = static_cast<std::size_t>(known - places.begin());
            return std::nullopt;
        }
        Place next = Look();
        LogDebug("way out of {}: a new place: {}", scene, fmt::join(next.paths, " "));
        next.trail = places[here].trail;
        next.parent = here;
        next.entries = 1;
        if (next.trail.Count() + 1 >= kDeepest) return Joined(next.trail, *tried);
        next.trail.push_back(*tried);
        places.push_back(std::move(next));
        here = places.size() - 1;
        return std::nullopt;
    }

    /// Opens again a panel of this place that has controls left to try, or tries one of the place's own, in turns; when
    /// both are spent, goes back the way that it has seen lead from here. Taking turns keeps a place whose panels open
    /// anew each time, such as a list scrolled elsewhere or a bout that has moved on, from never trying its own
    /// controls. Escape comes first on the first screen, and last in a panel, where a player looks at the panel's
    /// buttons first.
    void Act() {
        if (++tries > kMostTries) Fail("no way out of {}: {} tries found none", scene, kMostTries);
        Place& place = places[here];
        place.panelsNext = !place.panelsNext;
        if ((place.panelsNext && Reopen()) || TryOwn(place) || Reopen()) return;
        const Place& first = places.front();
        if (places.size() == 1)
            Fail("no way out of {}: Escape and {} controls change nothing", scene, first.paths.Count());
        if (!place.back && here != 0)
            Fail("no way out of {}: after {}, Escape and {} controls change nothing", scene,
                 fmt::join(place.trail, ", "), place.paths.Count());
        if (!place.back || std::ranges::all_of(places, [this](const Place& each) { return Exhausted(each); }))
            Fail("no way out of {}: Escape and {} controls lead only to {} panels and back", scene, first.paths.Count(),
                 places.size() - 1);
        Try(*place.back);
    }

    /// Opens again a panel of this place that has controls left to try.
    bool Reopen() {
        for (std::size_t i = here + 1; i < places.size(); ++i) {
            Place& panel = places[i];
            if (panel.parent != here || Exhausted(panel)) continue;
            ++panel.entries;
            if (Try(panel.trail.back())) return true;
        }
        return false;
    }

    /// Tries the next of the place's own controls, or Escape.
    bool TryOwn(Place& place) {
        if (here == 0 && !place.escapeTried) {
            place.escapeTried = true;
            return Try(std::string(kEscape));
        }
        while (!place.untried.empty()) {
            const std::string path = place.untried.front();
            place.untried.erase(place.untried.begin());
            if (Try(path)) return true;
        }
        if (!place.escapeTried) {
            place.escapeTried = true;
            return Try(std::string(kEscape));
        }
        // Once in a search, a screen whose time runs is left alone for a while: a bout that cannot be left ends by
        // itself.
        if (stoodStill || world->Time().Scale() <= 0.0f) return false;
        stoodStill = true;
        tried = std::string(kStandStill);
        framesLeft = kStandStillFrames;
        return true;
    }

    bool Exhausted(const Place& place) const {
        return place.Spent() && (&place == &places.front() || place.entries >= kMostEntries || !place.back);
    }

    /// Presses Escape or taps the control of that path; false if no finger can reach it now.
    bool Try(const std::string& step) {
        Input& input = world->Service<Input>();
        tried = step;
        LogDebug("way out of {}: {} in place {} of {}", scene, step, here, places.size());
        if (step == kEscape) {
            input.Press(Key::Escape);
            return true;
        }
        for (const auto& [path, pixel] : ReachableControls(*world)) {
            if (path != step) continue;
            input.Tap(kConsoleFinger, pixel);
            return true;
        }
        return false;
    }

    World* world;
    std::string scene;
    std::vector<Place> places;
    std::size_t here = 0;
    std::optional<std::string> tried;
    int tries = 0;
    int waited = 0;
    bool lookedAgain = false;
    bool stoodStill = false;
    int patience = kPatienceFrames;
    int framesLeft = 0;
};

}  // namespace

RC_COMMAND(Monkey, "monkey SECONDS") {
    Clock& clock = command.world.Time();
    command.RunUntil(
        [&clock, end = clock.RealNow() + command.Number(0), monkey = Monkey(command.world), lifted = false]() mutable {
            if (clock.RealNow() < end) {
                monkey.Step();
                return false;
            }
            // The last finger comes up in a frame of the monkey's own, so that its tap does not land in the next
            // command.
            if (std::exchange(lifted, true)) return true;
            monkey.Lift();
            return false;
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
