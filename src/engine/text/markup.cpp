/*
 * Splits marked-up text into styled spans in a single pass. ParseMarkup finds bracketed pieces and
 * offers them to Parser, which either updates its current style or refuses, in which case the
 * bracket stays in the text. Colours and sizes nest on stacks, while bold and italic are plain
 * switches. A span copies the style in force when it starts, so each accepted tag makes the
 * following text begin a new one.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> kColorNames[] = {
    {"white", Color::Bytes(255, 255, 255)},  {"black", Color::Bytes(0, 0, 0)},
    {"red", Color::Bytes(255, 72, 72)},      {"green", Color::Bytes(70, 220, 110)},
    {"blue", Color::Bytes(70, 150, 255)},    {"yellow", Color::Bytes(255, 235, 4)},
    {"orange", Color::Bytes(255, 150, 40)},  {"gold", Color::Bytes(255, 198, 56)},
    {"grey", Color::Bytes(150, 162, 186)},   {"lime", Color::Bytes(158, 254, 2)},
    {"purple", Color::Bytes(190, 110, 255)},
};

std::optional<Color> ColorOf(std::string_view value) {
    for (auto [name, color] : kColorNames)
        if (name == value) return color;
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    unsigned bits = 0;
    const char* end = value.data() + value.size();
    // Parsing must reach the end, so a stray character such as the G in #12345G rejects the whole
    // value.
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits gain an opaque alpha: FF8000 becomes FF8000FF.
    if (value.size() == 7) bits = bits << 8 | 0xFF;
    return Color::Bytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

std::optional<float> ScaleOf(std::string_view value, float size) {
    // Players' names pass through here, so no tag may ask for a glyph that fills the screen.
    constexpr float kLargestScale = 8.0f;
    float number = 0.0f;
    std::from_chars(value.data(), value.data() + value.size(), number);
    // `80%` gives 0.8, and `24` in a text of size 48 gives 0.5. A value that does not parse leaves
    // 0 and so is refused below.
    const float scale = number / (value.ends_with('%') ? 100.0f : size);
    return scale > 0.0f ? std::optional(std::min(scale, kLargestScale)) : std::nullopt;
}

class Parser {
public:
    explicit Parser(float size) : size(size) {}

    /// Takes what stood between the brackets; false if that is no tag.
    bool Tag(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        // A missing or bad value makes Push answer false, so `<color>` or `<size=big>` shows up as
        // ordinary text.
        if (name == "color") return Push(colors, ColorOf(value));
        if (name == "size") return Push(scales, ScaleOf(value, size));
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(scales);
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic = tag == "i";
        } else if (name == "icon") {
            // The icon gets a span without text. The caller then closes it, so later characters
            // cannot join it.
            NewSpan().icon = value;
        } else {
            return false;
        }
        return true;
    }

    // The reference is valid until the next span is added, since the vector may move its elements.
    Span& NewSpan() {
        return spans.emplace_back(Span{.color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                                       .scale = scales.empty() ? 1.0f : scales.back(),
                                       .bold = bold,
                                       .italic = italic});
    }

    std::vector<Span> spans;

private:
    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // A closing tag with nothing open is still swallowed as a tag.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float size;
    std::vector<Color> colors;
    std::vector<float> scales;
    bool bold = false;
    bool italic = false;
};

}  // namespace

std::vector<Span> ParseMarkup(std::string_view text, float size) {
    Parser parser(size);
    bool spanOpen = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t close = text[at] == '<' ? text.find('>', at) : text.npos;
        // A refused `<` costs one character, and the scan resumes right after it. In `a < b <b>c`
        // the first bracket stays as text and `<b>` is still recognised.
        if (close != text.npos && parser.Tag(text.substr(at + 1, close - at - 1))) {
            at = close;
            spanOpen = false;
            continue;
        }
        // Spans open on the first character, so tags side by side leave no empty spans between
        // them.
        if (!std::exchange(spanOpen, true)) parser.NewSpan();
        parser.spans.back().text += text[at];
    }
    return std::move(parser.spans);
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    // Icons vanish, as their spans have no text. Scales are dropped, so the size passed here does
    // not matter.
    for (const Span& span : ParseMarkup(text, 1.0f)) plain += span.text;
    return plain;
}

}  // namespace engine
