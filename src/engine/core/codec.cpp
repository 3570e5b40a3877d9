/*
 * Gives the plain value types the text that their Codec shows; vectors become bracketed lists, and
 * a colour goes through Vec4 so that both share one notation, in the order r, g, b, a.
 */
#include "engine/core/codec.h"

namespace engine {

std::string ShowPlain(bool value) {
    return value ? "true" : "false";
}

std::string ShowPlain(int value) {
    return fmt::to_string(value);
}

std::string ShowPlain(float value) {
    return fmt::to_string(value);
}

std::string ShowPlain(double value) {
    return fmt::to_string(value);
}

std::string ShowPlain(const std::string& value) {
    return value;
}

std::string ShowPlain(Vec2 value) {
    return fmt::format("[{}, {}]", value.x, value.y);
}

std::string ShowPlain(Vec3 value) {
    return fmt::format("[{}, {}, {}]", value.x, value.y, value.z);
}

std::string ShowPlain(Vec4 value) {
    return fmt::format("[{}, {}, {}, {}]", value.x, value.y, value.z, value.w);
}

std::string ShowPlain(Color value) {
    return ShowPlain(Vec4(value.r, value.g, value.b, value.a));
}

}  // namespace engine
