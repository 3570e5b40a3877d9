#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

namespace engine {

class LifeCycle;
class Node;
class Scheduler;

struct WorldConfig {
    /// Holds the folders "content" and "baked".
    std::filesystem::path dataDir;
    std::filesystem::path profileDir;
    std::uint64_t seed = 0;
    /// No window and no sound device.
    bool headless = true;
    glm::ivec2 screenSize{1280, 720};
    /// A base address, "off", or "" for the game's default.
    std::string backend;
    /// When set, the wall clock starts here and moves with the frames.
    std::optional<Date> startDate;
};

/// A service that takes part in the frame. The hooks are listed in the order in which they run.
class System {
public:
    virtual ~System() = default;

    virtual void BeginFrame() {}
    /// After the components' physics steps.
    virtual void PhysicsStep() {}
    /// After frame steps and routines.
    virtual void Animate() {}
    /// After late frame steps.
    virtual void LateFrame() {}
    /// After destroyed objects are gone.
    virtual void EndFrame() {}

    /// Notices; each comes after the components have had it.
    virtual void OnSceneUnload() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// True while work outside the frame, such as a request, needs real time. A headless run then slows to real time.
    virtual bool NeedsRealTime() const { return false; }
};

/// One running game: the objects of a scene, its time, its random source and its services. Worlds share nothing.
class World {
public:
    explicit World(WorldConfig config);
    ~World();

    const WorldConfig& Config() const { return config; }
    Clock& Time() { return clock; }
    Random& Rng() { return random; }

    /// The world's one `T`, made on first use from `World&` if it takes one. It lives until after the last object, and
    /// as long as any service that asked for it while being made.
    template <class T>
    T& Service() {
        if (T* existing = FindService<T>()) return *existing;
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, World&>)
            made = std::make_shared<T>(*this);
        else
            made = std::make_shared<T>();
        if constexpr (std::is_base_of_v<System, T>) systems.push_back(made.get());
        services.push_back({&kServiceKey<T>, made});
        return *made;
    }

    /// The service if something has asked for it already, else null.
    template <class T>
    T* FindService() const {
        return static_cast<T*>(FindService(&kServiceKey<T>));
    }

    /// Runs one frame of `seconds` real seconds.
    void Step(float seconds);
    bool NeedsRealTime() const;

    /// Loads content/scenes/NAME.yaml between this frame and the next. The first way out of a scene wins, whoever asks:
    /// a load asked while another is pending, or while another component holds the way out, is dropped. `by` names the
    /// holder that asks for its own load. Tells whether the load counts.
    bool LoadScene(std::string name, Handle<Component> by = {});
    /// For the tools that drive a game: loads NAME in place of any load under way.
    void LoadSceneAnyway(std::string name);
    /// Takes the way out of this scene for `holder`, which asks for the next scene itself after a wait of its own (a
    /// loading screen, say): the loads that others ask for meanwhile are dropped. False when the way out is taken
    /// already. The hold ends with the scene, or once the holder is destroyed or hidden, as its routines do.
    bool HoldWayOut(Handle<Component> holder);
    /// A load is pending, or someone holds the way out.
    bool WayOutTaken() const { return requestedScene || WayOutHeld(); }
    /// Replaces the scene with the objects of `file` at once. Not for use during a step.
    void ReplaceScene(std::string name, const Node& file);
    /// The same, but nothing of the new scene wakes: for tools that only inspect it.
    void BuildSceneAsleep(std::string name, const Node& file);
    const std::string& SceneName() const { return sceneName; }
    bool HasScene(std::string_view name);
    List<std::string> SceneNames();

    Object& CreateObject(std::string name, Handle<Object> parent = {});
    /// A deep copy of a template or live object, named name + "(Clone)", with the same local placement.
    Object& Instantiate(Handle<Object> source, Handle<Object> parent = {});
    /// The same, placed in the world before it wakes.
    Object& Instantiate(Handle<Object> source, Vec3 position, Quat rotation, Handle<Object> parent = {});
    /// The shared template "Folder/Name" of content/templates; empty when there is none.
    Handle<Object> Template(std::string_view path);
    /// The templates directly in a folder, in the byte order of their names.
    List<Handle<Object>> Templates(std::string_view folder);

    const List<Object*>& Roots() const { return scene->Children(); }
    /// The first active object of that name or path.
    Handle<Object> Find(std::string_view path) const;
    List<Handle<Object>> FindByTag(std::string_view tag) const;

    /// The components of that type on active objects, in tree order.
    template <class T>
    List<Handle<T>> FindAll() const {
        List<Handle<T>> found = scene->GetAllInChildren<T>();
        std::erase_if(found, [](const Handle<T>& component) { return !component->Owner().Active(); });
        return found;
    }

    template <class T>
    Handle<T> FindFirst() const {
        const List<Handle<T>> all = FindAll<T>();
        return all.empty() ? Handle<T>() : all.front();
    }

    /// The unnamed object above the roots, for searches that also see hidden objects.
    Object& Scene() const { return *scene; }
    int ObjectCount() const;

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Asks the program to end after this frame.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Gives the pause and quit notices. The program calls it once, before it lets go of the world.
    void Quit();

    /// Runs `step` on behalf of `component`. An error ends only that step, and is reported.
    void Guard(const Component& component, const std::function<void()>& step);
    void ReportError(std::string message);
    /// The errors reported since the last call. Scripts, tests and the content check fail on any.
    List<std::string> TakeErrors();

private:
    friend class Component;
    friend class Object;
    friend class SceneBuilder;

    struct ServiceEntry {
        const void* key;
        std::shared_ptr<void> service;
    };

    template <class T>
    static inline const char kServiceKey = 0;

    void* FindService(const void* key) const;
    void TellSystems(const std::function<void(System&)>& notice);
    void LoadRequestedScene();
    bool WayOutHeld() const;
    /// A copy that stays asleep until the life cycle is told of it.
    Object& CloneAsleep(Object& source, Object& parent);

    WorldConfig config;
    Clock clock;
    Random random;
    std::vector<ServiceEntry> services;
    std::vector<System*> systems;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<LifeCycle> lifeCycle;
    std::unique_ptr<Object> scene;
    std::unique_ptr<Object> templates;

    std::string sceneName;
    /// How often each scene has been built, which with the seed fixes the draws that its build starts from.
    std::unordered_map<std::string, std::uint64_t> sceneBuilds;
    std::optional<std::string> requestedScene;
    Handle<Component> wayOutHolder;
    List<std::string> errors;
    bool quitRequested = false;
};

/// The data folder that lies beside the running program, in a build tree or an installation.
std::filesystem::path DefaultDataDir();

}  // namespace engine
