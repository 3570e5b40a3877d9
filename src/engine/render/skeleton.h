#pragma once

#include "engine/core/component.h"

namespace engine {

struct Model;

/// Builds a model's bones as child objects when its file is loaded. Skinned meshes at or below its object follow them.
class Skeleton : public Component {
public:
    Asset<Model> model;

    /// The object of the bone of that name; empty when the model has none.
    Handle<Object> FindBone(std::string_view name) const;

    /// Adds the bones that are missing. Code that sets `model` calls it.
    void OnBuild() override;
};

}  // namespace engine
