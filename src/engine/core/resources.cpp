/*
 * Turns resource names into files below two root folders and caches what is parsed from them. Find
 * checks a name and probes the roots, and the reading methods go through it, so a refused name
 * gives the same empty result as a missing file. Parsed documents are kept by name in one map,
 * which ParseAhead can fill before Yaml looks there.
 */
#include "engine/core/resources.h"

#include <fstream>
#include <future>
#include <set>
#include <sstream>

#include "engine/core/text.h"
#include "engine/core/world.h"

namespace engine {

namespace fs = std::filesystem;

bool IsSafeResourceName(std::string_view name) {
    // The length is given because the first character is a NUL, at which a plain literal would
    // end.
    constexpr std::string_view kForbidden("\0\\", 2);
    if (name.find_first_of(kForbidden) != std::string_view::npos) return false;
    // Split keeps empty pieces, so "", "/a", "a/" and "a//b" are all refused here.
    return std::ranges::none_of(
        Split(name, '/'), [](const std::string& piece) { return piece.empty() || piece == "." || piece == ".."; });
}

Resources::Resources(World& world)
    : world(world), roots{world.Config().dataDir / "content", world.Config().dataDir / "baked"} {}

std::optional<fs::path> Resources::Find(std::string_view name) const {
    if (!IsSafeResourceName(name)) return std::nullopt;
    // The first root wins, so a file in content/ hides a baked one of the same name. With the
    // error code, a path that cannot be examined counts as absent instead of throwing.
    for (const fs::path& root : roots) {
        std::error_code error;
        if (fs::path file = root / name; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadBytes(std::string_view name) const {
    const std::optional<fs::path> file = Find(name);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(*file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

Node Resources::Yaml(std::string_view name) {
    if (const auto cached = documents.find(name); cached != documents.end()) return cached->second;
    const std::optional<fs::path> file = Find(name);
    // A miss is not cached, so a file that appears later can still be found.
    if (!file) return {};
    Node document = Node::Load(*file, file->lexically_relative(world.Config().dataDir).generic_string());
    documents.emplace(name, document);
    return document;
}

void Resources::ParseAhead(const List<std::string>& names) {
    std::vector<std::pair<std::string, std::future<Node>>> parsing;
    for (const std::string& name : names) {
        if (documents.contains(name)) continue;
        const std::optional<fs::path> file = Find(name);
        if (!file) continue;
        std::string shownAs = file->lexically_relative(world.Config().dataDir).generic_string();
        // Each task works on its own copies and the map is filled only on the calling thread, so
        // no lock is needed. A failed parse throws again from get() below.
        parsing.emplace_back(name, std::async(std::launch::async, [file = *file, shownAs = std::move(shownAs)] {
                                 return Node::Load(file, shownAs);
                             }));
    }
    for (auto& [name, document] : parsing) documents.emplace(name, document.get());
}

List<std::string> Resources::ListFiles(std::string_view folder, std::string_view extension, bool recursive) const {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    // An empty folder means the roots themselves and has to skip the check, which refuses empty
    // names.
    if (!folder.empty() && !IsSafeResourceName(folder)) return {};

    std::set<std::string> names;
    for (const fs::path& root : roots) {
        const fs::path base = root / folder;
        std::error_code error;
        // A root without this folder yields the end iterator at once, and the loop is skipped.
        for (fs::recursive_directory_iterator entry(base, error), end; entry != end; entry.increment(error)) {
            if (!recursive) entry.disable_recursion_pending();
            const std::string name = entry->path().lexically_relative(base).generic_string();
            if (name.ends_with(extension) && entry->is_regular_file(error))
                names.insert(name.substr(0, name.size() - extension.size()));
        }
    }
    return {names.begin(), names.end()};
}

void Resources::ReleaseUnused() {
    // Assets hold other assets, so releasing one can free the next.
    for (bool released = true; released;) {
        // A count of 1 means that only this cache holds the asset. Empty entries count 0 and stay,
        // so a name that loaded as null is not tried again.
        released = false;
        for (auto& [type, loaded] : assets)
            released |= std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0;
    }
}

}  // namespace engine
