/*
 * Fills one side of the versus screen with copies of two pattern objects, one for move icons and
 * one for fighter slots. The copies are kept in lists so that each refill can remove the previous
 * ones. Marking and locking act on the slots that exist at that moment, so they have to come after
 * filling.
 */
#include "game/versus/versus_side.h"

#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/appearance/inventory_item.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_stand.h"

namespace game {
namespace {

Object& AddCopy(Object& pattern, List<Handle<Object>>& copies) {
    Object& copy = pattern.GetWorld().Instantiate(pattern, pattern.Parent());
    copy.Show();
    copies.push_back(copy);
    return copy;
}

// Empties the member list before destroying anything, so it never holds handles to destroyed
// copies.
void RemoveCopies(List<Handle<Object>>& copies) {
    for (const Handle<Object>& copy : std::exchange(copies, {})) {
        copy->Hide();
        copy->Destroy();
    }
}

}  // namespace

void VersusSide::Show(const FighterStats& fighter, const List<std::string>& moves, bool gameModeGear) {
    RemoveCopies(icons);
    for (const std::string& move : moves)
        AddCopy(*iconSprite, icons).Find("Picture")->Get<Image>()->SetPicture("MoveSprites/" + move);
    MarkSelected(fighter.Name);
    stand->Show(fighter, {.gameModeGear = gameModeGear});
}

// The slot's item carries the name and record that marking and locking read later.
void VersusSide::FillSlots(const Fighters& fighters) {
    ClearSlots();
    for (const Asset<FighterStats>& fighter : fighters) {
        Object& slot = AddCopy(*fighterSlot, slots);
        slot.name = fighter->Name;
        InventoryItem& item = *slot.Get<InventoryItem>();
        item.itemName = fighter->Name;
        item.fighterStats = fighter;
        item.type = "FIGHTER";
        slot.Find("Icon")->Get<Image>()->picture = fighter->profileImage(Service<Resources>());
        slot.Find("Name")->Get<Text>()->SetText(fighter->ShownName + "\n" + fighter->Surname);
        slot.Find("Strength")->Get<Text>()->SetText(FormatFixed(fighter->Total()));
    }
}

void VersusSide::ClearSlots() {
    RemoveCopies(slots);
}

// Goes by name: slots sharing it are all marked, and an unknown name clears every mark.
void VersusSide::MarkSelected(const std::string& name) {
    for (const Handle<Object>& slot : slots)
        slot->Find("Selected")->SetActive(slot->Get<InventoryItem>()->itemName == name);
}

// Slots of the other sex keep their state, so locking women leaves the men's slots as they were.
void VersusSide::LockSlots(bool women, bool locked) {
    for (const Handle<Object>& slot : slots) {
        if (slot->Get<InventoryItem>()->fighterStats->Female != women) continue;
        slot->Find("Locked")->SetActive(locked);
        slot->Get<Button>()->interactable = !locked;
    }
}

RC_COMPONENT(VersusSide) {
    RC_FIELDS(stand, card, iconSprite, fighterSlot);
}

}  // namespace game
