/*
 * Animates one property of an object from timed keys. The constructor resolves the property's name
 * to a placement or a component's field and reads the keys. After that, Subject finds the object
 * to drive, and Apply samples the keys and moves the property towards the result. Every value is
 * kept as a Vec4, whatever the property's type, so one interpolation serves them all and the type
 * matters again only on writing.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/animation/spline.h"
#include "engine/core/declare.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using NumberMap = std::map<std::string, float, std::less<>>;

// Switches are sampled as numbers from 0 to 1 and count as on above this value.
constexpr float kSwitchPoint = 0.5f;

bool IsSwitch(const Node& value) {
    return value.IsScalar() && (value.Text() == "true" || value.Text() == "false");
}

bool IsColor(const Node& value) {
    // Needs at least one item, so ReadValue rejects empty values before it asks.
    return value.Items().front().Text().starts_with('#');
}

Vec4 ReadValue(const Node& value) {
    if (value.Items().empty()) value.Fail("a key needs a value");
    // Switches and colours are recognised by their text, and must be tried before the value is
    // read as a number.
    if (IsSwitch(value)) return Vec4(value.As<bool>() ? 1.0f : 0.0f);
    if (IsColor(value)) {
        const auto color = value.As<Color>();
        return {color.r, color.g, color.b, color.a};
    }
    // A single number fills all four parts, so "scale: {0: 2}" scales evenly along each axis.
    if (value.IsScalar()) return Vec4(value.As<float>());

    // Parts that are not written keep these defaults: [1, 2] becomes (1, 2, 0, 1), and a colour of
    // three numbers is opaque.
    Vec4 parts(0.0f, 0.0f, 0.0f, 1.0f);
    if (value.Items().size() > 4) value.Fail("at most four numbers");
    for (int index = 0; const Node& part : value.Items()) parts[index++] = part.As<float>();
    return parts;
}

template <class... Types>
bool Holds(const FieldInfo& field) {
    // True when the field's declared type is exactly one of those listed; there is no conversion.
    return ((field.type->id == typeid(Types)) || ...);
}

}  // namespace

Curve::Curve(const Node& property, const Node& values) : place(property) {
    ReadProperty(property);
    for (const auto& [time, value] : values.Entries()) {
        // Sits among the keys but is a setting, so it may stand anywhere in the map and does not
        // count as a key.
        if (time.Text() == "ease") {
            ease = EnumValues(Ease{})[MatchEnumName(value, EnumNames(Ease{}))];
            continue;
        }
        const Key key{time.As<float>(), ReadValue(value)};
        // Times must rise strictly, because Sample and Slope divide by the time between
        // neighbouring keys.
        if (!keys.empty() && key.time <= keys.back().time) time.Fail("keys must be in order of time");
        // A switch keeps its setting up to the very moment of the next key.
        if (IsSwitch(value) && !keys.empty()) keys.push_back({std::nextafter(key.time, 0.0f), keys.back().value});
        keys.push_back(key);
    }
    // Seconds and Sample read the first or last key without asking whether there is one.
    if (keys.empty()) property.Fail("a curve needs keys");
}

void Curve::ReadProperty(const Node& name) {
    static const std::map<std::string_view, Property> kPlacement{{"position", Property::Position},
                                                                 {"rotation", Property::Rotation},
                                                                 {"scale", Property::Scale},
                                                                 {"active", Property::Active}};
    std::string_view text = name.Text();
    // Splits at the last colon: "Logo:Image.color" drives the field "Image.color" on the object
    // "Logo". Without a colon the object stays empty, which stands for the owner.
    if (const std::size_t colon = text.rfind(':'); colon != text.npos) {
        object = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    // Placement names belong to the object itself, so the component type stays null and Subject
    // has no component to check for.
    if (const auto found = kPlacement.find(text); found != kPlacement.end()) {
        property = found->second;
        return;
    }

    // A third word is the key of an entry in a map: "Component.field.key".
    const std::vector<std::string> words = Split(text, '.');
    type = FindComponentType(words.front());
    if (!type || words.size() < 2) name.Fail("\"{}\" names no component's field", text);
    field = &type->FieldNamed(Node::MakeText(words[1], name));
    if (words.size() > 2) mapKey = words[2];
    // With a key the field must be a map of numbers; without one it must be a type that
    // ApplyToField can write.
    if (mapKey.empty() ? !Holds<bool, float, Vec2, Vec3, Vec4, Color>(*field) : !Holds<NumberMap>(*field))
        name.Fail("a curve cannot drive \"{}\"", text);
}

Vec4 Curve::Sample(float time) const {
    // Finds the first key later than the given time. Before the first key and after the last, the
    // curve holds the value at that end.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;

    const auto index = static_cast<std::size_t>(next - keys.begin());
    const Key& last = keys[index - 1];
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    // Easing runs afresh between each pair of keys, not once over the whole curve.
    if (ease) return glm::mix(last.value, next->value, Eased(*ease, t));

    // Slopes are per second, while t runs from 0 to 1 across the span. A slope of 3 over half a
    // second is thus 1.5 here.
    const Vec4 leaving = Slope(index - 1) * span;
    const Vec4 arriving = Slope(index) * span;
    Vec4 value;
    for (int i = 0; i < 4; ++i) value[i] = SplineValue(last.value[i], leaving[i], next->value[i], arriving[i], t);
    return value;
}

Vec4 Curve::Slope(std::size_t key) const {
    // The curve is level at both ends, so it starts and stops gently. This also keeps the
    // neighbours read below within range.
    if (key == 0 || key + 1 == keys.size()) return Vec4(0.0f);
    const auto line = [](const Key& from, const Key& to) { return (to.value - from.value) / (to.time - from.time); };
    const Vec4 before = line(keys[key - 1], keys[key]);
    const Vec4 after = line(keys[key], keys[key + 1]);
    Vec4 slope;
    // Each part is worked out by itself from the straight lines to the keys before and after.
    for (int i = 0; i < 4; ++i) slope[i] = SplineSlope(before[i], after[i]);
    return slope;
}

Object* Curve::Subject(Object& owner) const {
    Object* subject = object.empty() ? &owner : owner.Find(object).Get();
    // Apply uses the component without checking for it, so only objects that pass this test may be
    // handed to it.
    return subject && (!type || subject->Get(*type)) ? subject : nullptr;
}

void Curve::Apply(Object& subject, float time, float share) const {
    const Vec4 value = Sample(time);
    switch (property) {
        case Property::Field: ApplyToField(*subject.Get(*type), value, share); break;
        case Property::Position: subject.SetLocalPosition(Lerp(subject.LocalPosition(), Vec3(value), share)); break;
        case Property::Rotation:
            subject.SetLocalRotation(Slerp(subject.LocalRotation(), FromEuler(value), share));
            break;
        case Property::Scale: subject.SetLocalScale(Lerp(subject.LocalScale(), Vec3(value), share)); break;
        // A switch cannot be set in part, so the share has no effect here.
        case Property::Active: subject.SetActive(value.x > kSwitchPoint); break;
    }
}

void Curve::ApplyToField(Component& component, Vec4 value, float share) const {
    const auto blend = [&]<class T>(T* current, T wanted) {
        // The field gives a pointer only for its own type, so of the attempts below just the
        // matching one writes.
        if (current) *current = glm::mix(*current, wanted, share);
    };
    blend(field->As<float>(component), value.x);
    blend(field->As<Vec2>(component), Vec2(value));
    blend(field->As<Vec3>(component), Vec3(value));
    blend(field->As<Vec4>(component), value);
    // An entry that the map lacks is created at 0 and blended from there.
    if (auto* numbers = field->As<NumberMap>(component)) blend(&(*numbers)[mapKey], value.x);
    if (auto* color = field->As<Color>(component)) *color = Lerp(*color, {value.r, value.g, value.b, value.a}, share);
    if (auto* on = field->As<bool>(component)) *on = value.x > kSwitchPoint;
    // Called after the write, so that the component sees the new value.
    component.OnFieldsChanged();
}

}  // namespace engine
