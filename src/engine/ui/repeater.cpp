/*
 * Keeps a growing pool of copies, of which the first `shown` are visible; Resize makes or shows
 * these and hides the rest, and Hook turns copies into buttons once there is a listener.
 */
#include "engine/ui/repeater.h"

#include <fmt/format.h>

#include "engine/core/declare.h"
#include "engine/ui/button.h"

namespace engine {

RC_COMPONENT(Repeater) {
    RC_FIELDS(pattern);
    RC_OPTIONAL(picked);
}

void Repeater::Resize(int count) {
    count = std::max(count, 0);
    for (int index = 0; index < count; ++index) {
        // A copy that was destroyed from outside is made again in its old place.
        Object& row = index < rows.Count() && rows[index] ? *rows[index] : Make(index);
        row.Show();
    }
    for (int index = count; index < rows.Count(); ++index)
        if (rows[index]) rows[index]->Hide();
    shown = count;
}

Object& Repeater::Row(int index) const {
    if (index < 0 || index >= shown) FailIndex(index, shown);
    return *rows[index];
}

Object& Repeater::Make(int index) {
    Object& row = GetWorld().Instantiate(pattern, pattern->Parent());
    row.Hide();
    row.name = fmt::format("{}{}", pattern->name, index + 1);
    row.SetSiblingIndex(pattern->SiblingIndex() + 1 + index);
    if (index < rows.Count()) {
        rows[index] = row;
        // The new copy has no tap action yet, whatever its predecessor had.
        hooked[index] = false;
    } else {
        rows.emplace_back(row);
        hooked.push_back(false);
    }
    Hook(index);
    return row;
}

void Repeater::OnPicked(std::function<void(int)> listener) {
    listeners.push_back(std::move(listener));
    for (int index = 0; index < rows.Count(); ++index) Hook(index);
}

void Repeater::Hook(int index) {
    // Hooking twice would report each tap twice. Listeners added later need no new hook, as the
    // list is read at the tap.
    if (hooked[index] || !rows[index] || (picked.Empty() && listeners.empty())) return;
    hooked[index] = true;
    rows[index]->GetOrAdd<Button>().tap.Add([this, index] {
        picked(index);
        for (const auto& listener : listeners) listener(index);
    });
}

}  // namespace engine
