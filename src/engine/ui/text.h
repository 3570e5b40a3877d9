#pragma once

#include <fmt/format.h>

#include <optional>

#include "engine/text/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/translation.h"

namespace engine {

class TextLayout;

/// A value of `Text::SetFormat` that is itself English, such as the name of a setting, and follows the language too.
struct Words {
    std::string english;
};

/// A text that shows itself in the player's language and never leaves its box: it shrinks or wraps to stay inside.
/// It takes the markup <color=#ffcc00>, <size=30>, <b>, <i> and <icon=star>.
class Text : public Graphic {
public:
    /// In English.
    std::string text;
    Font font = Font::Body;
    float size = 24.0f;
    Anchor align;
    /// A paragraph, which wraps before it shrinks. A caption shrinks first.
    bool wrap = false;
    bool italic = false;
    /// Extra room after each letter, in ems.
    float tracking = 0.0f;
    /// What `color` blends into toward the foot of the letters.
    std::optional<Color> gradient;
    float outline = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
    /// How far below the letters their shadow lies.
    float shadow = 0.0f;
    /// Off for names and for anything else that reads the same in every language.
    bool translate = true;
    /// Off for what players have typed.
    bool markup = true;

    void SetText(std::string english);
    /// Shows the translation of `pattern` with the values in place of {0}, {1} and so on.
    template <class... Values>
    void SetFormat(std::string pattern, const Values&... values) {
        SetText(std::move(pattern));
        arguments = {Argument(values)...};
    }
    /// Counts in real time from one number to the other, with thousands set apart. Any other text set ends the count.
    void CountTo(int from, int to, float seconds = 0.6f);
    /// Shows at once the number that a count under way would end on.
    void FinishCount();

    /// What the player reads: translated, and without markup.
    std::string Shown() const;
    /// The share of `size` that the letters keep in a box that large.
    float FittingScale(Vec2 box) const;
    bool LacksGlyphs() const;

    void Paint(Painter& painter, Vec2 box) const override;
    Vec2 PreferredSize(float width) const override;

private:
    struct Cache;
    struct Value {
        std::string shown;
        bool translated = false;
        bool operator==(const Value&) const = default;
    };

    static Value Argument(const Words& words) { return {words.english, true}; }
    template <class Plain>
    static Value Argument(const Plain& value) {
        return {fmt::to_string(value)};
    }
    bool FollowsLanguage() const;
    std::string Translated() const;
    Cache& Shaped() const;

    std::vector<Value> arguments;
    RoutineHandle counting;
    int countTarget = 0;
    mutable std::shared_ptr<Cache> cache;
};

/// The name of a character of the icon font, such as "arrow_back". The content check knows them all.
struct IconName {
    std::string name;
};

/// An icon as large as its widget allows.
class Icon : public Graphic {
public:
    IconName icon;
    std::optional<Color> gradient;

    void SetIcon(std::string name) { icon.name = std::move(name); }

    void Paint(Painter& painter, Vec2 box) const override;
};

}  // namespace engine
