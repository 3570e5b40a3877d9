#pragma once

namespace engine {

/// The typefaces of the theme. Each falls back on others for the scripts that it lacks.
enum class Font {
    Body,
    Bold,
    /// Tall condensed capitals.
    Heading,
    Icons,
};

}  // namespace engine
