#pragma once

#include <functional>

#include "engine/core/actions.h"
#include "engine/core/component.h"

namespace engine {

/// Fills a container with copies of a hidden pattern, one for each item of a list, through a typed fill:
///
///     struct MissionLine { std::string name; int count; };
///     class MissionRow : public Component { Handle<Text> name; ...  void Fill(const MissionLine& line); };
///     list->Fill<MissionRow>(lines);                  // or Fill<MissionRow>(lines, [](MissionRow&, const auto&)
///     {...})
///
/// The row's own component holds its widgets, wired in content, so a screen never looks children up by name. A fill
/// keeps the copies of the one before: it shows them again in the same order, makes only those still missing, and
/// hides the rest, so a list that is filled again and again makes nothing new.
class Repeater : public Component {
public:
    /// A hidden child of the container; each copy stands after it, in the order of the items.
    Handle<Object> pattern;
    /// With the position of a copy that was tapped. Copies are buttons only while someone listens.
    ValueActions picked;

    /// Calls `View::Fill(item)` on each shown copy, `View` being a component of the pattern.
    template <class View, class Items>
    void Fill(const Items& items) {
        Fill<View>(items, [](View& view, const auto& item) { view.Fill(item); });
    }
    template <class View, class Items, class FillRow>
    void Fill(const Items& items, const FillRow& fill) {
        Resize(static_cast<int>(std::size(items)));
        int index = 0;
        for (const auto& item : items) fill(ViewOf<View>(index++), item);
    }

    /// Shows the first `count` copies, making those that are missing, and hides the others.
    void Resize(int count);
    /// The copies shown.
    int Count() const { return shown; }
    /// A copy that is shown.
    Object& Row(int index) const;
    template <class View>
    View& ViewOf(int index) const {
        return *Row(index).Get<View>();
    }
    /// Also hears the position of a copy that was tapped.
    void OnPicked(std::function<void(int)> listener);

private:
    Object& Make(int index);
    /// Makes a copy a button that reports its position, once someone listens.
    void Hook(int index);

    List<Handle<Object>> rows;
    List<bool> hooked;
    int shown = 0;
    std::vector<std::function<void(int)>> listeners;
};

}  // namespace engine
