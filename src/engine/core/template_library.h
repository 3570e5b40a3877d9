#pragma once

#include <map>
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {

/// Builds each template of content/templates when it is first asked for, and keeps it for the run. A service.
class TemplateLibrary {
public:
    explicit TemplateLibrary(World& world) : world(world) {}

    Handle<Object> Load(std::string_view path);
    List<Handle<Object>> LoadFolder(std::string_view folder);

private:
    struct Entry {
        Node description;
        Handle<Object> built;
    };
    using Folder = std::map<std::string, Entry, std::less<>>;

    Folder& Open(std::string_view folder);
    Handle<Object> Build(Entry& entry);

    World& world;
    std::map<std::string, Folder, std::less<>> folders;
};

}  // namespace engine
