#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/variables.h"

namespace bake {

using engine::Color;
using engine::Mat4;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

/// One shape or brush stroke, with every variable and chance worked out and the keys that it inherits added.
struct Placed {
    Node design;
    Mat4 transform;
};

/// The named pieces that scenery and its pictures are put together from. docs/venues.md describes the notation.
class Kit {
public:
    /// Reads every file of the folder.
    explicit Kit(const std::filesystem::path& folder);

    /// The same entries and seed always give the same result.
    std::vector<Placed> Lay(const Node& entries, std::string_view seed) const;

private:
    std::map<std::string, Node> pieces;
};

/// "rrggbb" or "rrggbbaa", with no "#", which YAML would take for a comment.
Color ReadColor(const Node& node, Color fallback = {});
std::vector<float> ReadNumbers(const Node& node, std::size_t least);
/// The files of a folder, in the order of their names.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

}  // namespace bake
