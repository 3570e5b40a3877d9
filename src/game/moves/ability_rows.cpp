/*
 * Shows the special abilities of two fighters as rows of icons and explains the one that is
 * clicked. Filling a row packs the held abilities to the front and records which ability each slot
 * got. A click looks its slot up in that record, so a row must be filled before its clicks find
 * anything.
 */
#include "game/moves/ability_rows.h"

#include "engine/core/declare.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/fighter/fighter_stats.h"
#include "game/moves/abilities.h"

namespace game {

RC_COMPONENT(LoadSpecialAbilities) {
    RC_FIELDS(Player1Abilites, Player2Abilites, Player1Icons, Player2Icons, dummyIcon, P1_InfoBorderGO, P2_InfoBorderGO,
              P1_InfoTitle, P1_InfoText, P2_InfoTitle, P2_InfoText);
    RC_OPERATIONS(ClickOnAbilittyP1, ClickOnAbilittyP2, ClickOnSlot);
}

// Flags are switched on here but not off, so an ability the fighter already has stays even if the
// store holds no 1 for it.
void LoadSpecialAbilities::LoadSpecialAbillities(FighterStats& fighter) const {
    for (const SpecialAbility& ability : kSpecialAbilities)
        if (Stores().Obscured().Get<int>(std::string(ability.key), 0) == 1) fighter.*ability.flag = true;
}

int LoadSpecialAbilities::Fill(bool player1, const FighterStats& fighter) {
    const List<Handle<Object>>& slots = player1 ? Player1Abilites : Player2Abilites;
    const List<Handle<Icon>>& icons = player1 ? Player1Icons : Player2Icons;
    std::vector<int>& shown = player1 ? shownPlayer1 : shownPlayer2;
    shown.clear();
    int counter = 0;
    for (int index = 0; index < static_cast<int>(kSpecialAbilities.size()); ++index) {
        if (!(fighter.*kSpecialAbilities[index].flag)) continue;
        if (counter < slots.Count()) {
            icons[counter]->SetIcon(std::string(kSpecialAbilities[index].icon));
            slots[counter]->Show();
            shown.push_back(index);
        }
        // Counting goes on past the last slot, so the result can exceed the number of slots, while
        // `shown` cannot.
        ++counter;
    }
    return counter;
}

void LoadSpecialAbilities::ShowAbilitesPlayer1(const FighterStats& fighter) {
    ShowCounterPlayer1 = Fill(true, fighter);
    for (int slot = ShowCounterPlayer1; slot < Player1Abilites.Count(); ++slot) Player1Abilites[slot]->Hide();
}

void LoadSpecialAbilities::ShowAbilitesPlayer2(const FighterStats& fighter) {
    ShowCounterPlayer2 = Fill(false, fighter);
    for (int slot = 0; slot < Player2Abilites.Count(); ++slot) {
        const bool earned = slot < ShowCounterPlayer2;
        if (!earned) Player2Icons[slot]->SetIcon(dummyIcon);
        Player2Abilites[slot]->Show();
        // Empty slots of this row stay visible but dead. Earned slots are set too, which revives a
        // button that an earlier, shorter fill switched off.
        if (auto button = Player2Abilites[slot]->Get<Button>()) button->SetInteractable(earned);
    }
}

void LoadSpecialAbilities::Click(bool player1, int slot) const {
    const std::vector<int>& shown = player1 ? shownPlayer1 : shownPlayer2;
    const Handle<Object>& border = player1 ? P1_InfoBorderGO : P2_InfoBorderGO;
    if (slot < 0 || slot >= static_cast<int>(shown.size())) return border->Hide();
    // A slot is not an ability number: with abilities 2 and 5 held, `shown` is {2, 5} and slot 1
    // explains ability 5.
    const SpecialAbility& ability = kSpecialAbilities[shown[slot]];
    (player1 ? P1_InfoTitle : P2_InfoTitle)->SetText(std::string(ability.title));
    (player1 ? P1_InfoText : P2_InfoText)->SetFormat(std::string(ability.about), ability.figure);
    border->Show();
}

}  // namespace game
