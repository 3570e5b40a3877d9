/*
 * Hands out templates by path, reading a folder when it is first needed and building a template
 * when it is first requested. Open turns the folder's files into a map of descriptions, and Build
 * trades a description for the finished object, which later requests share.
 */
#include "engine/core/template_library.h"

#include "engine/core/part_expander.h"
#include "engine/core/resources.h"
#include "engine/core/scene_builder.h"

namespace engine {

Handle<Object> TemplateLibrary::Load(std::string_view path) {
    // "enemies/small/bat" is split into the folder "enemies/small" and the name "bat"; a path
    // without a slash is looked up in the top folder.
    const std::size_t slash = path.rfind('/');
    const bool inFolder = slash != std::string_view::npos;
    Folder& folder = Open(inFolder ? path.substr(0, slash) : "");
    const auto found = folder.find(inFolder ? path.substr(slash + 1) : path);
    return found == folder.end() ? nullptr : Build(found->second);
}

List<Handle<Object>> TemplateLibrary::LoadFolder(std::string_view folder) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    List<Handle<Object>> templates;
    for (auto& [name, entry] : Open(folder)) templates.push_back(Build(entry));
    return templates;
}

TemplateLibrary::Folder& TemplateLibrary::Open(std::string_view folder) {
    if (const auto known = folders.find(folder); known != folders.end()) return known->second;

    Resources& resources = world.Service<Resources>();
    const std::string directory = folder.empty() ? "templates/" : fmt::format("templates/{}/", folder);
    // The folder is stored only when complete, so a fault on the way leaves nothing cached.
    // Templates go by the name in their description, not by their file, so names must be unique
    // across the folder.
    Folder entries;
    for (const std::string& file : resources.ListFiles(directory, ".yaml")) {
        for (const Node& description :
             world.Service<PartExpander>().Expand(resources.Yaml(directory + file + ".yaml"))) {
            const std::string name = description.Required("name").Text();
            if (!entries.emplace(name, Entry{description}).second)
                description.Fail("two templates are named \"{}\"", name);
        }
    }
    // Map references survive later insertions, so callers may hold this one while a build opens
    // further folders.
    return folders.emplace(folder, std::move(entries)).first->second;
}

Handle<Object> TemplateLibrary::Build(Entry& entry) {
    // The description is taken and the result noted before wiring, so that templates may refer to each other.
    if (const Node description = std::exchange(entry.description, {})) {
        // A request for this template during wiring finds the description gone and gets the object
        // as it stands, which ends the cycle.
        SceneBuilder builder(world);
        entry.built = builder.BuildTemplate(description);
        builder.Wire();
    }
    return entry.built;
}

}  // namespace engine
