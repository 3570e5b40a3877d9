/*
 * Reads JSON from outside in two passes: a SAX run that only counts nesting and keys, then the
 * real parse if the counts stay within limits. The accessors below turn a value of the wrong kind
 * into an empty result, a zero or a shared null instead of an exception. Look-ups return
 * references into the document they are given, so that document must outlive them.
 */
#include "engine/json/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Copying and writing recurse, and an ordered object finds its keys by walking them.
constexpr std::size_t kMaxDepth = 32;
constexpr int kMaxMembers = 2048;

// Returned by reference from the look-ups, so it has to outlive every call.
const Json kNull;

// A callback that returns false stops the parser, and sax_parse then returns false too.
class ShapeCheck final : public nlohmann::json_sax<Json> {
public:
    explicit ShapeCheck(std::size_t maxDepth) : maxDepth(maxDepth) {}

    bool start_object(std::size_t) override { return Enter(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    // Counts keys of the innermost open object, repeated ones included: the 2048th passes, the
    // 2049th ends the parse. Arrays push a counter as well, but it stays 0, so their length is not
    // limited.
    bool key(string_t&) override { return ++members.back() <= kMaxMembers; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }

private:
    bool Enter() {
        members.push_back(0);
        return members.size() <= maxDepth;
    }
    bool Leave() {
        members.pop_back();
        return true;
    }

    std::size_t maxDepth;
    std::vector<int> members;
};

}  // namespace

bool IsSoundJson(std::string_view text, std::size_t nestedIn) {
    // The parser would stop at a NUL and skip a byte-order mark, and call the text whole.
    if (text.find('\0') != std::string_view::npos || text.starts_with('\xEF')) return false;
    // Must come before the subtraction, which would wrap round in an unsigned type. With nestedIn
    // at 30, two levels are left for the text.
    if (nestedIn >= kMaxDepth) return false;
    ShapeCheck check(kMaxDepth - nestedIn);
    return Json::sax_parse(text, &check);
}

std::optional<Json> ParseJson(std::string_view text) {
    if (!IsSoundJson(text)) return std::nullopt;
    return Json::parse(text);
}

std::string JsonText(const Json& json) {
    // The default error handler would throw on bytes that are not UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& Member(const Json& json, std::string_view key) {
    // On anything but an object, find returns end(), so no check of the kind is needed.
    const auto found = json.find(key);
    return found == json.end() ? kNull : *found;
}

const Json& FirstElement(const Json& json) {
    return json.is_array() && !json.empty() ? json.front() : kNull;
}

std::optional<int> AsInt(const Json& json) {
    if (!json.is_number_integer()) return std::nullopt;
    // A double holds every int exactly, so the comparison is exact at both limits; get<int> would
    // silently cut a 64-bit number down. 3.0 has already been turned away as a float.
    const double value = json.get<double>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> AsCount(const Json& json) {
    const std::optional<int> number = AsInt(json);
    return number && *number >= 0 ? number : std::nullopt;
}

std::optional<float> AsFloat(const Json& json) {
    // Whole numbers are accepted too. 1e39 is refused, as it exceeds the largest float.
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max()) return std::nullopt;
    return json.get<float>();
}

int ClampedInt(const Json& json) {
    if (!json.is_number()) return 0;
    constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    // Clamping comes before the cast, which is undefined for values out of range: 1e300 gives
    // 2147483647, and -2.9 gives -2.
    return static_cast<int>(std::clamp(json.get<double>(), kLowest, kHighest));
}

float ClampedFloat(const Json& json) {
    if (!json.is_number()) return 0.0f;
    constexpr double kHighest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(json.get<double>(), -kHighest, kHighest));
}

std::optional<std::string> AsText(const Json& json) {
    if (!json.is_string()) return std::nullopt;
    return json.get<std::string>();
}

}  // namespace engine
