#include "engine/core/world.h"

#include "engine/core/life_cycle.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/resources.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scheduler.h"
#include "engine/core/template_library.h"

namespace engine {
namespace {

/// A step that fails every frame must not fill the memory of a game whose errors nobody takes.
constexpr int kMostErrorsKept = 500;

void CopyComponent(Component& copy, Component& original, const CloneMap& clones) {
    copy.DeclaredType().Copy(dynamic_cast<void*>(&copy), dynamic_cast<void*>(&original), clones);
    copy.SetEnabled(original.Enabled());
}

std::uint64_t SceneSeed(std::uint64_t seed, std::string_view scene, std::uint64_t build) {
    // FNV-1a over the name, so that the seed is the same on every platform.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char letter : scene) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3u;
    Random mixer(seed ^ hash);
    mixer.Bits();
    return mixer.Bits() + build;
}

}  // namespace

World::World(WorldConfig config)
    : config(std::move(config)),
      clock(this->config.startDate),
      random(this->config.seed),
      scheduler(std::make_unique<Scheduler>(clock)),
      lifeCycle(std::make_unique<LifeCycle>(*this, *scheduler)),
      scene(new Object(*this, "")),
      templates(new Object(*this, "")) {
    scene->active = true;
}

World::~World() {
    scene->DestroyChildren();
    lifeCycle->DestroyDoomed();
    while (!templates->children.empty()) templates->DeleteChild(*templates->children.back());
    systems.clear();
    // Newest first, each out of the list before it goes: a service that asks for another while it is destroyed finds
    // one that it may have relied on from its making, never itself.
    while (!services.empty()) {
        const std::shared_ptr<void> last = std::move(services.back().service);
        services.pop_back();
    }
}

void* World::FindService(const void* key) const {
    for (const ServiceEntry& entry : services)
        if (entry.key == key) return entry.service.get();
    return nullptr;
}

void World::TellSystems(const std::function<void(System&)>& notice) {
    // By index: a notice may make a service, which adds a system and moves the others.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        try {
            notice(*systems[i]);
        } catch (const std::exception& error) {
            ReportError(error.what());
        }
    }
}

void World::Step(float seconds) {
    if (requestedScene) LoadRequestedScene();
    clock.Advance(seconds);
    TellSystems(&System::BeginFrame);

    while (clock.NextPhysicsStep()) {
        lifeCycle->StepPhysics();
        TellSystems(&System::PhysicsStep);
        scheduler->Resume(Scheduler::Phase::PhysicsStep);
    }
    lifeCycle->StepFrame();
    scheduler->Resume(Scheduler::Phase::Frame);
    lifeCycle->RunStarts();
    TellSystems(&System::Animate);
    lifeCycle->StepLateFrame();
    TellSystems(&System::LateFrame);
    scheduler->Resume(Scheduler::Phase::EndOfFrame);

    scheduler->Sweep();
    lifeCycle->DestroyDoomed();
    TellSystems(&System::EndFrame);
}

bool World::NeedsRealTime() const {
    return std::ranges::any_of(systems, &System::NeedsRealTime);
}

bool World::LoadScene(std::string name, Handle<Component> by) {
    if (!HasScene(name)) Fail("there is no scene \"{}\"", name);
    if (requestedScene || (WayOutHeld() && by != wayOutHolder)) {
        LogDebug("{} is not loaded: the way out of {} is taken already", name, sceneName);
        return false;
    }
    requestedScene = std::move(name);
    return true;
}

void World::LoadSceneAnyway(std::string name) {
    if (!HasScene(name)) Fail("there is no scene \"{}\"", name);
    wayOutHolder = {};
    requestedScene = std::move(name);
}

bool World::HoldWayOut(Handle<Component> holder) {
    if (WayOutTaken()) return false;
    wayOutHolder = holder;
    return true;
}

bool World::WayOutHeld() const {
    const Component* holder = wayOutHolder.Get();
    return holder && holder->Owner().Active();
}

void World::LoadRequestedScene() {
    const std::string name = *std::exchange(requestedScene, std::nullopt);
    try {
        ReplaceScene(name, Service<Resources>().Yaml(SceneFile(name)));
    } catch (const ContentError& error) {
        ReportError(error.what());
    }
}

void World::ReplaceScene(std::string name, const Node& file) {
    BuildSceneAsleep(std::move(name), file);
    lifeCycle->Refresh(*scene);
    lifeCycle->Notify(&Component::OnSceneLoaded);
    lifeCycle->RunStarts();
    // What only the last scene used goes now, so a menu does not sit on the pictures and sounds of the fight before.
    // The new scene has taken what it shares with the old from the cache already.
    Service<Resources>().ReleaseUnused();
}

void World::BuildSceneAsleep(std::string name, const Node& file) {
    lifeCycle->Notify(&Component::OnSceneUnload);
    TellSystems(&System::OnSceneUnload);
    for (Object* root : Roots())
        if (!root->kept) root->Destroy();
    lifeCycle->DestroyDoomed();

    sceneName = std::move(name);
    wayOutHolder = {};
    // Each build of a scene starts from the same draws and the same phase of physics steps, whatever came before:
    // how long the scenes before it took, which on a busy machine may hang on a reply, changes nothing in it.
    clock.RestartPhysics();
    random = Random(SceneSeed(config.seed, sceneName, ++sceneBuilds[sceneName]));
    SceneBuilder(*this).BuildScene(file);
}

bool World::HasScene(std::string_view name) {
    return Service<Resources>().Find(SceneFile(name)).has_value();
}

List<std::string> World::SceneNames() {
    return Service<Resources>().ListFiles("scenes", ".yaml");
}

Object& World::CreateObject(std::string name, Handle<Object> parent) {
    Object& object = (parent ? *parent : *scene).AddChild(std::move(name));
    lifeCycle->Refresh(object);
    return object;
}

Object& World::Instantiate(Handle<Object> source, Handle<Object> parent) {
    Object& copy = CloneAsleep(*source, parent ? *parent : *scene);
    lifeCycle->Refresh(copy);
    return copy;
}

Object& World::Instantiate(Handle<Object> source, Vec3 position, Quat rotation, Handle<Object> parent) {
    Object& copy = CloneAsleep(*source, parent ? *parent : *scene);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    lifeCycle->Refresh(copy);
    return copy;
}

Object& World::CloneAsleep(Object& source, Object& parent) {
    // Listed beforehand, because the copy may be put inside its own source.
    std::vector<Object*> originals;
    source.Visit([&](Object& object) { originals.push_back(&object); });

    CloneMap clones;
    std::vector<Component*> components;
    for (Object* original : originals) {
        Object& holder = original == &source ? parent : *clones(original->Parent());
        Object& copy = holder.AddChild(original->name);
        copy.tag = original->tag;
        copy.layer = original->layer;
        copy.activeSelf = original->activeSelf;
        copy.localPosition = original->localPosition;
        copy.localRotation = original->localRotation;
        copy.localScale = original->localScale;
        clones.Add(*original, copy);
        for (const auto& component : original->components) {
            clones.Add(*component, copy.Add(component->DeclaredType()));
            components.push_back(component.get());
        }
    }
    for (Component* original : components) CopyComponent(*clones(Handle(original)), *original, clones);
    for (Component* original : components) clones(Handle(original))->OnCloned(*original);

    Object& root = *clones(Handle(&source));
    root.name += "(Clone)";
    return root;
}

Handle<Object> World::Template(std::string_view path) {
    return Service<TemplateLibrary>().Load(path);
}

List<Handle<Object>> World::Templates(std::string_view folder) {
    return Service<TemplateLibrary>().LoadFolder(folder);
}

Handle<Object> World::Find(std::string_view path) const {
    return Wiring{scene->world, scene.get()}.Nearest(path, &Object::Active);
}

List<Handle<Object>> World::FindByTag(std::string_view tag) const {
    List<Handle<Object>> found;
    scene->Visit([&](Object& object) {
        if (object.Active() && object.tag == tag) found.emplace_back(object);
    });
    return found;
}

int World::ObjectCount() const {
    int count = 0;
    for (Object* root : Roots()) root->Visit([&](const Object&) { ++count; });
    return count;
}

void World::SetPaused(bool paused) {
    lifeCycle->Notify([paused](Component& component) { component.OnPause(paused); });
    TellSystems([paused](System& system) { system.OnPause(paused); });
}

void World::SetFocused(bool focused) {
    lifeCycle->Notify([focused](Component& component) { component.OnFocus(focused); });
}

void World::Quit() {
    SetPaused(true);
    lifeCycle->Notify(&Component::OnQuit);
    TellSystems(&System::OnQuit);
}

void World::Guard(const Component& component, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        ReportError(fmt::format("{} on {}: {}", component.DeclaredType().name, component.Owner().Path(), error.what()));
    }
}

void World::ReportError(std::string message) {
    if (errors.Contains(message)) return;
    LogError("{}", message);
    if (errors.Count() < kMostErrorsKept) errors.push_back(std::move(message));
}

List<std::string> World::TakeErrors() {
    return std::exchange(errors, {});
}

std::filesystem::path DefaultDataDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "ringcraft";
}

}  // namespace engine
