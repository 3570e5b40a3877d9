#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/node.h"

namespace engine {

class Component;
class Object;
struct ComponentType;
struct FieldInfo;

/// Keyed values for one property of an animator's object or of a descendant:
///
///     "Logo:Image.color": {0: "#ffffff00", 0.3: "#ffffff", ease: OutQuad}
///     position: {0: [0, 2, -6], 2: [3, 2, -4], 4: [4, 2, 0]}
///
/// The property is a declared number, vector, colour or bool; an entry of a declared map of numbers
/// ("Component.field.key"); or the object's local `position`, `rotation`, `scale` or `active`. Without `ease` the keys
/// are joined by one smooth line.
class Curve {
public:
    /// Fails at `property` when no component declares such a field.
    Curve(const Node& property, const Node& keys);

    float Seconds() const { return keys.back().time; }
    Vec4 Sample(float time) const;

    /// The object that the curve drives; null when there is none below `owner`, or it lacks the component.
    Object* Subject(Object& owner) const;
    /// Moves the property a share of the way to its value at `time`.
    void Apply(Object& subject, float time, float share) const;

    const Node& Place() const { return place; }

private:
    enum class Property { Field, Position, Rotation, Scale, Active };

    struct Key {
        float time;
        Vec4 value;
    };

    void ReadProperty(const Node& name);
    Vec4 Slope(std::size_t key) const;
    void ApplyToField(Component& component, Vec4 value, float share) const;

    Node place;
    std::string object;
    Property property = Property::Field;
    const ComponentType* type = nullptr;
    const FieldInfo* field = nullptr;
    std::string mapKey;
    std::vector<Key> keys;
    std::optional<Ease> ease;
};

}  // namespace engine
