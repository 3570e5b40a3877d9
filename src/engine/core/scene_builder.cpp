/*
 * Turns descriptions into objects and components in two stages. Build finds or makes an object,
 * applies its keys and then descends into its children, while Configure reads plain fields at once
 * and queues those that refer to something. Wire works through the queues once the objects exist,
 * first reading the references and then checking required fields. Steps run inside Attempt, so a
 * fault is reported and costs only the step in which it arose.
 */
#include "engine/core/scene_builder.h"

#include "engine/core/part_expander.h"

namespace engine {
namespace {

/// Sets a key that every object has; false when `key` is none of them.
bool ApplyObjectKey(Object& object, std::string_view key, const Node& value) {
    // The keys "extend", "instance" and "children" are accepted without effect, since FindOrMake
    // and Build act on them.
    if (key == "name")
        object.name = value.Text();
    else if (key == "active")
        object.SetActive(value.As<bool>());
    else if (key == "tag")
        object.tag = value.Text();
    else if (key == "layer")
        object.layer = value.As<int>();
    else if (key == "position")
        object.SetLocalPosition(value.As<Vec3>());
    else if (key == "rotation")
        object.SetLocalEuler(value.As<Vec3>());
    else if (key == "scale")
        object.SetLocalScale(value.As<Vec3>());
    else
        return key == "extend" || key == "instance" || key == "children";
    return true;
}

/// The component whose field `key` may stand directly on `object`. One that the object has already comes first.
const ComponentType* InlineOwner(const Object& object, std::string_view key) {
    // Built once, on the first call, so a component type added later would not be found. It holds
    // views and pointers into the entries of ComponentTypes, which must therefore stay in place.
    // Several types may offer the same field name, hence the multimap.
    static const auto kOwners = [] {
        std::multimap<std::string_view, const ComponentType*> owners;
        for (const auto& [name, type] : ComponentTypes())
            for (const FieldInfo& field : type.fields)
                if (field.use == FieldInfo::Use::Inline) owners.emplace(field.name, &type);
        return owners;
    }();
    // If the object has none of the candidates, the first one is returned, and Configure then adds
    // it.
    const auto [first, last] = kOwners.equal_range(key);
    for (auto owner = first; owner != last; ++owner)
        if (object.Get(*owner->second)) return owner->second;
    return first == last ? nullptr : first->second;
}

Wiring WiringOf(Component& component) {
    return {component.GetWorld(), &component.Owner()};
}

}  // namespace

std::string SceneFile(std::string_view scene) {
    return fmt::format("scenes/{}.yaml", scene);
}

void SceneBuilder::BuildScene(const Node& file) {
    // While the holder is inactive, nothing that is made or switched on below it can wake.
    Object& scene = world.Scene();
    // Expansion comes before the scene is switched off and outside Attempt, so if it throws, the
    // scene's active flag is untouched.
    const std::vector<Node> descriptions = world.Service<PartExpander>().Expand(file);
    scene.active = false;
    for (const Node& description : descriptions) Attempt([&] { Build(description, scene); });
    Wire();
    scene.active = true;
}

Object& SceneBuilder::BuildTemplate(const Node& description) {
    return Build(description, *world.templates);
}

Object& SceneBuilder::Build(const Node& description, Object& parent) {
    // A failure here leaves Build and drops this description with all its children, while the
    // Attempt around a nested call lets the siblings go on. A bad key further down costs only that
    // key.
    Object& object = FindOrMake(description, parent);
    for (const Node::Entry& entry : description.Entries()) Attempt([&] { ApplyKey(object, entry); });
    for (const Node& child : description["children"].Items()) Attempt([&] { Build(child, object); });
    return object;
}

Object& SceneBuilder::FindOrMake(const Node& description, Object& parent) {
    // This is resolved at once and not in Wire, so an object described later is not there to be
    // found yet.
    if (const Node name = description["extend"]) {
        const auto isOfThisFile = [](Object& object) { return !object.Root().Kept(); };
        return Wiring{world, &parent}.Resolve(name, isOfThisFile, typeid(Object));
    }
    if (const Node path = description["instance"]) {
        const Handle<Object> original = world.Template(path.Text());
        if (!original) path.Fail("there is no template \"{}\"", path.Text());
        // The clone stays asleep, so the keys and children of this description can still change it
        // before it wakes.
        Object& copy = world.CloneAsleep(*original, parent);
        copy.name = description.Get("name", original->name);
        return copy;
    }
    return parent.AddChild(description["name"].Text());
}

void SceneBuilder::ApplyKey(Object& object, const Node::Entry& entry) {
    // The order decides clashes: an object key comes before a component name, and that before an
    // inline field.
    if (ApplyObjectKey(object, entry.Name(), entry.value)) return;
    if (const ComponentType* type = FindComponentType(entry.Name()))
        return Configure(object, *type, entry.key, type->Values(entry.value));
    // The entry is passed as a span of one, so Configure treats an inline field like a component
    // block with a single line.
    if (const ComponentType* type = InlineOwner(object, entry.Name()))
        return Configure(object, *type, entry.key, {&entry, 1});
    entry.key.Fail("\"{}\" is neither a component nor a key of an object", entry.Name());
}

void SceneBuilder::Configure(Object& object, const ComponentType& type, const Node& place,
                             std::span<const Node::Entry> values) {
    // A component that is already there is amended, not doubled. Two inline fields of one type
    // thus end up in the same component, and an instance can override what its template set.
    const Handle<Component> existing = object.Get(type);
    Component& component = existing ? *existing : object.Add(type);
    for (const Node::Entry& entry : values) {
        Attempt([&] {
            if (entry.Name() == "enabled") return component.SetEnabled(entry.value.As<bool>());
            const FieldInfo& field = type.FieldNamed(entry.key);
            // The target may not have been made yet, so the reading waits for Wire. The queue
            // keeps plain pointers, so the component must live until then.
            if (field.type->refers())
                references.push_back({&component, &field, entry.value});
            else
                field.type->read(field.In(component), entry.value, WiringOf(component));
        });
    }
    // OnBuild runs only for a component added here, after its plain fields are read but before its
    // references are, so it must not count on those.
    if (existing) return;
    newComponents.push_back({&component, place});
    world.Guard(component, [&] { component.OnBuild(); });
}

void SceneBuilder::Wire() {
    // References must be read before the check below, or a required one would be reported as
    // missing. Neither queue is emptied, so a second call would repeat all the work.
    for (const Reference& reference : references) {
        Component& component = *reference.component;
        Attempt(
            [&] { reference.field->type->read(reference.field->In(component), reference.value, WiringOf(component)); });
    }
    for (const NewComponent& made : newComponents) {
        Component& component = *made.component;
        for (const FieldInfo& field : component.DeclaredType().fields)
            if (field.IsRequired())
                Attempt([&] { field.type->require(field.In(component), field.name, made.place, WiringOf(component)); });
    }
}

void SceneBuilder::Attempt(const std::function<void()>& work) {
    // What the work did before it threw is kept; nothing is rolled back. Exceptions not derived
    // from std::exception pass through.
    try {
        work();
    } catch (const std::exception& error) {
        world.ReportError(error.what());
    }
}

}  // namespace engine
