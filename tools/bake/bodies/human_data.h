#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/bodies/surface.h"

namespace bake {

/// Hair, eyes or clothes of the body data, which fit a body of any shape.
struct Proxy {
    /// Its positions are offsets from its anchors, for a body of the data's own size.
    Surface surface;
    std::filesystem::path textures;

    /// Its colour map, when it has only the one.
    std::filesystem::path Picture() const { return std::filesystem::directory_iterator(textures)->path(); }
};

/// The human mesh of the asset package with its morph targets, in the game's space and in metres.
class HumanData {
public:
    struct Joint {
        std::string name;
        int parent = -1;
        Anchor anchor;
    };
    using Influences = std::vector<std::pair<int, float>>;

    explicit HumanData(const std::filesystem::path& package);

    /// The neutral body plus weighted morph targets. A "*" in a target's name stands for both "l" and "r".
    Points Morphed(const std::map<std::string, float>& targets) const;
    /// `name` is its folder and file, such as "hair/short02".
    Proxy ReadProxy(const std::string& name) const;
    /// The colour map of one of the package's skins, such as "young_asian_male".
    engine::ImageData ReadSkin(const std::string& name) const;
    /// Throws when there is no such joint.
    int JointIndex(const std::string& name) const;

    /// The skin itself, and a close-fitting suit without fine detail. They have anchors but no positions.
    Surface skin;
    Surface tights;
    /// Two plain arches that pass for a gum shield.
    Surface teeth;
    /// Parents come first.
    std::vector<Joint> joints;
    /// For each vertex, the joints that move it.
    std::vector<Influences> influences;

private:
    void AddTarget(Points& points, const std::string& name, float weight) const;

    std::filesystem::path folder;
    Points neutral;
    std::vector<std::string> targetNames;
};

}  // namespace bake
