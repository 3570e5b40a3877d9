#include "devtools/console.h"
#include "engine/core/reflection.h"
#include "engine/core/text.h"

namespace devtools {
namespace {

using namespace engine;

/// An active object is preferred to a hidden one.
Component& FindComponent(World& world, const MemberPath& path) {
    const Wiring wiring{world, &world.Scene()};
    for (const bool mustBeActive : {true, false}) {
        const auto accept = [&](Object& object) {
            return (object.Active() || !mustBeActive) && object.Get(*path.type);
        };
        if (const Object* holder = wiring.Nearest(path.object, accept)) return *holder->Get(*path.type);
    }
    Fail("no object {}has a {}", path.object.empty() ? "" : "named " + path.object + " ", path.type->name);
}

/// A word in brackets is a YAML list, which is how vectors and colours are written.
Node ValueOf(const Command::Word& word) {
    return word.text.starts_with('[') ? Node::Parse(word.text, "value") : Node::MakeText(word.text);
}

}  // namespace

RC_COMMAND(Load, "load SCENE") {
    command.world.LoadSceneAnyway(command.Text(0));
    const Clock& clock = command.world.Time();
    command.RunUntil([&clock, asked = clock.Frame()] { return clock.Frame() > asked; });
}

RC_COMMAND(Wait, "wait SECONDS") {
    command.RunFor(command.Number(0));
}

/// Without SECONDS it tells how many seconds of unscaled time the game has run, which a long script reports.
RC_COMMAND(Clock, "clock [SECONDS]") {
    if (command.arguments.empty()) return command.Answer(fmt::format("{:.0f}", command.world.Time().RealNow()));
    command.world.Time().MoveWallClock(command.Number(0));
}

RC_COMMAND(Quit, "quit") {
    command.world.RequestQuit();
}

RC_COMMAND(Scene, "scene") {
    command.Answer(command.world.SceneName());
}

RC_COMMAND(UntilScene, "until scene NAME SECONDS") {
    command.RunUntil([&] { return command.world.SceneName() == command.Text(0); }, command.Number(1),
                     "scene " + command.Text(0));
}

RC_COMMAND(ExpectScene, "expect scene NAME") {
    if (command.world.SceneName() != command.Text(0))
        Fail("the scene is {}, not {}", command.world.SceneName(), command.Text(0));
}

RC_COMMAND(Field, "field [OBJECT:]Component.name [VALUE]") {
    const MemberPath path = MemberPath::Parse(Node::MakeText(command.Text(0)));
    Component& component = FindComponent(command.world, path);
    const FieldInfo& field = path.type->FieldNamed(Node::MakeText(path.member));
    if (command.arguments.Count() == 1) return command.Answer(field.type->show(field.In(component)));
    field.type->read(field.In(component), ValueOf(command.arguments[1]), {command.world, &component.Owner()});
    component.OnFieldsChanged();
}

/// Carries an object in a straight line to a point, holding it on its way against whatever else would move it, such
/// as a fighter's own footwork, and a second one with it in the same time if it is given. Put the fighters in a
/// corner or on the ropes this way.
RC_COMMAND(Walk, "walk OBJECT POINT SECONDS [OTHER] [POINT]") {
    if (command.arguments.Count() == 4) Fail("{} needs a point to walk to", command.Text(3));
    const Wiring wiring{command.world, &command.world.Scene()};
    struct Leg {
        std::string name;
        Handle<Object> held;
        Vec3 from{0.0f};
        Vec3 to{0.0f};
    };
    List<Leg> legs;
    for (const int word : {0, 3}) {
        if (word >= command.arguments.Count()) break;
        Object* walker = wiring.Nearest(command.Text(word), [](Object& object) { return object.Active(); });
        if (!walker) Fail("no object named {} is shown", command.Text(word));
        legs.push_back(
            {command.Text(word), *walker, walker->Position(), ValueOf(command.arguments[word + 1]).As<Vec3>()});
    }
    const float seconds = std::max(command.Number(2), kHeadlessFrameSeconds);
    const Clock& clock = command.world.Time();
    command.RunUntil([=, &clock, start = clock.Now()] {
        const float progress = std::min(static_cast<float>(clock.Now() - start) / seconds, 1.0f);
        for (const Leg& leg : legs) {
            if (!leg.held) Fail("{} is gone", leg.name);
            leg.held->SetPosition(Lerp(leg.from, leg.to, progress));
        }
        return progress >= 1.0f;
    });
}

RC_COMMAND(Call, "call [OBJECT:]Component.Operation [ARGS...]") {
    const MemberPath path = MemberPath::Parse(Node::MakeText(command.Text(0)));
    const OperationInfo* operation = path.type->FindOperation(path.member);
    if (!operation) Fail("{} has no operation \"{}\"", path.type->name, path.member);
    std::vector<Node> arguments;
    for (int i = 1; i < command.arguments.Count(); ++i) arguments.push_back(ValueOf(command.arguments[i]));
    const std::string result = operation->Call(FindComponent(command.world, path), arguments);
    if (!result.empty()) command.Answer(result);
}

}  // namespace devtools
