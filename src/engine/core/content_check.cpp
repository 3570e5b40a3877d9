/*
 * Loads a world's templates and scenes and gathers the faults found on the way. Checker goes
 * through template folders first, then builds scenes one after another and applies the per-scene
 * rules to each. The end rules follow, and last come notes on component types that were never
 * placed. Work runs through Attempt, which turns exceptions and reported errors into entries in
 * the problem list, so that one bad scene does not stop the rest.
 */
#include "engine/core/content_check.h"

#include <set>

#include "engine/core/reflection.h"
#include "engine/core/resources.h"
#include "engine/core/scene_builder.h"

namespace engine {
namespace {

struct Rule {
    CheckMoment moment;
    void (*apply)(ContentCheck&);
};

// A local static is created on first use. Rules register while other files initialise their
// statics, in an order that is not fixed, so a plain global might not exist yet.
std::vector<Rule>& Rules() {
    static std::vector<Rule> rules;
    return rules;
}

class Checker {
public:
    explicit Checker(World& world) : check{world}, resources(world.Service<Resources>()) {}

    ContentCheck Run() {
        for (const std::string& folder : TemplateFolders()) Attempt([&] { CheckTemplates(folder); });
        for (const std::string& scene : check.world.SceneNames()) Attempt([&] { CheckScene(scene); });
        ApplyRules(CheckMoment::End);
        for (const auto& [name, type] : ComponentTypes()) {
            // Types are compared by address, so DeclaredType must refer to the same registered
            // entry that ComponentTypes lists.
            if (type.addedByCode || placed.contains(&type)) continue;
            const std::string reason = type.unplacedReason.empty() ? "" : fmt::format(" ({})", type.unplacedReason);
            check.notes.push_back(fmt::format("unplaced: {}{}", name, reason));
        }
        return check;
    }

private:
    // The set reduces many files in one folder to one entry, so each folder is loaded once.
    std::set<std::string> TemplateFolders() const {
        std::set<std::string> folders;
        for (const std::string& file : resources.ListFiles("templates", ".yaml", true))
            folders.insert(std::filesystem::path(file).parent_path().generic_string());
        return folders;
    }

    void CheckTemplates(const std::string& folder) {
        for (const Handle<Object>& root : check.world.Templates(folder)) NotePlaced(*root);
    }

    void CheckScene(const std::string& name) {
        // Must come first, because the steps below read the world's current scene. If it throws,
        // they are skipped for this scene.
        check.world.BuildSceneAsleep(name, resources.Yaml(SceneFile(name)));
        NotePlaced(check.world.Scene());
        ApplyRules(CheckMoment::EachScene);
    }

    void NotePlaced(Object& root) {
        root.Visit([this](const Object& object) {
            for (const auto& component : object.Components()) placed.insert(&component->DeclaredType());
        });
    }

    void ApplyRules(CheckMoment moment) {
        // Each rule gets its own Attempt, so one that throws does not keep later rules from
        // running.
        for (const Rule& rule : Rules())
            if (rule.moment == moment) Attempt([&] { rule.apply(check); });
    }

    void Attempt(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            check.world.ReportError(error.what());
        }
        // Drains errors that were reported without throwing as well as the one caught above. A
        // fault met again, with the same text, is listed once.
        for (std::string& error : check.world.TakeErrors())
            if (!check.problems.Contains(error)) check.problems.push_back(std::move(error));
    }

    ContentCheck check;
    Resources& resources;
    std::set<const ComponentType*> placed;
};

}  // namespace

bool RegisterContentRule(CheckMoment moment, void (*rule)(ContentCheck&)) {
    Rules().push_back({moment, rule});
    // The result only gives a static constant something to be initialised with, which makes
    // registration run at start-up.
    return true;
}

ContentCheck CheckContent(World& world) {
    return Checker(world).Run();
}

}  // namespace engine
