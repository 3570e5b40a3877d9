#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/handle.h"
#include "engine/core/list.h"
#include "engine/core/node.h"

namespace engine {

class World;

/// True for a relative path of "/"-separated names that cannot lead out of the folder it is joined to.
bool IsSafeResourceName(std::string_view name);

/// Finds and caches a world's files. A name is looked for in content/ and then among the baked assets, and never
/// reaches a path outside them.
class Resources {
public:
    explicit Resources(World& world);

    World& GetWorld() const { return world; }

    /// The file of that name, extension included.
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    std::optional<std::string> ReadBytes(std::string_view name) const;
    /// The parsed YAML file; null when there is none.
    Node Yaml(std::string_view name);
    /// Parses these files side by side, ahead of `Yaml` asking for them one by one.
    void ParseAhead(const List<std::string>& names);

    /// The names of the files in `folder` that end in `extension`, without folder and extension, in byte order.
    List<std::string> ListFiles(std::string_view folder, std::string_view extension, bool recursive = false) const;

    /// The shared asset of that name; null when there is none. `T` supplies
    /// `static Asset<T> Load(Resources&, std::string_view name)`, which adds its own folder and extension.
    template <class T>
    Asset<T> Load(std::string_view name) {
        auto& loaded = assets[typeid(T)];
        auto found = loaded.find(name);
        if (found == loaded.end()) found = loaded.emplace(name, T::Load(*this, name)).first;
        return std::static_pointer_cast<T>(found->second);
    }

    /// Forgets the assets that nothing else holds.
    void ReleaseUnused();
    /// The assets of type `T` held now, without the empty ones.
    template <class T>
    List<std::shared_ptr<T>> AllLoaded() const {
        List<std::shared_ptr<T>> all;
        if (const auto found = assets.find(typeid(T)); found != assets.end())
            for (const auto& [name, asset] : found->second)
                if (asset) all.push_back(std::static_pointer_cast<T>(asset));
        return all;
    }
    /// The assets of type `T` held now.
    template <class T>
    int LoadedCount() const {
        const auto found = assets.find(typeid(T));
        return found == assets.end() ? 0 : static_cast<int>(found->second.size());
    }

private:
    World& world;
    List<std::filesystem::path> roots;
    std::map<std::string, Node, std::less<>> documents;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> assets;
};

}  // namespace engine
