#pragma once

#include <filesystem>

#include "bake/bodies/figure.h"

namespace bake {

/// What every job of the bake works from: the body data, the designs in content/bodies and the folder to write to.
/// Nothing in it changes, so jobs can share it between threads.
class Workshop {
public:
    Workshop(const std::filesystem::path& project, std::filesystem::path output);

    /// The content of one design file, by its name without the ending.
    Design Designs(const std::string& file) const;
    const Figure& FigureNamed(const std::string& name) const { return figures.at(name); }
    /// The figure on which skins, hair and rigid gear are drawn before they are carried over to the others.
    const Figure& Reference() const { return FigureNamed("male"); }

    /// `file` is a resource name with its ending.
    std::filesystem::path Output(const std::string& file) const { return output / file; }
    void Save(const std::string& file, const engine::ImageData& image) const;

    const HumanData human;

private:
    std::filesystem::path designs;
    std::filesystem::path output;
    std::map<std::string, Figure> figures;
};

}  // namespace bake
