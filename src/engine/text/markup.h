#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A stretch of text in one style, or one icon.
struct Span {
    std::string text;
    /// The name of an icon that stands in place of text.
    std::string icon;
    std::optional<Color> color;
    /// Relative to the size of the whole text.
    float scale = 1.0f;
    bool bold = false;
    bool italic = false;
};

/// Splits a text at <color=#RRGGBB[AA] or a name>, <size=24 or 80%>, <b>, <i>, their closing tags, and <icon=star>.
/// Anything else in angle brackets is text. `size` is the size of the whole text.
std::vector<Span> ParseMarkup(std::string_view text, float size);

std::string StripMarkup(std::string_view text);

}  // namespace engine
