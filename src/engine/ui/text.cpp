/*
 * Turns a text into placed glyphs and paints them, redoing only what has changed. Painting and
 * measuring both go through Shaped, which translates and lays out the text again when its source
 * differs from the cached one. Glyph positions are kept beside the layout until the box, alignment
 * or wrapping changes, so a changed field needs no notice. Icons use the same layout class but
 * keep no cache.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <limits>

#include "engine/core/text.h"
#include "engine/text/markup.h"
#include "engine/ui/notation.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace engine {

struct Text::Cache {
    struct Source {
        std::string text;
        std::vector<Value> arguments;
        TextStyle style;
        // The translation's revision, or -1 for a text that follows no language, so that a new
        // lookup leaves its cache alone.
        int language;
        bool operator==(const Source&) const = default;
    };

    Source source;
    TextLayout layout;
    /// The box, alignment and wrapping that `glyphs` were placed for.
    std::optional<std::tuple<Vec2, Vec2, bool>> placedFor;
    std::vector<PlacedGlyph> glyphs;
};

void Text::SetText(std::string english) {
    // A running count would write over the new text at its next step.
    counting.Cancel();
    text = std::move(english);
    arguments.clear();
}

void Text::CountTo(int from, int to, float seconds) {
    // Equal numbers or an inactive owner show the final number at once, with no tween.
    const bool counts = from != to && Owner().Active();
    SetText(FormatThousands(counts ? from : to));
    if (!counts) return;
    const auto show = [=, this](float share) {
        // Writes the field directly, since SetText would cancel this very count. The difference is
        // taken in double because it can exceed an int; from 100 to 300, a share of 0.5 gives 200.
        text = FormatThousands(from + std::llround((static_cast<double>(to) - from) * share));
    };
    countTarget = to;
    counting = Tween(0.0f, 1.0f, seconds, show, {.ease = Ease::OutCubic, .unscaled = true});
}

void Text::FinishCount() {
    if (counting.Running()) SetText(FormatThousands(countTarget));
}

bool Text::FollowsLanguage() const {
    return translate || std::ranges::any_of(arguments, &Value::translated);
}

std::string Text::Translated() const {
    const Translation& translation = Service<Translation>();
    std::string shown = translate ? translation(text) : text;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Value& value = arguments[i];
        // Values go in after the pattern is translated, so a translation may put {0} and {1} in
        // another order.
        shown = ReplaceAll(shown, fmt::format("{{{}}}", i), value.translated ? translation(value.shown) : value.shown);
    }
    return shown;
}

std::string Text::Shown() const {
    return markup ? StripMarkup(Translated()) : Translated();
}

Text::Cache& Text::Shaped() const {
    Cache::Source source{
        text, arguments, {font, size, tracking, markup}, FollowsLanguage() ? Service<Translation>().Revision() : -1};
    // A new Cache starts with no placement, which makes the next Paint place its glyphs again.
    if (!cache || cache->source != source) {
        TextLayout layout(Service<Ui>().GetFonts(), Translated(), source.style);
        cache = std::make_shared<Cache>(Cache{std::move(source), std::move(layout)});
    }
    return *cache;
}

float Text::FittingScale(Vec2 box) const {
    return Shaped().layout.FittingScale(box, wrap);
}

bool Text::LacksGlyphs() const {
    return Shaped().layout.LacksGlyphs();
}

Vec2 Text::PreferredSize(float width) const {
    return Shaped().layout.Measure(wrap ? width : std::numeric_limits<float>::infinity());
}

void Text::Paint(Painter& painter, Vec2 box) const {
    constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.5f};
    Cache& shaped = Shaped();
    // Colours are left out of the key, as they are applied while painting; a fading text reuses
    // its glyphs.
    if (const std::tuple placement(box, Vec2(align), wrap); shaped.placedFor != placement) {
        shaped.glyphs = shaped.layout.Place(box, align, shaped.layout.FittingScale(box, wrap));
        shaped.placedFor = placement;
    }
    const auto backing = [&](Color tone, Vec2 offset) {
        // Backings fade with the letters: a shadow of alpha 0.5 behind a colour of alpha 0.5 is
        // drawn at 0.25.
        tone.a *= color.a;
        painter.Glyphs(shaped.glyphs, {{tone, tone}, true, outline, offset, italic});
    };
    if (shadow > 0.0f) backing(kShadow, {0.0f, -shadow});
    if (outline > 0.0f) backing(outlineColor, Vec2(0.0f));
    painter.Glyphs(shaped.glyphs, {.shade = {color, gradient.value_or(color)}, .italic = italic});
}

void Icon::Paint(Painter& painter, Vec2 box) const {
    if (icon.name.empty()) return;
    // The smaller side sets the size, so a box of 40 by 24 gives 24.
    const TextLayout layout(Service<Ui>().GetFonts(), fmt::format("<icon={}>", icon.name),
                            {.size = std::min(box.x, box.y)});
    painter.Glyphs(layout.Place(box, Vec2(0.5f), 1.0f), {.shade = {color, gradient.value_or(color)}});
}

template <>
struct Codec<IconName> {
    static void Read(IconName& icon, const Node& node, const Wiring& wiring) {
        icon.name = node.Text();
        // An empty name passes, and Paint draws nothing for it.
        if (!icon.name.empty() && !wiring.world.Service<Ui>().GetFonts().IconCode(icon.name))
            node.Fail("no icon \"{}\"", icon.name);
    }
    static std::string Show(const IconName& icon) { return icon.name; }
};

RC_ENUM(Font, Body, Bold, Heading);

RC_COMPONENT(Text) {
    RC_FIELDS(text, font, size, color, align, wrap, italic, tracking, gradient, outline, outlineColor, shadow);
    RC_FIELDS(translate, markup, blocks);
    RC_OPERATIONS(SetText, Shown);
}

RC_COMPONENT(Icon) {
    RC_FIELDS(icon, color, gradient);
    RC_OPERATIONS(SetIcon);
}

}  // namespace engine
