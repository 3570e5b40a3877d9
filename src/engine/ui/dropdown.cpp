/*
 * Rebuilds the list of options from a template row at each click, then opens the popup. Picking a
 * row closes the popup and stores the index, and the label follows in the late frame.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/notation.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {

// Reading the choice here also picks up a value or options set by other code.
void Dropdown::OnLateFrame() {
    label->SetText(Chosen());
}

void Dropdown::Click() {
    for (const Handle<Object>& row : std::exchange(rows, {})) {
        row->Hide();
        row->Destroy();
    }
    for (int index = 0; index < options.Count(); ++index) {
        Object& row = GetWorld().Instantiate(item, item->Parent());
        row.name = options[index];
        for (const Handle<Text>& text : row.GetAllInChildren<Text>()) text->SetText(options[index]);
        row.Get<Toggle>()->SetOn(index == value);
        row.Get<Toggle>()->changed.Add([this, index] {
            popup->Hide();
            // The value is stored before changed runs; picking the current option again only
            // closes the list.
            if (std::exchange(value, index) != index) changed(index);
        });
        row.Show();
        rows.push_back(row);
    }
    popup->Show();
    if (const Handle<ScrollView> view = popup->GetInChildren<ScrollView>(); view && rows.HasIndex(value))
        view->CenterOn(rows[value]);
}

RC_COMPONENT(Dropdown) {
    RC_FIELDS(options, value, changed, label, popup, item, interactable);
    RC_OPERATIONS(Click, Chosen, SetInteractable);
}

}  // namespace engine
