/*
 * Declares the fields of the light, ambience and fog components by name, and the names of the
 * light kinds.
 */
#include "engine/render/light.h"

#include "engine/core/declare.h"

namespace engine {

RC_ENUM(Light::Kind, Directional, Point, Spot);

RC_RECORD(Ambience::Colors) {
    RC_FIELDS(sky, ground, fill, rim);
}

RC_COMPONENT(Light) {
    RC_FIELDS(kind, color, intensity, range, spotAngle, shadows);
}

RC_COMPONENT(Ambience) {
    RC_FIELDS(colors);
}

RC_COMPONENT(Fog) {
    RC_FIELDS(color, start, end);
}

}  // namespace engine
