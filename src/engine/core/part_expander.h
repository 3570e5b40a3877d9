#pragma once

#include <vector>

#include "engine/core/variables.h"

namespace engine {

class Resources;
class World;

/// Turns the entries of a scene or template file into plain descriptions of objects, with every part, repeat,
/// condition and variable worked out. docs/content.md describes the notation. A service.
class PartExpander {
public:
    explicit PartExpander(World& world);

    /// A faulty entry is reported to the world and left out.
    std::vector<Node> Expand(const Node& entries);

private:
    void ExpandList(const Node& entries, const Variables& variables, std::vector<Node>& objects);
    void ExpandOnce(const Node& entry, const Variables& variables, std::vector<Node>& objects);
    void ExpandPart(const Node& entry, const Variables& variables, std::vector<Node>& objects);
    /// The keys of `entry` that describe the object, leaving out directives and a part's `parameters`.
    Node ExpandKeys(const Node& entry, const Variables& variables, const Node& parameters);

    World& world;
    Resources& resources;
    Variables constants;
};

}  // namespace engine
