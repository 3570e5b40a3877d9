// The console's hands and eyes: real touches and keys, and what a player can read and reach.

#include "devtools/console.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace devtools {
namespace {

using namespace engine;

/// Clear of the numbers that scripts give their own fingers.
constexpr int kConsoleFinger = 100;

std::string OnOneLine(std::string_view text) {
    return std::string(Trim(ReplaceAll(text, "\n", " ")));
}

Handle<Text> ShownText(const Widget& widget) {
    const Handle<Text> text = widget.object->Get<Text>();
    return text && text->Enabled() && text->color.a > 0.0f && widget.IsVisible() ? text : nullptr;
}

List<std::string> ShownTexts(const Widgets& widgets, const Control* inside = nullptr) {
    List<std::string> texts;
    for (const Widget& widget : widgets)
        if (const Handle<Text> text = ShownText(widget); text && (!inside || widget.control == inside))
            texts.push_back(OnOneLine(text->Shown()));
    std::erase(texts, "");
    return texts;
}

bool Shows(World& world, std::string_view part) {
    return std::ranges::any_of(ShownTexts(world.Service<Ui>().Arrange()),
                               [&](const std::string& text) { return Contains(text, part); });
}

bool IsControl(const Widget& widget) {
    return widget.control && &widget.control->Owner() == widget.object;
}

/// Where to touch the foremost control of that caption or, failing that, of that path.
Vec2 FindTarget(const Widgets& widgets, const std::string& name) {
    const std::function<bool(const Widget&)> tests[] = {
        [&](const Widget& widget) { return ShownTexts(widgets, widget.control).Contains(name); },
        [&](const Widget& widget) { return ("/" + widget.object->Path()).ends_with("/" + name); },
    };
    std::string_view trouble = "is not on the screen";
    for (const auto& matches : tests) {
        for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
            if (!IsControl(*widget) || !matches(*widget)) continue;
            const std::optional<Vec2> pixel = widgets.Reach(*widget);
            if (pixel && widget->interactable) return *pixel;
            trouble = pixel ? "is not interactable" : "is covered or out of view";
        }
    }
    Fail("the control \"{}\" {}", name, trouble);
}

void RunFrames(Command& command, int frames) {
    command.RunUntil([frames]() mutable { return frames-- <= 0; });
}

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
        if (IsControl(widget) && widget.interactable && widgets.Reach(widget)) paths.push_back(widget.object->Path());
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
            input.KeyDown(Key::Escape);
            input.KeyUp(Key::Escape);
        } else {
            const std::optional<Vec2> pixel = NextTarget();
            if (!pixel) Fail("no way out of {}: Escape and {} controls change nothing", scene, before.Count());
            input.FingerDown(kConsoleFinger, *pixel);
            input.FingerUp(kConsoleFinger, *pixel);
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
                if (!IsControl(widget) || !widget.interactable || widget.object->Path() != path) continue;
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

RC_COMMAND(Tap, "tap CONTROL") {
    const Vec2 pixel = FindTarget(command.world.Service<Ui>().Arrange(), command.Text(0));
    Input& input = command.world.Service<Input>();
    input.FingerDown(kConsoleFinger, pixel);
    input.FingerUp(kConsoleFinger, pixel);
    RunFrames(command, 2);
}

RC_COMMAND(Touch, "touch down|move|up FINGER X Y") {
    const std::string& phase = command.Text(0);
    const auto feed = phase == "down" ? &Input::FingerDown : phase == "move" ? &Input::FingerMove : &Input::FingerUp;
    const Vec2 pixel = Vec2(command.Number(2), command.Number(3)) * command.world.Service<Screen>().Size();
    (command.world.Service<Input>().*feed)(RoundToInt(command.Number(1)), pixel);
    RunFrames(command, 1);
}

RC_COMMAND(Key, "key NAME") {
    const std::optional<Key> key = KeyNamed(command.Text(0));
    if (!key) Fail("no key \"{}\"", command.Text(0));
    Input& input = command.world.Service<Input>();
    input.KeyDown(*key);
    input.KeyUp(*key);
    if (key == Key::Backspace) input.Type("\b");
    if (key == Key::Space) input.Type(" ");
    if (command.Text(0).size() == 1) input.Type(command.Text(0));
    RunFrames(command, 2);
}

RC_COMMAND(Type, "type TEXT") {
    command.world.Service<Input>().Type(command.Text(0));
    RunFrames(command, 1);
}

RC_COMMAND(Texts, "texts") {
    for (const std::string& text : ShownTexts(command.world.Service<Ui>().Arrange())) command.Answer(text);
}

RC_COMMAND(Controls, "controls") {
    const Widgets widgets = command.world.Service<Ui>().Arrange();
    for (const Widget& widget : widgets) {
        if (!widget.interactable || !widgets.Reach(widget)) continue;
        const List<std::string> captions = ShownTexts(widgets, widget.control);
        command.Answer(widget.object->Path() + "\t" + (captions.empty() ? "" : captions.front()));
    }
}

RC_COMMAND(ExpectText, "expect text TEXT") {
    if (!Shows(command.world, command.Text(0))) Fail("no text \"{}\" is on the screen", command.Text(0));
}

RC_COMMAND(UntilText, "until text TEXT SECONDS") {
    command.RunUntil([&world = command.world, text = command.Text(0)] { return Shows(world, text); }, command.Number(1),
                     fmt::format("text \"{}\"", command.Text(0)));
}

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
