#pragma once

#include <vector>

#include "engine/core/reflection.h"

namespace engine {

/// The resource name of a scene's file.
std::string SceneFile(std::string_view scene);

/// Makes sleeping objects from one file's descriptions, then wires them. It reports each fault to the world and goes
/// on, so that one run names them all.
class SceneBuilder {
public:
    explicit SceneBuilder(World& world) : world(world) {}

    void BuildScene(const Node& file);

    /// Makes a template from an expanded entry. Its references are left for `Wire`.
    Object& BuildTemplate(const Node& description);
    void Wire();

private:
    struct Reference {
        Component* component;
        const FieldInfo* field;
        Node value;
    };
    struct NewComponent {
        Component* component;
        Node place;
    };

    Object& Build(const Node& description, Object& parent);
    Object& FindOrMake(const Node& description, Object& parent);
    void ApplyKey(Object& object, const Node::Entry& entry);
    void Configure(Object& object, const ComponentType& type, const Node& place, std::span<const Node::Entry> values);
    void Attempt(const std::function<void()>& work);

    World& world;
    std::vector<Reference> references;
    std::vector<NewComponent> newComponents;
};

}  // namespace engine
