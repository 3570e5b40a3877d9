// The console's hands and eyes: real touches and keys, and what a player can read and reach. A control that cannot
// be found, reached or pressed fails the command with the reason.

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

// Line breaks become spaces, so a caption set over two lines is matched and answered as one:
// "PLAY\nNOW" reads "PLAY NOW".
std::string OnOneLine(std::string_view text) {
    return std::string(Trim(ReplaceAll(text, "\n", " ")));
}

// Null unless the object has an enabled text that is not wholly transparent and whose widget is
// visible. The commands below see text only through this test.
Handle<Text> ShownText(const Widget& widget) {
    const Handle<Text> text = widget.object->Get<Text>();
    return text && text->Enabled() && text->color.a > 0.0f && widget.IsVisible() ? text : nullptr;
}

// With `inside`, only the texts that belong to that control are kept, which makes them its
// captions. Without it, every shown text counts.
List<std::string> ShownTexts(const Widgets& widgets, const Control* inside = nullptr) {
    List<std::string> texts;
    for (const Widget& widget : widgets)
        if (const Handle<Text> text = ShownText(widget); text && (!inside || widget.control == inside))
            texts.push_back(OnOneLine(text->Shown()));
    // A label that is blank after trimming is no caption, so `Controls` does not answer with it in
    // place of a later one.
    std::erase(texts, "");
    return texts;
}

// A part of a text is enough here, while `FindTarget` wants the whole caption.
bool Shows(World& world, std::string_view part) {
    return std::ranges::any_of(ShownTexts(world.Service<Ui>().Arrange()),
                               [&](const std::string& text) { return Contains(text, part); });
}

/// Where to touch the foremost control of that caption or, failing that, of that path.
Vec2 FindTarget(const Widgets& widgets, const std::string& name) {
    // Every widget is tried by caption before any is tried by path. The added slashes make a path
    // match whole names from its end: "Menu/Play" finds "Root/Menu/Play", but "lay" does not.
    const std::function<bool(const Widget&)> tests[] = {
        [&](const Widget& widget) { return ShownTexts(widgets, widget.control).Contains(name); },
        [&](const Widget& widget) { return ("/" + widget.object->Path()).ends_with("/" + name); },
    };
    std::string_view trouble = "is not on the screen";
    for (const auto& matches : tests) {
        // Later widgets lie in front, hence the walk from the back of the list. A match that
        // cannot be used does not end the search, as another control of that name may be within
        // reach.
        for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
            if (!widget->IsControl() || !matches(*widget)) continue;
            const std::optional<Vec2> pixel = widgets.Reach(*widget);
            if (pixel && widget->interactable) return *pixel;
            trouble = pixel ? "is not interactable" : "is covered or out of view";
        }
    }
    // The reason is that of the last match that failed, or the initial one if nothing matched at
    // all.
    Fail("the control \"{}\" {}", name, trouble);
}

void RunFrames(Command& command, int frames) {
    // The lambda counts down its own copy: for 2 it answers false twice, then true.
    command.RunUntil([frames]() mutable { return frames-- <= 0; });
}

}  // namespace

RC_COMMAND(Tap, "tap CONTROL") {
    // Fails before any touch is fed if the control cannot be used.
    const Vec2 pixel = FindTarget(command.world.Service<Ui>().Arrange(), command.Text(0));
    command.world.Service<Input>().Tap(kConsoleFinger, pixel);
    RunFrames(command, 2);
}

RC_COMMAND(Touch, "touch down|move|up FINGER X Y") {
    const std::string& phase = command.Text(0);
    const auto feed = phase == "down" ? &Input::FingerDown : phase == "move" ? &Input::FingerMove : &Input::FingerUp;
    // X and Y are fractions of the screen, so a script does not depend on its size: 0.5 0.25 on
    // 1920 by 1080 is the pixel 960, 270.
    const Vec2 pixel = Vec2(command.Number(2), command.Number(3)) * command.world.Service<Screen>().Size();
    (command.world.Service<Input>().*feed)(RoundToInt(command.Number(1)), pixel);
    RunFrames(command, 1);
}

RC_COMMAND(Key, "key NAME") {
    const std::optional<Key> key = KeyNamed(command.Text(0));
    if (!key) Fail("no key \"{}\"", command.Text(0));
    Input& input = command.world.Service<Input>();
    input.Press(*key);
    // A key that stands for a character is typed as well as pressed. Besides these two, that holds
    // for names of one character, which are typed as they are written.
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
        // The same two conditions that `FindTarget` sets for a touch.
        if (!widget.interactable || !widgets.Reach(widget)) continue;
        const List<std::string> captions = ShownTexts(widgets, widget.control);
        // The tab is written even if there is no caption, so the path can be split off every line.
        command.Answer(widget.object->Path() + "\t" + (captions.empty() ? "" : captions.front()));
    }
}

RC_COMMAND(ExpectText, "expect text TEXT") {
    if (!Shows(command.world, command.Text(0))) Fail("no text \"{}\" is on the screen", command.Text(0));
}

RC_COMMAND(ExpectNoText, "expect no text TEXT") {
    if (Shows(command.world, command.Text(0))) Fail("the text \"{}\" is on the screen", command.Text(0));
}

RC_COMMAND(UntilText, "until text TEXT SECONDS") {
    // `Shows` arranges the interface anew at each test, so a text that appears while the command
    // waits is found.
    command.RunUntil([&world = command.world, text = command.Text(0)] { return Shows(world, text); }, command.Number(1),
                     fmt::format("text \"{}\"", command.Text(0)));
}

}  // namespace devtools
